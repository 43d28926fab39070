// Every file record's layout, field by field at its offset, and the limits a
// reader puts on what it reads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/codec.h"
#include "data/records.h"

namespace bn {
namespace {

using Piece = std::vector<std::uint8_t>;

// Expected bytes of one field: a text's length byte and characters, a
// little-endian number, a byte.
Piece T(const std::string& s) {
    // A length byte followed by the characters, e.g. T("AB") = {2, 'A', 'B'}.
    Piece p(1 + s.size());
    p[0] = static_cast<std::uint8_t>(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) p[1 + i] = static_cast<std::uint8_t>(s[i]);
    return p;
}
// Little-endian 16 bits. Negatives come out in two's complement, so I16(-1) = {0xFF, 0xFF} and
// I16(300) = {0x2C, 0x01}.
Piece I16(int v) { return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF)}; }
Piece I32(std::int64_t v) {
    // Casting to uint32 first makes negatives wrap, so I32(-5) gives {0xFB, 0xFF, 0xFF, 0xFF}.
    const auto u = static_cast<std::uint32_t>(v);
    return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u >> 16),
            static_cast<std::uint8_t>(u >> 24)};
}
Piece B(int v) { return {static_cast<std::uint8_t>(v)}; }
// Uses the codec's own EncodeReal48, so these checks place the six bytes without testing the
// number format itself.
Piece R48(double v) {
    Piece p(6);
    EncodeReal48(v, p.data());
    return p;
}

// One expected field: where it starts, its bytes, and a label for failure messages.
struct Field {
    std::size_t offset;
    Piece bytes;
    const char* what;
};

// Compares each field with the record slice at its offset. The ASSERT stops at a field that would
// run past the N bytes, before that slice is built.
template <std::size_t N>
void ExpectFields(const std::array<std::uint8_t, N>& record, const std::vector<Field>& fields) {
    for (const Field& f : fields) {
        ASSERT_LE(f.offset + f.bytes.size(), N) << f.what;
        const Piece actual(record.begin() + static_cast<std::ptrdiff_t>(f.offset),
                           record.begin() + static_cast<std::ptrdiff_t>(f.offset + f.bytes.size()));
        EXPECT_EQ(actual, f.bytes) << f.what << " at offset " << f.offset;
    }
}

// Every field gets its own value, and the byte flags use 0x11 to 0x18, unlike any small count. A
// field written at the wrong offset therefore fails a check instead of matching by chance.
WrestlerRecord DistinctWrestler() {
    WrestlerRecord r;
    r.name = "NAME";
    r.nickname = "NICK";
    r.category = 2;
    r.brawling = 3;
    r.technical = 4;
    r.speed = 5;
    r.drawingPower = 7;
    r.disposition = "HEEL";
    r.teamName = "TEAM";
    r.stableName = "STABLE";
    r.singlesRating = 8;
    r.tagRating = 9;
    r.primaryFinisher = "PRIMARY";
    r.primaryFinisherTopRope = 0x11;
    r.primaryFinisherSubmission = 0x12;
    r.secondaryFinisher = "SECONDARY";
    r.secondaryFinisherSubmission = 0x13;
    r.tagFinisher = "TAGFIN";
    r.tagFinisherSubmission = 0x14;
    // Four different bytes, so the expected order 04 03 02 01 shows the wage is written
    // little-endian.
    r.wage = 0x01020304;
    r.primaryTitles = 11;
    r.secondaryTitles = 12;
    r.tagTitles = 13;
    r.tertiaryTitles = 14;
    r.tapsOut = 0x15;
    r.managerName = "MANAGER";
    r.managerCategory = 'F';
    r.managerInterferes = 0x16;
    r.weapon = "CHAIR";
    r.takesBumps = 0x17;
    r.speaks = 0x18;
    r.style = 6;
    return r;
}

