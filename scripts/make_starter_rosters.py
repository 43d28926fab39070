#!/usr/bin/env python3
"""Writes the starter rosters rosters/ECW.csv, WWF.csv, WCW.csv, FED.csv and
rosters/champions.csv.

Every name here is invented for this game. The wrestlers are drawn from the
lists below with a fixed seed, so the output is the same on every run. The
regular wrestlers are written to a CSV, imported with the roster tool into a
scratch folder (a new roster file starts as the reset writes it, which brings
the ten prospects of records 69..78) and exported again, so the committed files
are exactly what the tool writes.

Usage: scripts/make_starter_rosters.py [BUILD_DIR]   (default build-test)
"""
import csv
import io
import os
import random
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Ring names with their nicknames (at most 20 and 10 letters).
RING_NAMES = [
    ("GRAVEL HOUND", "HOUND"), ("LANTERN JACK", "LANTERN"), ("SCRAPYARD SAINT", "SAINT"),
    ("TALLOW MCRAE", "TALLOW"), ("CINDERBLOCK", "CINDER"), ("MAGPIE QUINTERO", "MAGPIE"),
    ("THE RUST BARON", "BARON"), ("DUSTBOWL DELANEY", "DUSTBOWL"), ("SIGNAL FIRE", "SIGNAL"),
    ("TORCHSONG", "TORCH"), ("MOTHBALL MURPHY", "MOTHBALL"), ("VOLT PARRISH", "VOLT"),
    ("TYREBURNER", "TYRE"), ("BOILERMAKER QUAID", "QUAID"), ("SALTMARSH SILAS", "SILAS"),
    ("THE NIGHT FERRY", "FERRY"), ("HEX HALLORAN", "HEX"), ("GUTTER PRINCE", "PRINCE"),
    ("WIREWALKER", "WIRE"), ("PAPERWEIGHT PETE", "PETE"), ("FLINTLOCK", "FLINTLOCK"),
    ("PARSON HARROW", "PARSON"), ("KID KILOWATT", "KILOWATT"), ("EL CUCHARON", "CUCHARON"),
    ("ZEPHYR ROOK", "ZEPHYR"), ("MARROWBONE", "MARROW"), ("TEMPEST ARLO", "TEMPEST"),
    ("QUARRYMAN", "QUARRY"), ("DR. TOURNIQUET", "TOURNIQUET"), ("SKIPTRACER", "TRACER"),
    ("SMUDGE MCGURK", "SMUDGE"), ("CORKSCREW CALLAHAN", "CORKSCREW"), ("ANVIL ABERNATHY", "ANVIL"),
    ("BRINE DOGGETT", "BRINE"), ("GANTRY GUS", "GANTRY"), ("KETTLEDRUM", "KETTLE"),
    ("THE SLATE PREACHER", "PREACHER"), ("HAYMAKER HOLM", "HAYMAKER"), ("PILOT LIGHT", "PILOT"),
    ("EL RELAMPAGO GRIS", "RELAMPAGO"), ("LA POLILLA", "POLILLA"), ("MASCARA DE COBRE", "COBRE"),
    ("EL VIENTO ROJO", "VIENTO"), ("CHISPITA", "CHISPITA"), ("NUMBER NINE IRON", "NINE IRON"),
    ("THE FOGHORN", "FOGHORN"), ("BULWARK", "BULWARK"), ("THE LAMPLIGHTER", "LAMPLIGHTR"),
    ("CHIMNEY JACK", "CHIMNEY"), ("BIG BARREL BOONE", "BARREL"), ("THE TOLLKEEPER", "TOLLKEEPER"),
    ("SANDBAG SORENSEN", "SANDBAG"), ("OVERTIME OLLIE", "OVERTIME"), ("HURLY BURLY", "HURLY"),
    ("THE UNDERTOW", "UNDERTOW"), ("COLD FURNACE", "FURNACE"), ("GRISTLE", "GRISTLE"),
    ("STORMDRAIN", "STORMDRAIN"), ("LOOPHOLE LARSEN", "LOOPHOLE"), ("THE PENDULUM", "PENDULUM"),
    ("GRANITE KOSLOV", "KOSLOV"), ("WHIRLIGIG", "WHIRLIGIG"), ("MIDNIGHT MILLER", "MILLER"),
    ("THE GREAT ZAMBORINI", "ZAMBORINI"), ("BOOMSTICK BARTLE", "BARTLE"), ("PIGIRON PAXTON", "PIGIRON"),
    ("TOMAHAWK TREADWELL", "TREADWELL"), ("CANNONADE", "CANNONADE"), ("THE WEATHERVANE", "VANE"),
    ("JOLLY ROGER RUSK", "RUSK"), ("HAYLOFT HARLAN", "HAYLOFT"), ("NIMBUS", "NIMBUS"),
]

