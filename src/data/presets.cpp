/*
 * Holds the built-in values of the four promotions and the ten training prospects, and writes them
 * into the game state and the data files. ApplyPreset looks up `game.promotionCode` with
 * PromotionIndex and copies that preset's identity, title names, show names and twelve monthly
 * events into `game`. ResetRosterFileContent builds a whole roster file in record order from test
 * dummies, spare records and prospects. ResetPromotionFiles writes that content, sets the
 * promotion's count in the size file and can write its champions record. The create functions
 * write fresh size and champions files from scratch.
 */
#include "data/presets.h"

#include <string>

#include "data/roster.h"

namespace bn {

namespace {

// One monthly event of a preset; ApplyPreset copies its four numbers into hasBattleRoyal,
// numbered, eventNumber and hasYear of the game's MonthlyEvent.
struct PresetEvent {
    const char* name;
    std::uint8_t battleRoyal;
    std::uint8_t numbered;
    std::int16_t number;
    std::uint8_t withYear;
};

// One promotion's preset, found at the index PromotionIndex gives for its code; titles[t][0]
// becomes titleNames[t].fullName and titles[t][1] its shortName.
struct Preset {
    const char* code;
    const char* initials;
    const char* promotionName;
    const char* basedOn;
    const char* faceCommentator;
    const char* heelCommentator;
    const char* commissioner;
    const char* commissionerSide;
    const char* tvShow1;
    const char* tvShow2;
    // Full and short names: primary, secondary, tertiary, tag team.
    const char* titles[4][2];
    // One event per calendar month, January first: events[m - 1] is month m.
    PresetEvent events[12];
};

// Flags of the event table: R battle royal, N numbered with its edition, Y the year.
constexpr PresetEvent Plain(const char* n) { return {n, 0, 0, 0, 0}; }
// Each helper sets one flag and leaves the others 0.
constexpr PresetEvent R(const char* n) { return {n, 1, 0, 0, 0}; }
// Only N sets an edition: N("WRESTLEMANIA", 16) gives numbered 1 and number 16.
constexpr PresetEvent N(const char* n, std::int16_t edition) { return {n, 0, 1, edition, 0}; }
constexpr PresetEvent Y(const char* n) { return {n, 0, 0, 0, 1}; }

// The staff names are our own inventions.
constexpr Preset kPresets[4] = {
    {"ECW", "ECW", "EXTREME CHAMPIONSHIP WRESTLING", "ECW", "MICKEY DOLAN", "RORY HATCHER", "DOUGLAS PRYCE",
     "FACE", "ECW ON TNN", "ECW HARDCORE TV",
     {{"WORLD HEAVYWEIGHT", "WORLD"}, {"TELEVISION", "TV"}, {"FTW", "FTW"}, {"WORLD TAG TEAM", "TAG TEAM"}},
     {Plain("HOLIDAY HELL"), Y("CYBERSLAM"), Plain("LIVING DANGEROUSLY"), Y("HOSTILE CITY"),
      Plain("WRESTLEPALOOZA"), Plain("FIGHT THE POWER"), Plain("HARDCORE HEAVEN"), Y("HEATWAVE"),
      Plain("GANGSTAS PARADISE"), Plain("ULTIMATE JEOPARDY"), N("NOVEMBER TO REMEMBER", 8),
      Plain("DECEMBER 2 DISMEMBER")}},
    {"WWF", "WWF", "WORLD WRESTLING FEDERATION", "WWF", "HAROLD BRANNIGAN", "JEROME WICKHAM", "LUCAS GRIMSBY",
     "HEEL", "RAW IS WAR", "SMACKDOWN",
     {{"WORLD HEAVYWEIGHT", "WORLD"}, {"INTERCONTINENTAL", "IC"}, {"HARDCORE", "HARDCORE"},
      {"WORLD TAG TEAM", "TAG TEAM"}},
     {R("ROYAL RUMBLE"), Plain("NO WAY OUT"), N("WRESTLEMANIA", 16), Plain("BACKLASH"), Plain("JUDGEMENT DAY"),
      Plain("KING OF THE RING"), Plain("FULLY LOADED"), Y("SUMMERSLAM"), Plain("UNFORGIVEN"), Plain("NO MERCY"),
      Y("SURVIVOR SERIES"), Plain("ARMAGEDDON")}},
    {"WCW", "WCW", "WORLD CHAMPIONSHIP WRESTLING", "WCW", "TERRENCE MALLORY", "BUDDY FAIRCLOTH",
     "ARNOLD KESSLER", "FACE", "MONDAY NITRO", "WCW THUNDER",
     {{"WORLD HEAVYWEIGHT", "WORLD"}, {"UNITED STATES", "US"}, {"TELEVISION", "TV"},
      {"WORLD TAG TEAM", "TAG TEAM"}},
     {N("SUPERBRAWL", 10), Plain("SOULED OUT"), Plain("UNCENSORED"), Plain("SPRING STAMPEDE"), Y("SLAMBOREE"),
      Plain("GREAT AMERICAN BASH"), Plain("BASH AT THE BEACH"), Plain("ROAD WILD"), Y("FALL BRAWL"),
      Plain("HALLOWEEN HAVOC"), R("MAYHEM"), Plain("STARRCADE")}},
    {"FED", "TCW", "TOTAL CHAMPIONSHIP WRESTLING", "ECW", "NOEL ASHCROFT", "CALVIN DRUMMOND", "GORDON VALE",
     "HEEL", "TOTAL TV", "TUESDAY TOTAL",
     {{"WORLD HEAVYWEIGHT", "WORLD"}, {"TELEVISION", "TV"}, {"BRASS KNUCKLES", "BRASS KNUX"},
      {"WORLD TAG TEAM", "TAG TEAM"}},
     {N("TOTAL MAYHEM", 1), Plain("MOTOR CITY MELTDOWN"), Y("DEMOLISHER"), Plain("APRIL ANARCHY"),
      Plain("MAY DAY MADNESS"), Plain("MALICE IN WONDERLAND"), N("MANIAC CARNIVAL", 1), Plain("INFERNO NIGHTS"),
      Plain("EXCESSIVE FORCE"), Plain("HARDCORE HALLOWEEN"), Y("NOVEMBER PAIN"), Plain("CHRISTMAS MASSACRE")}},
};

// One training prospect: what differs from the prospect template.
struct ProspectPreset {
    const char* name;
    const char* nickname;
    // Copied one for one into the record's fields of the same kind by ProspectRecord; on reading
    // they are held to 0..10 by the wrestler layout.
    std::int16_t brawling, technical, speed, drawingPower;
    const char* disposition;
    std::int16_t singles, tag;
    const char* primaryFinisher;
    const char* secondaryFinisher;
    const char* tagFinisher;
    // Submission flags of the primary and tag finishers; the secondary finisher's flag is not in
    // the table, so the prospect keeps the template's.
    std::uint8_t primarySubmission, tagSubmission;
    const char* stable;
    // Held to 1..10 when the record is read back.
    std::int16_t style;
    std::uint8_t takesBumps, tapsOut;
};

// Records 69..78. The person and ring names of 69, 71, 72, 73, 77 and 78 are
// our own inventions.
constexpr ProspectPreset kProspects[10] = {
    {"ADRIAN VOSS", "VOSS", 6, 8, 8, 7, "HEEL", 7, 6, "LEAP OF FAITH", "TEST OF FAITH", "LEAP OF FAITH", 0, 0,
     "FALLEN ANGELS", 9, 1, 1},
    {"SHADOW", "SHADOW", 7, 9, 6, 7, "HEEL", 7, 6, "MOON BUSTER", "MOON BUSTER", "MOON BUSTER", 0, 0,
     "FALLEN ANGELS", 7, 0, 1},
    {"DALE CORRIGAN", "CORRIGAN", 7, 7, 7, 4, "FACE", 6, 6, "THE SPINE SNAPPER", "WILD CHILD DROP",
     "THE SPINE SNAPPER", 0, 0, "X", 8, 1, 1},
    {"MARCUS HALVERSEN", "HALVERSEN", 10, 10, 10, 10, "HEEL", 10, 10, "GUILT TRIP", "ROUGH RIDE",
     "PSYCHO JUSTICE", 1, 0, "ELITE", 7, 1, 0},
    {"BLAZING COMET", "COMET", 7, 3, 8, 7, "FACE", 7, 6, "DAREDEVIL SPLASH", "DOUBLE ARM DDT", "DOUBLE ARM DDT",
     0, 0, "X", 5, 1, 1},
    {"GOOFBALLS", "GOOFBALLS", 10, 0, 0, 8, "HEEL", 6, 6, "GOOFBALLS CRAB", "IMPLANT DDT", "GOOFBALLS CRAB", 1, 1,
     "X", 5, 1, 0},
    {"PYROMANIAC", "PYRO", 7, 5, 4, 7, "FACE", 8, 7, "THE EXPLOSION", "MOONSAULT", "THE EXPLOSION", 0, 0, "X", 9,
     1, 0},
    {"THE SPECIALIST", "SPECIALIST", 7, 8, 8, 7, "HEEL", 7, 7, "SPECIALIST TOUCH", "FIVE STAR FROG SPLASH",
     "SPECIALIST TOUCH", 0, 0, "X", 2, 0, 1},
    {"GRANT HOLLOWAY", "HOLLOWAY", 8, 8, 3, 8, "HEEL", 8, 7, "BIG FREEZE", "ELITE SPIKE", "BIG FREEZE", 0, 0,
     "ELITE", 2, 0, 1},
    {"TRENT MADDOX", "MADDOX", 7, 8, 3, 7, "HEEL", 7, 6, "IMPACT DDT", "THUNDEROUS POWERBOMB",
     "BELLY TO BELLY SUPLEX", 0, 0, "ELITE", 3, 1, 1},
};

}  // namespace

// The byte array starts zeroed and is filled by reading record `index` of the champions file, then
// decoded.
ChampionsRecord ReadChampionsRecord(int index) {
    ChampionsBytes bytes{};
    ReadRecordAt(kChampionsFileName, index, bytes.data(), bytes.size());
    return DecodeChampionsRecord(bytes);
}

// Encodes first, then writes the bytes at record `index`, passing kChampionsRecords, the file's
// count of records, along with them.
void WriteChampionsRecord(int index, const ChampionsRecord& record) {
    const ChampionsBytes bytes = EncodeChampionsRecord(record);
    WriteRecordAt(kChampionsFileName, index, bytes.data(), bytes.size(), kChampionsRecords);
}

// Sets all six holder texts, the tag team's name among them; anything else in the record keeps its
// default.
ChampionsRecord VacantChampions() {
    ChampionsRecord c;
    c.primaryChampion = "VACANT";
    c.secondaryChampion = "VACANT";
    c.tagTeamName = "VACANT";
    c.tagChampion1 = "VACANT";
    c.tagChampion2 = "VACANT";
    c.tertiaryChampion = "VACANT";
    return c;
}

// The flags of all twelve events are cleared before the lookup, so a code that names no preset
// still leaves every event without battle royal, number or year, while its names and the identity
// stay as they were.
void ApplyPreset() {
    for (int m = 1; m <= 12; ++m) {
        MonthlyEvent& e = game.monthlyEvents[m];
        e.hasBattleRoyal = 0;
        e.numbered = 0;
        e.eventNumber = 0;
        e.hasYear = 0;
    }
    // A negative index means the code is not one of the four presets; the function then stops
    // after the clearing.
    const int index = PromotionIndex(game.promotionCode);
    if (index < 0) return;
    const Preset& p = kPresets[index];
    game.initials = p.initials;
    game.promotionName = p.promotionName;
    game.basedOn = p.basedOn;
    game.faceCommentator = p.faceCommentator;
    game.heelCommentator = p.heelCommentator;
    game.commissioner = p.commissioner;
    game.commissionerSide = p.commissionerSide;
    game.tvShow1 = p.tvShow1;
    game.tvShow2 = p.tvShow2;
    // Four titles in the order primary, secondary, tertiary, tag team, as the preset lists them.
    for (int t = 0; t < 4; ++t) {
        game.titleNames[t].fullName = p.titles[t][0];
        game.titleNames[t].shortName = p.titles[t][1];
    }
    // Month m takes events[m - 1]: for the WWF preset, month 3 becomes "WRESTLEMANIA" with
    // numbered 1 and eventNumber 16.
    for (int m = 1; m <= 12; ++m) {
        const PresetEvent& pe = p.events[m - 1];
        MonthlyEvent& e = game.monthlyEvents[m];
        e.name = pe.name;
        e.hasBattleRoyal = pe.battleRoyal;
        e.numbered = pe.numbered;
        e.eventNumber = pe.number;
        e.hasYear = pe.withYear;
    }
}

// Test dummy n: its name is "TEST DUMMY " and n, its nickname n alone (n = 7 gives "TEST DUMMY 7"
// and "7"); every fields not set here keeps WrestlerRecord's default.
WrestlerRecord DummyRecord(int n) {
    WrestlerRecord r;
    r.name = "TEST DUMMY " + std::to_string(n);
    r.nickname = std::to_string(n);
    r.category = 1;
    r.brawling = r.technical = r.speed = r.drawingPower = 6;
    r.disposition = "BOTH";
    r.teamName = "X";
    r.stableName = "X";
    r.singlesRating = 6;
    r.tagRating = 6;
    r.primaryFinisher = "SPINNING POWERBOMB";
    r.secondaryFinisher = "SUPER KICK";
    r.tagFinisher = "TOTAL ELIMINATION";
    r.wage = 0;
    r.tapsOut = 1;
    r.managerName = "X";
    r.managerCategory = 'M';
    r.managerInterferes = 0;
    r.weapon = "X";
    r.takesBumps = 0;
    r.speaks = 1;
    r.style = 2;
    return r;
}

WrestlerRecord SpareRecord() {
    // The bytes of the last dummy with an empty name.
    WrestlerRecord r = DummyRecord(22);
    // Only the length changes; every other field stays as DummyRecord(22) filled it.
    r.name.length = 0;
    return r;
}

// The prospect template is filled in first, so a record number outside the prospect range still
// gets a complete record, with the template's values and no name.
WrestlerRecord ProspectRecord(int record) {
    WrestlerRecord r;
    r.category = 1;
    r.disposition = "FACE";
    r.teamName = "X";
    r.stableName = "X";
    r.singlesRating = 6;
    r.tagRating = 6;
    r.wage = 120000;
    r.managerName = "X";
    r.managerCategory = 'M';
    r.weapon = "X";
    r.speaks = 1;
    r.tapsOut = 1;
    if (record < kFirstProspectRecord || record > kLastProspectRecord) return r;

    // The table is indexed from the first prospect record: record 72 is kProspects[3], "MARCUS
    // HALVERSEN". Wage and manager come only from the template.
    const ProspectPreset& p = kProspects[record - kFirstProspectRecord];
    r.name = p.name;
    r.nickname = p.nickname;
    r.brawling = p.brawling;
    r.technical = p.technical;
    r.speed = p.speed;
    r.drawingPower = p.drawingPower;
    r.disposition = p.disposition;
    r.singlesRating = p.singles;
    r.tagRating = p.tag;
    r.primaryFinisher = p.primaryFinisher;
    r.primaryFinisherSubmission = p.primarySubmission;
    r.secondaryFinisher = p.secondaryFinisher;
    r.tagFinisher = p.tagFinisher;
    r.tagFinisherSubmission = p.tagSubmission;
    r.stableName = p.stable;
    r.style = p.style;
    r.takesBumps = p.takesBumps;
    r.tapsOut = p.tapsOut;
    return r;
}

// Appends each record's encoded bytes in record order, so a record's number is its position in the
// file: dummies 0..22, spares from 23 to the record before the first prospect, then the prospects.
Bytes ResetRosterFileContent() {
    Bytes content;
    content.reserve(kRecordsPerRoster * kWrestlerRecordSize);
    auto append = [&content](const WrestlerRecord& r) {
        const WrestlerBytes b = EncodeWrestlerRecord(r);
        content.insert(content.end(), b.begin(), b.end());
    };
    for (int n = 0; n <= 22; ++n) append(DummyRecord(n));
    for (int k = 23; k < kFirstProspectRecord; ++k) append(SpareRecord());
    for (int k = kFirstProspectRecord; k <= kLastProspectRecord; ++k) append(ProspectRecord(k));
    return content;
}

// Checks the code before anything is written, so an unknown code changes no file and leaves
// promotionCode alone.
bool ResetPromotion(std::string_view code) {
    if (PromotionIndex(code) < 0) return false;
    ResetPromotionFiles(code, true);
    return true;
}

// Sets promotionCode first, then replaces the roster file, reads the size file, changes only this
// promotion's count and writes it back; the other three counts are kept as read.
void ResetPromotionFiles(std::string_view code, bool champions) {
    const int index = PromotionIndex(code);
    if (index < 0) return;
    game.promotionCode = code;
    ReplaceFile(RosterFileNameFor(code), ResetRosterFileContent());
    RosterSizes sizes = ReadSizeFile();
    sizes.counts[static_cast<std::size_t>(index)] = kMinRosterCount;
    WriteSizeFile(sizes);
    if (champions) WriteChampionsRecord(index, VacantChampions());
}

// The same encoded all-"VACANT" record repeated kChampionsRecords times, replacing the whole file.
void CreateChampionsFile() {
    const ChampionsBytes c = EncodeChampionsRecord(VacantChampions());
    Bytes champions;
    for (int i = 0; i < kChampionsRecords; ++i) champions.insert(champions.end(), c.begin(), c.end());
    ReplaceFile(kChampionsFileName, champions);
}

// Every promotion's count starts at kMinRosterCount; the size file is written before the champions
// file.
void CreateSizeAndChampionsFiles() {
    RosterSizes sizes;
    sizes.counts.fill(kMinRosterCount);
    const SizeFileBytes s = EncodeRosterSizes(sizes);
    ReplaceFile(kSizeFileName, Bytes(s.begin(), s.end()));
    CreateChampionsFile();
}

}  // namespace bn