// Checks the offset of every wrestler field inside the 246-byte record, then checks that decoding
// and encoding again reproduce the same bytes.
TEST(WrestlerRecordLayout, EveryFieldAtItsOffset) {
    const WrestlerBytes b = EncodeWrestlerRecord(DistinctWrestler());
    ExpectFields(b, {
        {0, T("NAME"), "name"}, {21, T("NICK"), "nickname"}, {32, I16(2), "category"},
        {34, I16(3), "brawling"}, {36, I16(4), "technical"}, {38, I16(5), "speed"},
        {40, I16(7), "drawingPower"}, {42, T("HEEL"), "disposition"}, {47, T("TEAM"), "teamName"},
        {68, T("STABLE"), "stableName"}, {89, I16(8), "singlesRating"}, {91, I16(9), "tagRating"},
        {93, T("PRIMARY"), "primaryFinisher"}, {124, B(0x11), "primaryFinisherTopRope"},
        {125, B(0x12), "primaryFinisherSubmission"}, {126, T("SECONDARY"), "secondaryFinisher"},
        {157, B(0x13), "secondaryFinisherSubmission"}, {158, T("TAGFIN"), "tagFinisher"},
        {189, B(0x14), "tagFinisherSubmission"}, {190, I32(0x01020304), "wage"},
        {194, I16(11), "primaryTitles"}, {196, I16(12), "secondaryTitles"}, {198, I16(13), "tagTitles"},
        {200, I16(14), "tertiaryTitles"}, {202, B(0x15), "tapsOut"}, {203, T("MANAGER"), "managerName"},
        {224, B('F'), "managerCategory"}, {225, B(0x16), "managerInterferes"}, {226, T("CHAIR"), "weapon"},
        {242, B(0x17), "takesBumps"}, {243, B(0x18), "speaks"}, {244, I16(6), "style"},
    });
    EXPECT_EQ(EncodeWrestlerRecord(DecodeWrestlerRecord(b)), b);
}

// Damaged values come back in range. Style 0 reads as 1 and 11 as 10; category 7 reads as 2;
// brawling -3 as 0; tag rating 300 as 10; and a name length of 99 gives 20 letters.
TEST(WrestlerRecordLayout, ValuesThatSelectTablesAreLimited) {
    WrestlerBytes b = EncodeWrestlerRecord(DistinctWrestler());
    auto put16 = [&b](std::size_t at, int v) { std::memcpy(&b[at], I16(v).data(), 2); };
    put16(244, 0);       // style
    put16(32, 7);        // category
    put16(34, -3);       // brawling
    put16(91, 300);      // tag rating
    b[0] = 99;           // name length
    const WrestlerRecord r = DecodeWrestlerRecord(b);
    EXPECT_EQ(r.style, 1);
    EXPECT_EQ(r.category, 2);
    EXPECT_EQ(r.brawling, 0);
    EXPECT_EQ(r.tagRating, 10);
    // The name field spans offsets 0 to 20: a length byte and at most 20 letters, before the
    // nickname at 21.
    EXPECT_EQ(r.name.Size(), 20u);
    put16(244, 11);
    EXPECT_EQ(DecodeWrestlerRecord(b).style, 10);
}

// Values grow from base so that rows differ. recordNumber is base % 79 to stay within 0..78, and
// push is negative to exercise the sign.
RosterEntry DistinctRow(int base) {
    RosterEntry e;
    e.name = "ROW" + std::to_string(base);
    e.disposition = "FACE";
    e.push = -2;
    e.status = 2;
    e.recordNumber = static_cast<std::int16_t>(base % 79);
    e.primaryTitles = static_cast<std::int16_t>(base + 1);
    e.secondaryTitles = static_cast<std::int16_t>(base + 2);
    e.tagTitles = static_cast<std::int16_t>(base + 3);
    e.tertiaryTitles = static_cast<std::int16_t>(base + 4);
    e.singlesWins = static_cast<std::int16_t>(base + 5);
    e.singlesDraws = static_cast<std::int16_t>(base + 6);
    e.singlesLosses = static_cast<std::int16_t>(base + 7);
    e.tagWins = static_cast<std::int16_t>(base + 8);
    e.tagDraws = static_cast<std::int16_t>(base + 9);
    e.tagLosses = static_cast<std::int16_t>(base + 10);
    e.yearPoints = -100;
    e.morale = 77;
    e.contractMonths = static_cast<std::int16_t>(base + 11);
    return e;
}