FIRST_NAMES = [
    "ODELL", "KASIMIR", "HOLLIS", "ABNER", "MORTIMER", "ELROY", "HOGARTH", "TOBIAS", "LEOPOLD",
    "CASPIAN", "BARNABY", "CORNELIUS", "FITZ", "AUGUSTIN", "DESMOND", "FLETCHER", "GIDEON",
    "HORATIO", "IGNATIUS", "JUDD", "LAZLO", "MALACHI", "NORRIS", "OSWIN", "PERCIVAL", "QUENTIN",
    "RUFUS", "THADDEUS", "ULRIC", "VIRGIL", "WENDELL", "YORICK", "ZEBEDEE", "AMOS", "BRAM",
    "CLEMENT", "DORIAN", "EMMETT", "FERGUS", "GRIFFIN", "HUXLEY", "ISIDORE", "JASPER", "KIT",
]
SURNAMES = [
    "VARGRAVE", "DUNFELL", "SKILLICORN", "CLAGG", "BLATCH", "QUILLBY", "TREGARTH", "BRASSWICK",
    "KETTERIDGE", "DRAVOTT", "PELLINGHAM", "GRIMTHORPE", "ASHGROVE", "BRAMBLEWAY", "MUCKLEWAIN",
    "TRUNDLE", "GALLOWMERE", "HARKNESSON", "OXBURGH", "WINTERSLOW", "FARTHINGLY", "CRACKNELL",
    "MORWENNOCK", "STOATLEY", "BLEVINSON", "DUNMORROW", "PRIDDLE", "SCATHELOCK", "THORNCROFT",
    "CALDERBANK", "WIMBRELL", "GUNNISLAKE", "HOBDAY", "LINTOTT", "MARCHBURY", "NETTLEFOLD",
    "QUARRENDON", "ROOKSBY", "SPURLING", "TANTWORTH", "UPCHURCH", "VELLACOTT", "WRAXALL",
    "YARDLEIGH", "ABBOTSLEY", "BECKWORTH", "CROWSHAW", "DRUMMOCK", "ELSWICKER", "FOXLOWE",
]

TEAM_NAMES = [
    "THE DRIFTWOOD BOYS", "RUST AND RUIN", "THE KETTLE BROTHERS", "THE BRINE RUNNERS",
    "HINGE AND BOLT", "TIN CAN ALLEY", "THE SOOT SWEEPERS", "THE FOG HORNS", "THE LONG HAUL",
    "THE BARGE POLES", "THE CHIMNEY STACKS", "SALT AND GRAVEL", "THE NIGHT NAVVIES",
    "DOUBLE DOWNPOUR", "THE COPPER KETTLES", "THE LOW TIDE", "THE BOXCAR BANDITS",
    "THE SLAG HEAPS", "THE MILL RACE", "PAPER AND SCISSORS",
]
STABLE_NAMES = [
    "THE IRON PARISH", "COLD HARBOUR", "THE VELVET MOB", "GUTTERLAND", "THE TIDE MILL",
    "THE TALLOW CLUB", "THE GLASS HOUSE", "SCRAP SYNDICATE", "THE DUSK COUNCIL", "NORTHGATE KIN",
    "THE GILDED FIST", "THE WEIGHBRIDGE",
]
# Manager name, category (M male, F female, T management team).
MANAGERS = [
    ("MADAME VESPERTINE", "F"), ("SIR REGINALD PLUMB", "M"), ("DOLORES FAIRWEATHER", "F"),
    ("THE BOOKKEEPER", "M"), ("COUNT VALDOVIR", "M"), ("MISS PRIMROSE HALE", "F"),
    ("THE ACCOUNTANTS", "T"), ("BARNABY SLEDGE", "M"), ("AUNTIE GRISELDA", "F"),
    ("THE BOARDROOM", "T"), ("LORD ASHCOMBE", "M"), ("SISTER CLEMENTINE", "F"),
    ("THE TRUSTEES", "T"), ("HONEST ABE MULGREW", "M"), ("THE SILENT PARTNERS", "T"),
    ("LADY MARGOLD", "F"),
]
WEAPONS = [
    "STEEL CHAIR", "KENDO STICK", "TRASH CAN LID", "LEAD PIPE", "CRUTCH", "FRYING PAN",
    "SNOW SHOVEL", "STOP SIGN", "BRASS KNUCKLES", "CHEESE GRATER", "TABLE LEG", "CHAIN",
    "CANE", "BOWLING PIN", "CRICKET BAT", "TOOLBOX", "LADDER", "FISH", "SADDLE", "BUGLE",
]

