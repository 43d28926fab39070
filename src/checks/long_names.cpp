/*
 * Builds test records in which every text field is filled exactly to its width, and writes them
 * into the current folder as a size file, four roster files and a champions file through the
 * record encoders. Each text is made by joining fixed-length words from three word tables, so its
 * length follows from the word lengths and not from trimming. LongTypedText and
 * SetLongNameIdentity do the same for the promoter's own typed names in a GameState, which is
 * changed in place and not written to disk.
 */
#include "checks/long_names.h"

#include <array>
#include <string_view>

#include "data/files.h"
#include "data/presets.h"
#include "data/records.h"
#include "data/roster.h"

namespace bn {

namespace {

// Words of nine and of ten letters: a name of one of each, with the space
// between them, is exactly 20 characters long.
constexpr std::array<std::string_view, 16> kNine = {
    "AVALANCHE", "BLACKJACK", "CROSSFIRE", "DYNAMITES", "EXTREMIST", "FIRESTORM", "GRAVEYARD", "HAILSTORM",
    "IRONCLADS", "JACKKNIFE", "KNOCKDOWN", "LONGSHOTS", "MAELSTROM", "NIGHTFALL", "OUTLASTER", "PENDULUMS"};
constexpr std::array<std::string_view, 20> kTen = {
    "WINTERSLOW", "BLACKTHORN", "CANNONBALL", "DEADWEIGHT", "EVERGREENS", "FIREWALKER", "GRAVESTONE",
    "HEARTBREAK", "IRONSTRIKE", "JACKHAMMER", "KILLSWITCH", "LIGHTHOUSE", "MOONRAKERS", "NIGHTSHADE",
    "OVERDRIVEN", "POWERHOUSE", "QUICKSANDS", "RIVERBANKS", "STONEWALLS", "THUNDERCAT"};
constexpr std::array<std::string_view, 4> kCrews = {"CREWS", "CLANS", "GANGS", "HORDE"};

// Both helpers wrap their index with a modulo, so any non-negative n is valid; the same n always
// gives the same word.
std::string Nine(int n) { return std::string(kNine[static_cast<std::size_t>(n) % kNine.size()]); }
std::string Ten(int n) { return std::string(kTen[static_cast<std::size_t>(n) % kTen.size()]); }

// Wrestler g of all four files (promotion p, record k: g = 79p + k) has a name
// no other has: his nine-letter word is g mod 16, his ten-letter one g / 16.
std::string WrestlerName(int g) {
    // Example: g = 35 gives kNine[3] "DYNAMITES"; 35 % 3 == 2 adds a hyphen; Ten(2) is
    // "CANNONBALL". The result is "DYNAMITES-CANNONBALL", 20 characters. Names stay distinct only
    // while g is below 16 × 20 = 320, because Ten also wraps.
    return Nine(g) + (g % 3 == 2 ? "-" : " ") + Ten(g / static_cast<int>(kNine.size()));
}

WrestlerRecord LongNameRecord(int p, int k) {
    const int g = p * kRecordsPerRoster + k;
    const int pair = k / 2;
    WrestlerRecord r;
    r.name = WrestlerName(g);
    // Offsetting g keeps the nickname from copying the name's own ten-letter word.
    r.nickname = Ten(g + 7);
    r.category = static_cast<std::int16_t>(k % 3);
    // Skills run from 4 to 10 and drawing power from 3 to 10. The multipliers stagger them, so one
    // record is not strong at everything.
    r.brawling = static_cast<std::int16_t>(4 + k % 7);
    r.technical = static_cast<std::int16_t>(4 + (k * 3) % 7);
    r.speed = static_cast<std::int16_t>(4 + (k * 5) % 7);
    r.drawingPower = static_cast<std::int16_t>(3 + (k * 3) % 8);
    // Mostly faces and heels, a few of either side.
    r.disposition = k % 7 == 6 ? "BOTH" : (pair % 2 == 0 ? "HEEL" : "FACE");
    // 4 + 10 + 1 + 5 = 20 characters. Both partners share the pair, and so the team name. The crew
    // word changes every 20 pairs, so team names do not repeat even after Ten wraps.
    r.teamName = "THE " + Ten(pair) + " " + std::string(kCrews[static_cast<std::size_t>(pair / 20) % kCrews.size()]);
    // 10 + 10 = 20 characters, shared by four records in a row.
    r.stableName = Ten(k / 4) + " SYNDICATE";
    r.singlesRating = static_cast<std::int16_t>(5 + k % 6);
    r.tagRating = static_cast<std::int16_t>(5 + (k + 2) % 6);
    // 9 + 1 + 10 + 10 = 30 characters, as are the secondary and tag finishers below. The tag
    // finisher is keyed on the pair, so partners share it.
    r.primaryFinisher = Nine(g) + " " + Ten(g + 3) + " POWERBOMB";
    r.primaryFinisherTopRope = k % 4 == 1;
    r.primaryFinisherSubmission = k % 4 == 2;
    r.secondaryFinisher = Nine(g + 5) + " " + Ten(g + 11) + " SLEEPHOLD";
    r.secondaryFinisherSubmission = k % 3 == 0;
    r.tagFinisher = Nine(pair) + " " + Ten(pair + 5) + " FLAPJACKS";
    r.tagFinisherSubmission = 0;
    r.wage = 8000 + 1000 * (k % 20);
    r.primaryTitles = static_cast<std::int16_t>(k % 5);
    r.secondaryTitles = static_cast<std::int16_t>(k % 4);
    r.tagTitles = static_cast<std::int16_t>(k % 3);
    r.tertiaryTitles = static_cast<std::int16_t>(k % 2);
    r.tapsOut = k % 5 == 0;
    // 4 + 9 + 7 = 20 characters. The weapon two lines down is 6 + 9 = 15.
    r.managerName = "MRS " + Nine(g + 2) + " SENIOR";
    r.managerCategory = "MFT"[k % 3];
    r.managerInterferes = k % 2;
    r.weapon = "STEEL " + Nine(g + 9);
    r.takesBumps = k % 6 != 5;
    r.speaks = k % 8 != 7;
    r.style = static_cast<std::int16_t>(1 + k % 10);
    return r;
}

}  // namespace

void WriteLongNameFiles() {
    static constexpr std::array<std::string_view, 4> kCodes = {"ECW", "WWF", "WCW", "FED"};
    RosterSizes sizes;
    // Every promotion is given the largest allowed count, so all records written below are in use.
    sizes.counts.fill(kMaxRosterCount);
    const SizeFileBytes sizeBytes = EncodeRosterSizes(sizes);
    ReplaceFile(kSizeFileName, Bytes(sizeBytes.begin(), sizeBytes.end()));
    Bytes champions;
    for (int p = 0; p < 4; ++p) {
        Bytes roster;
        for (int k = 0; k < kRecordsPerRoster; ++k) {
            const WrestlerBytes b = EncodeWrestlerRecord(LongNameRecord(p, k));
            roster.insert(roster.end(), b.begin(), b.end());
        }
        // The order of kCodes decides which roster file promotion p goes to. g =
        // p·kRecordsPerRoster + k numbers wrestlers across the files in this same order.
        ReplaceFile(RosterFileNameFor(kCodes[static_cast<std::size_t>(p)]), roster);
        ChampionsRecord c;
        c.primaryChampion = LongNameRecord(p, 0).name;
        c.secondaryChampion = LongNameRecord(p, 1).name;
        c.tertiaryChampion = LongNameRecord(p, 3).name;
        // Records 4 and 5 form pair 2, so the tag champions really are the team that is named.
        c.tagTeamName = LongNameRecord(p, 4).teamName;
        c.tagChampion1 = LongNameRecord(p, 4).name;
        c.tagChampion2 = LongNameRecord(p, 5).name;
        const ChampionsBytes cb = EncodeChampionsRecord(c);
        champions.insert(champions.end(), cb.begin(), cb.end());
    }
    // One champions record per promotion, joined in the same order as the roster files.
    ReplaceFile(kChampionsFileName, champions);
}

std::string LongTypedText(int n, std::size_t length) {
    std::string s;
    // Ten- and nine-letter words alternate, each followed by a space, until the text reaches the
    // wanted length. The text is then cut to that length.
    for (int w = 0; s.size() < length; ++w) s += (w % 2 == 0 ? Ten(n + w) : Nine(n + w)) + " ";
    s.resize(length);
    // Example: n = 0, length 11 gives "WINTERSLOW "; the cut ends on the space, so it becomes
    // "WINTERSLOWS". The text never ends in a blank and still fills its field.
    if (s.back() == ' ') s.back() = 'S';
    return s;
}

void SetLongNameIdentity(GameState& g) {
    int n = 0;
    // n goes up after every field, so no two fields get the same text.
    g.initials = LongTypedText(n++, 3);
    g.promotionName = LongTypedText(n++, 35);
    g.promoterName = LongTypedText(n++, 20);
    g.commissioner = LongTypedText(n++, 20);
    g.faceCommentator = LongTypedText(n++, 20);
    g.heelCommentator = LongTypedText(n++, 20);
    for (TitleName& t : g.titleNames) {
        t.fullName = LongTypedText(n++, 25);
        t.shortName = LongTypedText(n++, 10);
    }
    g.tvShow1 = LongTypedText(n++, 20);
    g.tvShow2 = LongTypedText(n++, 20);
    // Only slots 1 to 12 are filled; slot 0 is left as it was.
    for (std::size_t m = 1; m <= 12; ++m) {
        MonthlyEvent& e = g.monthlyEvents[m];
        e.name = LongTypedText(n++, 20);
        e.numbered = 1;
        e.hasYear = 0;
        // -32768, the smallest 16-bit value, prints as six characters, the widest a 16-bit number
        // can be.
        e.eventNumber = -32768;
    }
}

}  // namespace bn