// Layout of one 58-byte roster entry starting at at. The name takes 21 bytes from 0 and the
// disposition 5 bytes from 21. Sixteen 16-bit values follow, from 26 up to 56.
std::vector<Field> RowFields(std::size_t at, const RosterEntry& e) {
    return {
        {at + 0, T(e.name.Str()), "name"}, {at + 21, T(e.disposition.Str()), "disposition"},
        {at + 26, I16(e.push), "push"}, {at + 28, I16(e.status), "status"},
        {at + 30, I16(e.recordNumber), "recordNumber"}, {at + 32, I16(e.primaryTitles), "primaryTitles"},
        {at + 34, I16(e.secondaryTitles), "secondaryTitles"}, {at + 36, I16(e.tagTitles), "tagTitles"},
        {at + 38, I16(e.tertiaryTitles), "tertiaryTitles"}, {at + 40, I16(e.singlesWins), "singlesWins"},
        {at + 42, I16(e.singlesDraws), "singlesDraws"}, {at + 44, I16(e.singlesLosses), "singlesLosses"},
        {at + 46, I16(e.tagWins), "tagWins"}, {at + 48, I16(e.tagDraws), "tagDraws"},
        {at + 50, I16(e.tagLosses), "tagLosses"}, {at + 52, I16(e.yearPoints), "yearPoints"},
        {at + 54, I16(e.morale), "morale"}, {at + 56, I16(e.contractMonths), "contractMonths"},
    };
}

// After the layout and round-trip checks, out-of-range values are planted. Record number 500 reads
// as 78, status -1 as 0 and push 9 as 2.
TEST(RosterEntryLayout, EveryFieldAtItsOffsetAndLimits) {
    const RosterEntry e = DistinctRow(40);
    RosterEntryBytes b = EncodeRosterEntry(e);
    ExpectFields(b, RowFields(0, e));
    EXPECT_EQ(EncodeRosterEntry(DecodeRosterEntry(b)), b);

    std::memcpy(&b[30], I16(500).data(), 2);  // record number
    std::memcpy(&b[28], I16(-1).data(), 2);   // status
    std::memcpy(&b[26], I16(9).data(), 2);    // push
    const RosterEntry d = DecodeRosterEntry(b);
    EXPECT_EQ(d.recordNumber, 78);
    EXPECT_EQ(d.status, 0);
    EXPECT_EQ(d.push, 2);
}

TEST(SmallRecords, SizeChampionsResultTitleAndHighScoreLayouts) {
    RosterSizes sizes;
    sizes.counts = {22, 30, 45, 68};
    const SizeFileBytes s = EncodeRosterSizes(sizes);
    // Four 16-bit counts, low byte first.
    EXPECT_EQ(s, (SizeFileBytes{22, 0, 30, 0, 45, 0, 68, 0}));
    // These bytes read as 32767, -32768, 5 and 69. Each comes back within 22..68: the large ones
    // as 68, the small ones as 22.
    SizeFileBytes damaged{0xFF, 0x7F, 0x00, 0x80, 5, 0, 69, 0};
    EXPECT_EQ(DecodeRosterSizes(damaged).counts, (std::array<std::int16_t, 4>{68, 22, 22, 68}));

    ChampionsRecord c;
    c.primaryChampion = "P";
    c.secondaryChampion = "S";
    c.tagTeamName = "TEAM";
    c.tagChampion1 = "T1";
    c.tagChampion2 = "T2";
    c.tertiaryChampion = "THIRD";
    // Six holder names; the offsets give widths of 21, 21, 25, 21 and 21 bytes.
    ExpectFields(EncodeChampionsRecord(c), {{0, T("P"), "primary"}, {21, T("S"), "secondary"},
                                            {42, T("TEAM"), "tag team"}, {67, T("T1"), "tag 1"},
                                            {88, T("T2"), "tag 2"}, {109, T("THIRD"), "tertiary"}});

    ResultRecord r;
    r.year = 2003;
    r.rateWhole = 4;
    r.rateTenths = 7;
    for (int i = 0; i < 8; ++i) r.texts[i] = "TEXT" + std::to_string(i);
    // Year, whole rating and tenths are 16-bit values at 0, 2 and 4; the eight texts follow.
    std::vector<Field> resultFields = {{0, I16(2003), "year"}, {2, I16(4), "whole"}, {4, I16(7), "tenths"}};
    // Text i starts at 6 + 256 i, so the last one (i = 7) is at 1798.
    for (int i = 0; i < 8; ++i) resultFields.push_back({6u + 256u * i, T("TEXT" + std::to_string(i)), "text"});
    const ResultBytes rb = EncodeResultRecord(r);
    ExpectFields(rb, resultFields);
    EXPECT_EQ(EncodeResultRecord(DecodeResultRecord(rb)), rb);

    TitleRecord t;
    std::vector<Field> titleFields;
    // Ten entries, 256 bytes apart from offset 0.
    for (int i = 0; i < 10; ++i) {
        t.entries[i] = "HOLDER" + std::to_string(i);
        titleFields.push_back({256u * i, T("HOLDER" + std::to_string(i)), "entry"});
    }
    ExpectFields(EncodeTitleRecord(t), titleFields);

    HighScoreEntry h;
    h.name = "ABC'S SMITH";
    h.score = -5;
    const HighScoreBytes hb = EncodeHighScore(h);
    // Name at 0 with room for 25 letters, then a signed 32-bit score at 26, here -5.
    ExpectFields(hb, {{0, T("ABC'S SMITH"), "name"}, {26, I32(-5), "score"}});
    HighScoreBytes longName = hb;
    // A length byte of 200 is read as 25 letters.
    longName[0] = 200;
    EXPECT_EQ(DecodeHighScore(longName).name.Size(), 25u);
}