# Finishers: name, submission, can be boosted off the top rope. Each wrestler
# draws one of the first moves of his kind; a move that somebody before him in
# his promotion already has is then swapped for a spare one of the same kind
# (own_finishers). The commentary quotes the names after "A", "THE" and a
# possessive ("TOOK A ... FROM", "HIT THE ... ON", "TAPPED OUT TO HOUND'S ..."):
# no name starts with "THE", "A" or "AN", and no singles move with a vowel.
FLYING = [
    ("CORKSCREW SPLASH", 0, 1), ("HARBOUR CRANE DROP", 0, 1), ("SKYLIGHT ELBOW", 0, 1),
    ("FALLING STAR PRESS", 0, 1), ("SPIRAL LEGDROP", 0, 1), ("ROOFTOP MOONSAULT", 0, 1),
    ("WINDMILL HEADBUTT", 0, 1), ("COMET CROSSBODY", 0, 1), ("TWISTING SENTON", 0, 1),
]
HOLDS = [
    ("VICE GRIP CRAB", 1, 0), ("CROSSFACE CLUTCH", 1, 0), ("KNEEBAR KNOT", 1, 0),
    ("COBRA CLUTCH", 1, 0), ("TWISTED ANKLE LOCK", 1, 0), ("STRAITJACKET HOLD", 1, 0),
    ("MANGLE CLAW", 1, 0), ("DRAGON SLEEPER", 1, 0), ("BEAR TRAP ARMBAR", 1, 0),
]
IMPACT = [
    ("SPINNING POWERBOMB", 0, 0), ("PILEDRIVER", 0, 0), ("RUNNING LARIAT", 0, 0),
    ("DOUBLE UNDERHOOK DROP", 0, 0), ("BRAINBUSTER", 0, 0), ("SIDEWALK SLAM", 0, 0),
    ("FLATLINE DDT", 0, 0), ("SWINGING NECKBREAKER", 0, 0), ("GUTWRENCH BOMB", 0, 0),
    ("BACKDROP DRIVER", 0, 0), ("TORNADO DDT", 0, 0), ("STUMP PULLER", 0, 0),
    ("COAL SHOVEL SLAM", 0, 0), ("PNEUMATIC SUPLEX", 0, 0),
]
SECONDARY = [
    ("SUPER KICK", 0), ("SPINEBUSTER", 0), ("SHOULDERBREAKER", 0), ("SPINNING ENZUIGIRI", 0),
    ("SHARP ELBOW", 0), ("FIGURE FOUR", 1), ("CAMEL CLUTCH", 1), ("BOSTON CRAB", 1),
    ("SLEEPER HOLD", 1), ("HURRICANRANA", 0), ("FISHERMAN SUPLEX", 0), ("BULLDOG", 0),
]
TAG_FINISHERS = [
    ("DOUBLE DECKER DROP", 0), ("WISHBONE", 1), ("TIDAL WAVE", 0), ("HOT SHOT", 0),
    ("AIR RAID", 0), ("BUZZSAW", 0), ("ASSISTED PILEDRIVER", 0), ("STEREO CRABS", 1),
]
# The spare moves, enough for the largest roster.
SPARE_FLYING = [
    ("PARACHUTE PRESS", 0, 1), ("STEEPLE DIVE", 0, 1), ("SWALLOW DIVE ELBOW", 0, 1),
    ("KITE STRING SPLASH", 0, 1), ("GULLWING SENTON", 0, 1), ("BELL TOWER LEGDROP", 0, 1),
    ("WEATHERCOCK SPLASH", 0, 1), ("CHIMNEY SWEEP DIVE", 0, 1), ("LIGHTHOUSE ELBOW", 0, 1),
    ("SHOOTING STAR DROP", 0, 1), ("TRAPEZE CROSSBODY", 0, 1), ("MAYPOLE MOONSAULT", 0, 1),
    ("RAINDROP SPLASH", 0, 1), ("CATHEDRAL PRESS", 0, 1), ("HIGH WIRE HEADBUTT", 0, 1),
    ("SPARROWHAWK DIVE", 0, 1), ("PINWHEEL SENTON", 0, 1), ("STARLING PRESS", 0, 1),
    ("HAILSTONE ELBOW", 0, 1), ("SKYHOOK LEGDROP", 0, 1), ("THUNDERCLAP SPLASH", 0, 1),
    ("DRAINPIPE DIVE", 0, 1), ("ZEPPELIN DROP", 0, 1), ("FIREWORK FROG SPLASH", 0, 1),
    ("NIGHTJAR MOONSAULT", 0, 1),
]
SPARE_HOLDS = [
    ("CAPSTAN CRANK", 1, 0), ("PADLOCK STRETCH", 1, 0), ("FISHHOOK FACELOCK", 1, 0),
    ("DEADBOLT LEGLOCK", 1, 0), ("SPANNER STRETCH", 1, 0), ("BOA CONSTRICTOR", 1, 0),
    ("GALLOWS SLEEPER", 1, 0), ("BOILER ROOM CRAB", 1, 0), ("MILLSTONE LOCK", 1, 0),
    ("BILGE PUMP CRANK", 1, 0), ("SHEEPSHANK LOCK", 1, 0), ("BOWLINE KNOT", 1, 0),
    ("KEELHAUL STRETCH", 1, 0), ("RATCHET HEADLOCK", 1, 0), ("TRIPWIRE TRIANGLE", 1, 0),
    ("PORTCULLIS CRAB", 1, 0), ("TOLLGATE TRIANGLE", 1, 0),
]
SPARE_IMPACT = [
    ("SLEDGEHAMMER SLAM", 0, 0), ("WRECKING BALL LARIAT", 0, 0), ("FORKLIFT POWERBOMB", 0, 0),
    ("CROWBAR CUTTER", 0, 0), ("DOCKSIDE DRIVER", 0, 0), ("CANNONBALL SUPLEX", 0, 0),
    ("CAPSIZE DDT", 0, 0), ("STEAMROLLER SLAM", 0, 0), ("PRESSURE VALVE BOMB", 0, 0),
    ("BULLDOZER SUPLEX", 0, 0), ("GRAVEDIGGER DRIVER", 0, 0), ("POWERLINE LARIAT", 0, 0),
    ("FREIGHT TRAIN CUTTER", 0, 0), ("TRAPDOOR DDT", 0, 0), ("LANDSLIDE SLAM", 0, 0),
    ("MINESHAFT DRIVER", 0, 0), ("GANGPLANK BOMB", 0, 0), ("ROCKFALL SUPLEX", 0, 0),
    ("SLIPKNOT NECKBREAKER", 0, 0), ("BOOM GATE LARIAT", 0, 0), ("HOPPER DROP", 0, 0),
    ("CAST IRON CUTTER", 0, 0), ("SMOKESTACK SLAM", 0, 0), ("RIVET GUN DDT", 0, 0),
    ("BLAST FURNACE BOMB", 0, 0), ("WATERFALL SUPLEX", 0, 0), ("TIDE TURNER", 0, 0),
    ("WHEELBARROW BACKBREAKER", 0, 0), ("MUDSLIDE DRIVER", 0, 0), ("POTHOLE PILEDRIVER", 0, 0),
    ("DERAILER", 0, 0), ("LOCKJAW LARIAT", 0, 0), ("THRESHER SLAM", 0, 0),
    ("COUNTERWEIGHT SUPLEX", 0, 0), ("DRAWBRIDGE DROP", 0, 0), ("PADDLE STEAMER BOMB", 0, 0),
]
SPARE_TAG = [
    ("TWIN TURBINE", 0), ("SEESAW SLAM", 0), ("DOUBLE DOORSTOP", 0), ("MILL WHEEL", 0),
    ("BOOKEND BOMB", 0), ("TANDEM TORPEDO", 0), ("CROSSROADS", 0), ("PINCER CLAMP", 1),
    ("DOUBLE TROUBLE DDT", 0), ("POWER PLANT", 0), ("NUTCRACKER", 1), ("SIDECAR SUPLEX", 0),
    ("ASSEMBLY LINE", 0), ("SHIPWRECK", 0), ("DOUBLE BARREL", 0), ("CONVEYOR BELT", 0),
    ("TOLL BRIDGE", 0), ("STEREO SLEEPERS", 1), ("CATAPULT CUTTER", 0), ("DOUBLE DUTCH DROP", 0),
    ("HIGH TIDE", 0), ("THUNDER AND LIGHTNING", 0), ("TRAIN WRECK", 0), ("TWO TON PRESS", 0),
    ("SPLIT DECISION", 1), ("HAMMER AND ANVIL", 0), ("PULLEY SYSTEM", 0), ("BRIDGE COLLAPSE", 0),
    ("DOUBLE HELIX", 1), ("AVALANCHE", 0), ("SHOCK WAVE", 0), ("TEETER TOTTER", 0),
    ("TUG OF WAR", 1), ("RAILROAD SPIKE", 0), ("GRAIN ELEVATOR", 0), ("DOUBLE DYNAMO", 0),
    ("FLOODGATE", 0), ("CROSSFIRE", 0), ("TWIN PEAKS BOMB", 0), ("WRECKING CREW", 0),
    ("STEREO CLAWS", 1), ("SANDWICH SLAM", 0), ("DOMINO DROP", 0), ("WATERWHEEL", 0),
    ("DOUBLE JEOPARDY", 0), ("TIGHTROPE TOSS", 0), ("SCISSOR LIFT", 0), ("HAYWIRE", 0),
    ("PRESSURE COOKER", 1), ("MAILBAG DROP", 0), ("BELLOWS BUSTER", 0), ("TWIN ENGINE CRASH", 0),
    ("CROSSBAR CRAB", 1), ("DUAL CARRIAGEWAY", 0),
]

STYLES = range(1, 11)
HIGH_STYLES = {4, 8, 9}  # luchadore, suicidal, high flier

# Per promotion: regular wrestlers, wage bands by category, how hardcore it is.
PROMOTIONS = [
    ("ECW", 44, [(10000, 30000), (30000, 75000), (75000, 150000)], 0.45, 11),
    ("WWF", 56, [(30000, 75000), (75000, 150000), (150000, 250000)], 0.15, 22),
    ("WCW", 52, [(30000, 75000), (75000, 150000), (150000, 250000)], 0.15, 33),
    ("FED", 48, [(20000, 50000), (50000, 100000), (100000, 200000)], 0.30, 44),
]

COLUMNS = [
    "record", "name", "nickname", "category", "brawling", "technical", "speed", "drawingPower",
    "disposition", "teamName", "stableName", "singlesRating", "tagRating", "primaryFinisher",
    "primaryFinisherTopRope", "primaryFinisherSubmission", "secondaryFinisher",
    "secondaryFinisherSubmission", "tagFinisher", "tagFinisherSubmission", "wage", "primaryTitles",
    "secondaryTitles", "tagTitles", "tertiaryTitles", "tapsOut", "managerName", "managerCategory",
    "managerInterferes", "weapon", "takesBumps", "speaks", "style",
]