// A game state in which every saved item has its own recognisable value.
std::unique_ptr<GameState> DistinctState() {
    // Every saved item gets its own value, so the layout test can find each one. The state is
    // created on the heap through make_unique.
    auto g = std::make_unique<GameState>();
    // Owners are indexed by records 69..78 and saved 4 bytes apart from offset 0.
    for (int i = 69; i <= 78; ++i) g->prospectOwner[i] = Joined("P", std::to_string(i - 69));
    g->prospectCountdown = 17;
    g->prospectSlot = 4;
    g->firstProspectSlot = 3;
    g->headToHeadState = 'W';
    g->headToHeadStreak = 5;
    for (int i = 1; i <= 5; ++i) g->unavailableVenues[i] = static_cast<std::int16_t>(i + 10);
    for (int i = 1; i <= 24; ++i) g->venuePopularity[i] = static_cast<std::int16_t>(100 + i);
    g->bestCard = {"BEST CARD", 12.0, "MARCH 2000"};
    g->bestPpv = {"BEST PPV", 3.5, "APRIL 2000"};
    g->bestTv = {"BEST TV", 1.25, "MAY 2000"};
    g->promotionName = "PROMOTION NAME";
    g->cheatCode = "CHEAT";
    for (int m = 1; m <= 12; ++m) {
        // Only month 1 has a battle royal, only month 3 is numbered and only month 8 has a year,
        // so each flag's byte can be told apart.
        g->monthlyEvents[m] = {Joined("EVENT", std::to_string(m)), static_cast<std::uint8_t>(m == 1),
                               static_cast<std::uint8_t>(m == 3), static_cast<std::int16_t>(m * 2),
                               static_cast<std::uint8_t>(m == 8)};
    }
    for (int t = 0; t < 4; ++t) {
        g->titleNames[t].fullName = Joined("FULL", std::to_string(t));
        g->titleNames[t].shortName = Joined("S", std::to_string(t));
    }
    g->tvShow1 = "SHOW ONE";
    g->tvShow2 = "SHOW TWO";
    g->glareReduction = 1;
    g->promotionCode = "WCW";
    g->initials = "ABC";
    g->basedOn = "WWF";
    g->advertCampaign = 2;
    for (int i = 1; i <= 18; ++i) {
        // Name, max profit, max loss, popularity level, in-stock flag and last month's figure, in
        // the order the layout test checks them.
        g->merchandise[i] = {Joined("PRODUCT", std::to_string(i)), static_cast<std::int16_t>(i),
                             static_cast<std::int16_t>(i + 1), static_cast<std::int16_t>(i % 7),
                             static_cast<std::uint8_t>(i % 2), -10000 * i};
    }
    g->sponsorOffers = {3, 9, 14};
    for (int i = 1; i <= 15; ++i) {
        g->sponsors[i] = {Joined("SPONSOR", std::to_string(i)), static_cast<std::int16_t>(i), 10000 * i};
    }
    g->currentSponsor = 9;
    g->sponsorMonthsLeft = 6;
    g->sponsorOffersStale = 1;
    g->promoterName = "PROMOTER";
    g->faceCommentator = "FACE MAN";
    g->heelCommentator = "HEEL MAN";
    g->commissioner = "BOSS";
    g->commissionerSide = "HEEL";
    g->points = -1234567;
    g->injuredName = "HURT GUY";
    g->injuryMonths = 3;
    g->injuryText = "BROKEN ARM";
    g->onLeaveName = "AWAY GUY";
    g->leaveMonths = 2;
    g->leaveReason = "HOLIDAY";
    g->yearIndex = 7;
    g->primaryChampion = "CHAMP ONE";
    g->secondaryChampion = "CHAMP TWO";
    g->tagTeamName = "THE TEAM";
    g->tagChampion1 = "TAG ONE";
    g->tagChampion2 = "TAG TWO";
    g->tertiaryChampion = "CHAMP THREE";
    // 7.75 is on a quarter step, the kind of value ValidMonth keeps.
    g->month = 7.75;
    g->poolLast = 40;
    g->rosterEnd = 15;
    g->money = 43000000;
    // Roster rows run 1..22 and pool rows 0..78. The pool's base of 100 keeps its names apart from
    // the roster's.
    for (int i = 1; i <= 22; ++i) g->roster[i] = DistinctRow(i);
    for (int i = 0; i < 79; ++i) g->pool[i] = DistinctRow(100 + i);
    g->wrestlerOfTheYear = "TOP MAN";
    return g;
}