def clamp(v, lo=0, hi=10):
    return max(lo, min(hi, v))


def make_names(rng, count, used):
    """count invented names with nicknames, none in `used`: the promotion's share
    of the ring names, the rest person-like names, no two with the same first name or surname."""
    names = []
    rings = [r for r in RING_NAMES if r[0] not in used]
    rng.shuffle(rings)
    share = len(RING_NAMES) * count // sum(p[1] for p in PROMOTIONS)
    for name, nick in rings[:share]:
        names.append((name, nick))
        used.add(name)
    while len(names) < count:
        first, last = rng.choice(FIRST_NAMES), rng.choice(SURNAMES)
        name = first + " " + last
        if name in used or any(n.split()[0] == first or n.split()[-1] == last for n, _ in names):
            continue
        used.add(name)
        names.append((name, last))
    rng.shuffle(names)
    return names


def wrestler(rng, name, nick, style, category, wages, hardcore):
    lo, hi = [(2, 6), (4, 8), (6, 10)][category]
    skill = lambda: rng.randint(lo, hi)
    brawl, tech, speed = skill(), skill(), skill()
    if style in (1, 3, 5, 6):
        brawl = clamp(brawl + 2)
    if style in (2, 7, 10):
        tech = clamp(tech + 2)
    if style in HIGH_STYLES:
        speed = clamp(speed + 2)
    if style == 6:
        speed = clamp(speed - 3)
    draw = clamp(rng.randint(lo, hi) + (1 if category == 2 else 0))
    if style in HIGH_STYLES:
        primary = rng.choice(FLYING)
    elif style == 7 or (style in (2, 10) and rng.random() < 0.5):
        primary = rng.choice(HOLDS)
    else:
        primary = rng.choice(IMPACT)
    second = rng.choice([s for s in SECONDARY if s[0] != primary[0]])
    tag = rng.choice(TAG_FINISHERS)
    wage_lo, wage_hi = wages[category]
    weapon = "X"
    if style == 5 or rng.random() < hardcore * 0.5:
        weapon = rng.choice(WEAPONS)
    proud = style in (6, 7) or category == 2
    return {
        "name": name, "nickname": nick, "category": category,
        "brawling": brawl, "technical": tech, "speed": speed, "drawingPower": draw,
        "disposition": rng.choices(["FACE", "HEEL", "BOTH"], [45, 40, 15])[0],
        "teamName": "X", "stableName": "X",
        "singlesRating": clamp(round((brawl + tech + speed + draw) / 4) + rng.randint(-1, 1)),
        "tagRating": clamp(rng.randint(lo, hi) - 1),
        "primaryFinisher": primary[0], "primaryFinisherTopRope": primary[2],
        "primaryFinisherSubmission": primary[1],
        "secondaryFinisher": second[0], "secondaryFinisherSubmission": second[1],
        "tagFinisher": tag[0], "tagFinisherSubmission": tag[1],
        "wage": rng.randrange(wage_lo, wage_hi + 1, 5000),
        "primaryTitles": rng.randint(0, 4) if category == 2 else 0,
        "secondaryTitles": rng.randint(0, 3) if category >= 1 else 0,
        "tagTitles": 0,
        "tertiaryTitles": rng.randint(0, 2) if weapon != "X" else 0,
        "tapsOut": 0 if (proud and rng.random() < 0.6) or rng.random() < 0.15 else 1,
        "managerName": "X", "managerCategory": "M", "managerInterferes": 0,
        "weapon": weapon,
        "takesBumps": 1 if style in (5, 8, 9) or (style == 4 and rng.random() < 0.5) else 0,
        "speaks": 0 if (style in (4, 6) and rng.random() < 0.5) or rng.random() < 0.08 else 1,
        "style": style,
    }


def build(code, count, wages, hardcore, seed, used):
    rng = random.Random(seed)
    names = make_names(rng, count, used)
    styles = list(STYLES) + [rng.choice(STYLES) for _ in range(count - 10)]
    rng.shuffle(styles)
    categories = [2] * (count // 4) + [1] * (count * 9 // 20)
    categories += [0] * (count - len(categories))
    rng.shuffle(categories)
    rows = [wrestler(rng, n, k, s, c, wages, hardcore)
            for (n, k), s, c in zip(names, styles, categories)]

    order = list(range(count))
    rng.shuffle(order)
    teams = rng.sample(TEAM_NAMES, 6)
    stables = rng.sample(STABLE_NAMES, 3)
    # Seven managers, at least one of each kind.
    managers = [rng.choice([m for m in MANAGERS if m[1] == kind]) for kind in "MFT"]
    managers += rng.sample([m for m in MANAGERS if m not in managers], 4)
    rng.shuffle(managers)
    # Six tag teams of two: same team name, tag finisher and disposition.
    for t, team in enumerate(teams):
        a, b = rows[order[2 * t]], rows[order[2 * t + 1]]
        b["disposition"] = a["disposition"]
        for w in (a, b):
            w["teamName"] = team
            w["tagFinisher"], w["tagFinisherSubmission"] = a["tagFinisher"], a["tagFinisherSubmission"]
            w["tagRating"] = clamp(w["tagRating"] + 2)
            w["tagTitles"] = rng.randint(0, 3)
    # Three stables: the first two teams join one each, with two more members.
    pos = 12
    for s, stable in enumerate(stables):
        members = [order[pos], order[pos + 1]]
        pos += 2
        if s < 2:
            members += [order[2 * s], order[2 * s + 1]]
        else:
            members.append(order[pos])
            pos += 1
        side = rows[members[0]]["disposition"]
        for m in members:
            rows[m]["stableName"] = stable
            rows[m]["disposition"] = side
        # The stable's leader brings its manager, who interferes.
        manager, category = managers[s]
        for m in members:
            rows[m]["managerName"], rows[m]["managerCategory"] = manager, category
            rows[m]["managerInterferes"] = 1
    # Four more managers with single clients; every other one interferes.
    for i, (manager, category) in enumerate(managers[3:]):
        w = rows[order[pos + i]]
        w["managerName"], w["managerCategory"] = manager, category
        w["managerInterferes"] = i % 2
    own_finishers(code, rows)
    return rows


def own_finishers(code, rows):
    """Gives every wrestler a primary finisher nobody else in the promotion has,
    and every tag team (or wrestler without a team) a tag finisher of its own:
    the first in the roster keeps the move he drew, a later one gets a spare
    move of the same kind. The spares are dealt with a seed of their own, so
    the rest of the roster is exactly as drawn."""
    rng = random.Random(code + " finishers")

    def spares(moves, taken):
        free = [m for m in moves if m[0] not in taken]
        rng.shuffle(free)
        return free

    def deal(free, kind):
        if not free:
            sys.exit("%s: too few %s finishers" % (code, kind))
        return free.pop()

    taken = {w["primaryFinisher"] for w in rows}
    free = {"flying": spares(FLYING + SPARE_FLYING, taken), "hold": spares(HOLDS + SPARE_HOLDS, taken),
            "impact": spares(IMPACT + SPARE_IMPACT, taken)}
    owned = set()
    for w in rows:
        if w["primaryFinisher"] in owned:
            kind = "flying" if w["primaryFinisherTopRope"] else "hold" if w["primaryFinisherSubmission"] else "impact"
            w["primaryFinisher"] = deal(free[kind], kind)[0]
        owned.add(w["primaryFinisher"])

    free_tags = spares(TAG_FINISHERS + SPARE_TAG, {w["tagFinisher"] for w in rows})
    owner = {}  # tag finisher: the team, or the wrestler without one, who has it
    for w in rows:
        side = w["teamName"] if w["teamName"] != "X" else w["name"]
        if owner.get(w["tagFinisher"], side) != side:
            move, submission = deal(free_tags, "tag")
            for mate in rows:
                if mate is w or (side == w["teamName"] and mate["teamName"] == side):
                    mate["tagFinisher"], mate["tagFinisherSubmission"] = move, submission
        owner[w["tagFinisher"]] = side


def champions(code, rows):
    by_draw = sorted(rows, key=lambda w: (-w["category"], -w["drawingPower"], w["name"]))
    primary = by_draw[0]["name"]
    mids = [w["name"] for w in rows if w["category"] == 1 and w["teamName"] == "X"]
    secondary = mids[0]
    team = next(w["teamName"] for w in rows if w["teamName"] != "X")
    pair = [w["name"] for w in rows if w["teamName"] == team]
    armed = [w["name"] for w in rows if w["weapon"] != "X" and w["name"] not in (primary, secondary)]
    tertiary = "VACANT" if code == "FED" else armed[0]
    return [code, primary, secondary, team, pair[0], pair[1], tertiary]


def write_csv(path, header, rows):
    with open(path, "w", newline="") as f:
        out = csv.writer(f, lineterminator="\n")
        out.writerow(header)
        out.writerows(rows)


def main():
    build_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build-test")
    tool = os.path.join(build_dir, "bnroster")
    used = set()
    champion_rows = []
    with tempfile.TemporaryDirectory() as scratch:
        data = os.path.join(scratch, "data")
        os.mkdir(data)
        for code, count, wages, hardcore, seed in PROMOTIONS:
            rows = build(code, count, wages, hardcore, seed, used)
            plain = os.path.join(scratch, code + ".csv")
            write_csv(plain, COLUMNS, [[k] + [w[c] for c in COLUMNS[1:]] for k, w in enumerate(rows)])
            subprocess.run([tool, "-d", data, "import", code, plain], check=True)
            out = os.path.join(ROOT, "rosters", code + ".csv")
            subprocess.run([tool, "-d", data, "export", code, out], check=True)
            champion_rows.append(champions(code, rows))
        header = ["promotion", "primaryChampion", "secondaryChampion", "tagTeamName", "tagChampion1",
                  "tagChampion2", "tertiaryChampion"]
        path = os.path.join(ROOT, "rosters", "champions.csv")
        write_csv(path, header, champion_rows)
        subprocess.run([tool, "-d", data, "import-champions", path], check=True)


if __name__ == "__main__":
    main()