// Builds the expected field list for the whole save record and checks it in one pass.
TEST(SaveRecordLayout, EveryFieldAtItsOffset) {
    const auto g = DistinctState();
    const SaveBytes b = EncodeSaveRecord(*g);
    std::vector<Field> fields;
    // Ten owner fields of 4 bytes fill offsets 0 to 39.
    for (int i = 0; i < 10; ++i) fields.push_back({4u * i, T(Joined("P", std::to_string(i))), "prospectOwner"});
    fields.insert(fields.end(), {
        {40, I16(17), "prospectCountdown"}, {42, I16(4), "prospectSlot"}, {44, I16(3), "firstProspectSlot"},
        {46, B('W'), "headToHeadState"}, {47, I16(5), "headToHeadStreak"},
    });
    // Five venue slots at 49..57 and 24 popularity values at 59..105, all 16-bit.
    for (int i = 0; i < 5; ++i) fields.push_back({49u + 2 * i, I16(i + 11), "unavailableVenues"});
    for (int i = 0; i < 24; ++i) fields.push_back({59u + 2 * i, I16(101 + i), "venuePopularity"});
    // Each best record takes 293 bytes: a 256-byte text, a Real48 at +256 and a label at +262.
    // That puts them at 107, 400 and 693, and promotionName at 107 + 3 × 293 = 986.
    fields.insert(fields.end(), {
        {107, T("BEST CARD"), "bestCard text"}, {107 + 256, R48(12.0), "bestCard value"},
        {107 + 262, T("MARCH 2000"), "bestCard label"},
        {400, T("BEST PPV"), "bestPpv text"}, {400 + 256, R48(3.5), "bestPpv value"},
        {400 + 262, T("APRIL 2000"), "bestPpv label"},
        {693, T("BEST TV"), "bestTv text"}, {693 + 256, R48(1.25), "bestTv value"},
        {693 + 262, T("MAY 2000"), "bestTv label"},
        {986, T("PROMOTION NAME"), "promotionName"}, {1022, T("CHEAT"), "cheatCode"},
    });
    for (int m = 0; m < 12; ++m) {
        // Events are 26 bytes each: a 21-byte name, battle royal, numbered, a 16-bit number and
        // the year flag. m is 0-based here, so March (m = 2) is at 1100.
        const std::size_t at = 1048u + 26u * m;
        fields.insert(fields.end(), {{at, T(Joined("EVENT", std::to_string(m + 1))), "event name"},
                                     {at + 21, B(m == 0), "hasBattleRoyal"}, {at + 22, B(m == 2), "numbered"},
                                     {at + 23, I16((m + 1) * 2), "eventNumber"}, {at + 25, B(m == 7), "hasYear"}});
    }
    for (int t = 0; t < 4; ++t) {
        // Titles are 37 bytes each: the full name in 26 and the short name in 11, running from
        // 1360 to 1508.
        fields.push_back({1360u + 37u * t, T(Joined("FULL", std::to_string(t))), "title full name"});
        fields.push_back({1360u + 37u * t + 26, T(Joined("S", std::to_string(t))), "title short name"});
    }
    fields.insert(fields.end(), {
        {1508, T("SHOW ONE"), "tvShow1"}, {1524, T("SHOW TWO"), "tvShow2"}, {1540, B(1), "glareReduction"},
        {1541, T("WCW"), "promotionCode"}, {1545, T("ABC"), "initials"}, {1549, T("WWF"), "basedOn"},
        {1553, I16(2), "advertCampaign"},
    });
    for (int i = 0; i < 18; ++i) {
        // Products are 32 bytes each; the 18 of them run from 1555 to 2131, where the three
        // sponsor offers start.
        const std::size_t at = 1555u + 32u * i;
        fields.insert(fields.end(), {{at, T(Joined("PRODUCT", std::to_string(i + 1))), "productName"},
                                     {at + 21, I16(i + 1), "maxProfit"}, {at + 23, I16(i + 2), "maxLoss"},
                                     {at + 25, I16((i + 1) % 7), "popularityLevel"},
                                     {at + 27, B((i + 1) % 2), "inStock"},
                                     {at + 28, I32(-10000 * (i + 1)), "lastMonth"}});
    }
    fields.insert(fields.end(), {{2131, I16(3), "offer 1"}, {2133, I16(9), "offer 2"}, {2135, I16(14), "offer 3"}});
    for (int i = 0; i < 15; ++i) {
        // Sponsors are 37 bytes each, with 16-bit months at +31 and a 32-bit fee at +33. The 15 of
        // them end at 2692.
        const std::size_t at = 2137u + 37u * i;
        fields.insert(fields.end(), {{at, T(Joined("SPONSOR", std::to_string(i + 1))), "sponsor name"},
                                     {at + 31, I16(i + 1), "contractMonths"},
                                     {at + 33, I32(10000 * (i + 1)), "monthlyFee"}});
    }
    fields.insert(fields.end(), {
        {2692, I16(9), "currentSponsor"}, {2694, I16(6), "sponsorMonthsLeft"}, {2696, B(1), "sponsorOffersStale"},
        {2697, T("PROMOTER"), "promoterName"}, {2718, T("FACE MAN"), "faceCommentator"},
        {2739, T("HEEL MAN"), "heelCommentator"}, {2760, T("BOSS"), "commissioner"},
        {2781, T("HEEL"), "commissionerSide"}, {2786, I32(-1234567), "points"},
        {2790, T("HURT GUY"), "injuredName"}, {2811, I16(3), "injuryMonths"}, {2813, T("BROKEN ARM"), "injuryText"},
        {2834, T("AWAY GUY"), "onLeaveName"}, {2855, I16(2), "leaveMonths"}, {2857, T("HOLIDAY"), "leaveReason"},
        {2878, I16(7), "yearIndex"}, {2880, T("CHAMP ONE"), "primaryChampion"},
        {2901, T("CHAMP TWO"), "secondaryChampion"}, {2922, T("THE TEAM"), "tagTeamName"},
        {2947, T("TAG ONE"), "tagChampion1"}, {2968, T("TAG TWO"), "tagChampion2"},
        {2989, T("CHAMP THREE"), "tertiaryChampion"}, {3010, R48(7.75), "month"}, {3016, I16(40), "poolLast"},
        {3018, I16(15), "rosterEnd"}, {3020, I32(43000000), "money"}, {8882, T("TOP MAN"), "wrestlerOfTheYear"},
    });
    // Roster row i (1-based) sits at 3024 + 58 (i - 1). The 22 rows end at 4300, where the pool
    // rows start, and the 79 pool rows end at 8882, where wrestlerOfTheYear is placed.
    for (int i = 1; i <= 22; ++i) {
        for (const Field& f : RowFields(3024u + 58u * (i - 1), g->roster[i])) fields.push_back(f);
    }
    for (int i = 0; i < 79; ++i) {
        for (const Field& f : RowFields(4300u + 58u * i, g->pool[i])) fields.push_back(f);
    }
    ExpectFields(b, fields);

    // Decoding gives the same state back, so encoding it again gives the same bytes.
    auto back = std::make_unique<GameState>();
    DecodeSaveRecord(b, *back);
    EXPECT_EQ(EncodeSaveRecord(*back), b);
    // These Real48 values survive decoding exactly, so plain equality is used.
    EXPECT_EQ(back->month, 7.75);
    EXPECT_EQ(back->bestPpv.value, 3.5);
    EXPECT_EQ(back->pool[78].name, "ROW178");
}

// tvShow1 at 1508 and tvShow2 at 1524 leave 16 bytes: a length byte and 15 letters. A 20-letter
// name is cut to its first 15 on encoding and reads back that way.
TEST(SaveRecordLayout, TvShowsAreStoredWithFifteenLetters) {
    auto g = DistinctState();
    g->tvShow1 = "ABCDEFGHIJKLMNOPQRST";
    const SaveBytes b = EncodeSaveRecord(*g);
    ExpectFields(b, {{1508, T("ABCDEFGHIJKLMNO"), "tvShow1"}});
    auto back = std::make_unique<GameState>();
    DecodeSaveRecord(b, *back);
    EXPECT_EQ(back->tvShow1, "ABCDEFGHIJKLMNO");
}

TEST(SaveRecordLayout, CountsAndIndicesFromADamagedRecordAreBroughtIntoRange) {
    // Out-of-range values are planted over a valid record, and each expectation shows that field's
    // range. For example, prospectSlot 0 reads as 1, firstProspectSlot 11 as 10, an unknown
    // head-to-head state as 'N', and poolLast 200 as 78.
    SaveBytes b = EncodeSaveRecord(*DistinctState());
    auto put16 = [&b](std::size_t at, int v) { std::memcpy(&b[at], I16(v).data(), 2); };
    put16(42, 0);       // prospectSlot
    put16(44, 11);      // firstProspectSlot
    b[46] = 'X';        // headToHeadState
    put16(49, 99);      // unavailableVenues[1]
    put16(59, -5);      // venuePopularity[1]
    put16(1553, 7);     // advertCampaign
    put16(1555 + 25, 9);  // popularityLevel of product 1
    put16(2131, 16);    // sponsor offer
    put16(2692, -1);    // currentSponsor
    put16(2878, -3);    // yearIndex
    put16(3016, 200);   // poolLast
    put16(3018, 0);     // rosterEnd
    // A month of 1e9 reads back as 12.75, the highest quarter ValidMonth keeps.
    const Piece hugeMonth = R48(1e9);
    std::memcpy(&b[3010], hugeMonth.data(), 6);
    auto g = std::make_unique<GameState>();
    DecodeSaveRecord(b, *g);
    EXPECT_EQ(g->prospectSlot, 1);
    EXPECT_EQ(g->firstProspectSlot, 10);
    EXPECT_EQ(g->headToHeadState, 'N');
    EXPECT_EQ(g->unavailableVenues[1], 24);
    EXPECT_EQ(g->venuePopularity[1], 0);
    EXPECT_EQ(g->advertCampaign, 3);
    EXPECT_EQ(g->merchandise[1].popularityLevel, 6);
    EXPECT_EQ(g->sponsorOffers[0], 15);
    EXPECT_EQ(g->currentSponsor, 0);
    EXPECT_EQ(g->yearIndex, 0);
    EXPECT_EQ(g->poolLast, 78);
    EXPECT_EQ(g->rosterEnd, 1);
    EXPECT_EQ(g->month, 12.75);
}

// Values inside 1..12.75 on a quarter step are kept. 3.6 comes back as 3.5, anything below 1 or
// NaN as 1, and 13 as 12.75.
TEST(ValidMonth, KeepsQuartersAndMendsTheRest) {
    struct Case { double in, out; };
    const Case cases[] = {{1.0, 1.0}, {12.75, 12.75}, {3.5, 3.5}, {3.6, 3.5}, {0.0, 1.0},
                          {-7.0, 1.0}, {13.0, 12.75}, {std::nan(""), 1.0}};
    for (const Case& c : cases) EXPECT_EQ(ValidMonth(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace bn
