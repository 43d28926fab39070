/*
 * Converts the game's fixed-size records to their file bytes and back: wrestler records, roster
 * entries, the size file, champions records, the save record, result and title histories and high
 * scores. Each layout template lists a record's fields once, in file order, and is run either with
 * a Put, which writes each field in turn through a ByteWriter, or with a Get, which reads them
 * back through a ByteReader and passes each bounded 16-bit field through ClampTo with the layout's
 * limits. Encode and Decode pair a layout with a fresh zeroed byte array or default record.
 * DecodeSaveRecord reads into an existing GameState and then repairs the head-to-head state and
 * the month.
 */
#include "data/records.h"

#include <cmath>
#include <limits>

#include "data/codec.h"

namespace bn {

namespace {

// Each record's layout is written once, as a function that lists its fields
// in file order: Layout(io, record). Writing runs it with a Put, which stores
// each field; reading runs it with a Get, which loads each field and keeps it
// within the limits the layout gives (values that select array elements,
// texts or file records).
constexpr std::int16_t kInt16Min = std::numeric_limits<std::int16_t>::min();
// The default bounds of Int16: a field given no limits is passed the whole 16-bit range.
constexpr std::int16_t kInt16Max = std::numeric_limits<std::int16_t>::max();

// Writes each field at the writer's position as the layout calls it. Its methods take the same
// arguments as Get's, so one layout compiles with either.
struct Put {
    ByteWriter w;
    template <std::size_t N>
    void Text(const bn::Text<N>& t) { PutText(w, t); }
    // A text kept wider in memory than its field (cut to the field).
    template <std::size_t M, std::size_t N>
    void TextAs(const bn::Text<N>& t) { PutTextAs<M>(w, t); }
    // The limits are accepted and ignored: writing stores the value as it stands in memory; only
    // reading passes it through the limits.
    void Int16(const std::int16_t& v, std::int16_t = kInt16Min, std::int16_t = kInt16Max) { PutInt16(w, v); }
    void Int32(const std::int32_t& v) { PutInt32(w, v); }
    void Byte(const std::uint8_t& v) { PutByte(w, v); }
    void Char(const char& v) { PutByte(w, static_cast<std::uint8_t>(v)); }
    void Real(const double& v) { PutReal48(w, v); }
};

// Reads each field at the reader's position in layout order into the record.
struct Get {
    ByteReader r;
    template <std::size_t N>
    void Text(bn::Text<N>& t) { GetText(r, t); }
    template <std::size_t M, std::size_t N>
    void TextAs(bn::Text<N>& t) { GetTextAs<M>(r, t); }
    void Int16(std::int16_t& v, std::int16_t lo = kInt16Min, std::int16_t hi = kInt16Max) {
        v = ClampTo(GetInt16(r), lo, hi);
    }
    // 32-bit values, bytes, characters and reals take no limits and are loaded as stored.
    void Int32(std::int32_t& v) { v = GetInt32(r); }
    void Byte(std::uint8_t& v) { v = GetByte(r); }
    void Char(char& v) { v = static_cast<char>(GetByte(r)); }
    // A real takes 6 bytes: the save record's month at 3010 is followed by poolLast at 3016.
    void Real(double& v) { v = GetReal48(r); }
};

// The writer and reader span the whole N-byte array, the record's full size.
template <std::size_t N>
Put PutInto(std::array<std::uint8_t, N>& b) { return Put{ByteWriter{b.data(), N}}; }
template <std::size_t N>
Get GetFrom(const std::array<std::uint8_t, N>& b) { return Get{ByteReader{b.data(), N}}; }

constexpr std::int16_t kSkillMin = 0, kSkillMax = 10;

// WrestlerRecord, 246 bytes.
template <class Io, class R>
void WrestlerLayout(Io& io, R& r) {
    io.Text(r.name);                          //   0
    io.Text(r.nickname);                      //  21
    io.Int16(r.category, 0, 2);               //  32
    io.Int16(r.brawling, kSkillMin, kSkillMax);
    io.Int16(r.technical, kSkillMin, kSkillMax);
    io.Int16(r.speed, kSkillMin, kSkillMax);
    io.Int16(r.drawingPower, kSkillMin, kSkillMax);
    io.Text(r.disposition);                   //  42
    io.Text(r.teamName);                      //  47
    io.Text(r.stableName);                    //  68
    io.Int16(r.singlesRating, kSkillMin, kSkillMax);  //  89
    io.Int16(r.tagRating, kSkillMin, kSkillMax);
    io.Text(r.primaryFinisher);               //  93
    // Two flags of 1 byte each take 124 and 125, so the secondary finisher starts at 126.
    io.Byte(r.primaryFinisherTopRope);        // 124
    io.Byte(r.primaryFinisherSubmission);
    io.Text(r.secondaryFinisher);             // 126
    io.Byte(r.secondaryFinisherSubmission);
    io.Text(r.tagFinisher);                   // 158
    io.Byte(r.tagFinisherSubmission);
    // wage takes 4 bytes (190..193), the four title counts 194..201, so tapsOut stands at 202.
    io.Int32(r.wage);                         // 190
    io.Int16(r.primaryTitles);                // 194
    io.Int16(r.secondaryTitles);
    io.Int16(r.tagTitles);
    io.Int16(r.tertiaryTitles);
    io.Byte(r.tapsOut);                       // 202
    io.Text(r.managerName);                   // 203
    io.Char(r.managerCategory);               // 224
    io.Byte(r.managerInterferes);
    io.Text(r.weapon);                        // 226
    io.Byte(r.takesBumps);                    // 242
    io.Byte(r.speaks);
    // The last field, 2 bytes at 244, ends the record at 246.
    io.Int16(r.style, 1, 10);                 // 244
}

// RosterEntry, 58 bytes. push, status and the record number select texts and
// file records.
template <class Io, class E>
void RosterEntryLayout(Io& io, E& e) {
    io.Text(e.name);
    io.Text(e.disposition);
    io.Int16(e.push, -2, 2);
    io.Int16(e.status, 0, 2);
    // A record number of the roster file, 0 up to the last prospect record.
    io.Int16(e.recordNumber, 0, kLastProspectRecord);
    io.Int16(e.primaryTitles);
    io.Int16(e.secondaryTitles);
    io.Int16(e.tagTitles);
    io.Int16(e.tertiaryTitles);
    io.Int16(e.singlesWins);
    io.Int16(e.singlesDraws);
    io.Int16(e.singlesLosses);
    io.Int16(e.tagWins);
    io.Int16(e.tagDraws);
    io.Int16(e.tagLosses);
    io.Int16(e.yearPoints);
    io.Int16(e.morale);
    io.Int16(e.contractMonths);
}

// BestOfYear, 293 bytes.
template <class Io, class B>
void BestOfYearLayout(Io& io, B& b) {
    // The value between the two texts is a 6-byte real.
    io.Text(b.description);
    io.Real(b.value);
    io.Text(b.label);
}

// The size file, 8 bytes: four counts.
template <class Io, class S>
void SizesLayout(Io& io, S& s) {
    // Four 16-bit counts, each held to kMinRosterCount..kMaxRosterCount on reading.
    for (auto& c : s.counts) io.Int16(c, kMinRosterCount, kMaxRosterCount);
}

// A champions record, 130 bytes.
template <class Io, class C>
void ChampionsLayout(Io& io, C& c) {
    // Six texts and no numbers: reading brings nothing into a range here apart from cutting the
    // texts.
    io.Text(c.primaryChampion);
    io.Text(c.secondaryChampion);
    io.Text(c.tagTeamName);
    io.Text(c.tagChampion1);
    io.Text(c.tagChampion2);
    io.Text(c.tertiaryChampion);
}

// The save record, 8903 bytes (offsets on the right).
template <class Io, class G>
void SaveLayout(Io& io, G& g) {
    // Indexed by prospect record number: ten texts in 40 bytes, 4 bytes each.
    for (int i = kFirstProspectRecord; i <= kLastProspectRecord; ++i) io.Text(g.prospectOwner[i]);  // 0
    io.Int16(g.prospectCountdown);                          //   40
    // The prospect in training is record 68 + prospectSlot.
    io.Int16(g.prospectSlot, 1, 10);                        //   42
    io.Int16(g.firstProspectSlot, 1, 10);                   //   44
    // Any character may be read; DecodeSaveRecord replaces anything but 'N', 'W' or 'C'
    // afterwards.
    io.Char(g.headToHeadState);                             //   46
    io.Int16(g.headToHeadStreak);                           //   47
    // 0 is kept: the state saved into the empty slots has drawn no venues yet.
    for (int i = 1; i <= 5; ++i) io.Int16(g.unavailableVenues[i], 0, 24);    // 49
    for (int i = 1; i <= 24; ++i) io.Int16(g.venuePopularity[i], 0, 420);    // 59
    BestOfYearLayout(io, g.bestCard);                       //  107
    BestOfYearLayout(io, g.bestPpv);                        //  400
    BestOfYearLayout(io, g.bestTv);                         //  693
    io.Text(g.promotionName);                               //  986
    io.Text(g.cheatCode);                                   // 1022
    // Months 1..12 of 26 bytes each (1048..1359): a 21-byte name, three flag bytes and a 16-bit
    // number.
    for (int m = 1; m <= 12; ++m) {                         // 1048
        auto& e = g.monthlyEvents[m];
        io.Text(e.name);
        io.Byte(e.hasBattleRoyal);
        io.Byte(e.numbered);
        io.Int16(e.eventNumber);
        io.Byte(e.hasYear);
    }
    for (auto& t : g.titleNames) {                          // 1360
        io.Text(t.fullName);
        io.Text(t.shortName);
    }
    // The `template` keyword is needed because Io is a template parameter and TextAs is called
    // with an explicit argument; the field holds 15 characters plus its length byte (1508..1523).
    io.template TextAs<15>(g.tvShow1);                      // 1508
    io.template TextAs<15>(g.tvShow2);                      // 1524
    io.Byte(g.glareReduction);                              // 1540
    io.Text(g.promotionCode);                               // 1541
    io.Text(g.initials);                                    // 1545
    io.Text(g.basedOn);                                     // 1549
    io.Int16(g.advertCampaign, 0, 3);                       // 1553
    // 18 products of 32 bytes each, 1555..2130.
    for (int i = 1; i <= 18; ++i) {                         // 1555
        auto& m = g.merchandise[i];
        io.Text(m.productName);
        io.Int16(m.maxProfit);
        io.Int16(m.maxLoss);
        io.Int16(m.popularityLevel, 0, 6);  // selects a popularity word
        io.Byte(m.inStock);
        io.Int32(m.lastMonth);
    }
    // Three offers (2131..2136), each 0..15: a number that can select one of sponsors[1..15].
    for (auto& o : g.sponsorOffers) io.Int16(o, 0, 15);     // 2131
    for (int i = 1; i <= 15; ++i) {                         // 2137
        auto& sponsor = g.sponsors[i];
        io.Text(sponsor.name);
        io.Int16(sponsor.contractMonths);
        io.Int32(sponsor.monthlyFee);
    }
    // Held to the same 0..15 as the offers.
    io.Int16(g.currentSponsor, 0, 15);                      // 2692
    io.Int16(g.sponsorMonthsLeft);                          // 2694
    io.Byte(g.sponsorOffersStale);                          // 2696
    io.Text(g.promoterName);                                // 2697
    io.Text(g.faceCommentator);                             // 2718
    io.Text(g.heelCommentator);                             // 2739
    io.Text(g.commissioner);                                // 2760
    io.Text(g.commissionerSide);                            // 2781
    io.Int32(g.points);                                     // 2786
    io.Text(g.injuredName);                                 // 2790
    io.Int16(g.injuryMonths);                               // 2811
    io.Text(g.injuryText);                                  // 2813
    io.Text(g.onLeaveName);                                 // 2834
    io.Int16(g.leaveMonths);                                // 2855
    io.Text(g.leaveReason);                                 // 2857
    // Years since 2000; the calendar year (yearIndex + 2000) must stay a 16-bit
    // number and history record numbers must not be negative.
    io.Int16(g.yearIndex, 0, 7999);                         // 2878
    io.Text(g.primaryChampion);                             // 2880
    io.Text(g.secondaryChampion);                           // 2901
    io.Text(g.tagTeamName);                                 // 2922
    io.Text(g.tagChampion1);                                // 2947
    io.Text(g.tagChampion2);                                // 2968
    io.Text(g.tertiaryChampion);                            // 2989
    // Read as stored here; DecodeSaveRecord brings it onto a quarter within 1..12.75 afterwards.
    io.Real(g.month);                                       // 3010
    io.Int16(g.poolLast, -1, kPoolRows - 1);                // 3016
    io.Int16(g.rosterEnd, 1, kRosterRows + 1);              // 3018
    io.Int32(g.money);                                      // 3020
    // The roster is 1-based, the pool 0-based, 58 bytes an entry: 3024..4299 holds 1276 / 58 = 22
    // roster rows and 4300..8881 holds 79 pool rows; the final 21-byte text ends the record at
    // 8903.
    for (int i = 1; i <= kRosterRows; ++i) RosterEntryLayout(io, g.roster[i]);  // 3024
    for (int i = 0; i < kPoolRows; ++i) RosterEntryLayout(io, g.pool[i]);       // 4300
    io.Text(g.wrestlerOfTheYear);                           // 8882
}

// A result-history record, 2054 bytes.
template <class Io, class R>
void ResultLayout(Io& io, R& rec) {
    // Three 16-bit numbers, then 2048 bytes of texts.
    io.Int16(rec.year);
    io.Int16(rec.rateWhole);
    io.Int16(rec.rateTenths);
    for (auto& t : rec.texts) io.Text(t);
}

// A title-history record, 2560 bytes.
template <class Io, class T>
void TitleLayout(Io& io, T& t) {
    for (auto& e : t.entries) io.Text(e);
}

// A high-score record, 30 bytes.
template <class Io, class E>
void HighScoreLayout(Io& io, E& e) {
    // A 26-byte name and a 32-bit score make its 30 bytes.
    io.Text(e.name);
    io.Int32(e.score);
}

// Encodes a record of type T into its byte array with the given layout.
template <class Bytes, class T, class Layout>
Bytes Encode(const T& value, Layout layout) {
    Bytes b{};
    Put put = PutInto(b);
    layout(put, value);
    return b;
}

template <class T, class Bytes, class Layout>
T Decode(const Bytes& b, Layout layout) {
    T value{};
    Get get = GetFrom(b);
    layout(get, value);
    return value;
}

}  // namespace

// Rounds down to a quarter within 1..12.75: 3.6 gives floor(14.4) / 4 = 3.5; 0.5 or NaN gives 1.0,
// and 13 gives 12.75.
double ValidMonth(double month) {
    if (!(month >= 1.0)) return 1.0;  // also NaN
    if (month > 12.75) return 12.75;
    return std::floor(month * 4.0) / 4.0;
}

WrestlerBytes EncodeWrestlerRecord(const WrestlerRecord& r) {
    // Each public pair below wraps one layout for Encode and Decode.
    return Encode<WrestlerBytes>(r, [](auto& io, auto& v) { WrestlerLayout(io, v); });
}
WrestlerRecord DecodeWrestlerRecord(const WrestlerBytes& b) {
    return Decode<WrestlerRecord>(b, [](auto& io, auto& v) { WrestlerLayout(io, v); });
}

RosterEntryBytes EncodeRosterEntry(const RosterEntry& e) {
    return Encode<RosterEntryBytes>(e, [](auto& io, auto& v) { RosterEntryLayout(io, v); });
}
RosterEntry DecodeRosterEntry(const RosterEntryBytes& b) {
    return Decode<RosterEntry>(b, [](auto& io, auto& v) { RosterEntryLayout(io, v); });
}

SizeFileBytes EncodeRosterSizes(const RosterSizes& s) {
    return Encode<SizeFileBytes>(s, [](auto& io, auto& v) { SizesLayout(io, v); });
}
RosterSizes DecodeRosterSizes(const SizeFileBytes& b) {
    return Decode<RosterSizes>(b, [](auto& io, auto& v) { SizesLayout(io, v); });
}

ChampionsBytes EncodeChampionsRecord(const ChampionsRecord& c) {
    return Encode<ChampionsBytes>(c, [](auto& io, auto& v) { ChampionsLayout(io, v); });
}
ChampionsRecord DecodeChampionsRecord(const ChampionsBytes& b) {
    return Decode<ChampionsRecord>(b, [](auto& io, auto& v) { ChampionsLayout(io, v); });
}

SaveBytes EncodeSaveRecord(const GameState& g) {
    return Encode<SaveBytes>(g, [](auto& io, auto& v) { SaveLayout(io, v); });
}

// Reads into the state it is given instead of returning one, so members of GameState that the
// layout does not list keep their values.
void DecodeSaveRecord(const SaveBytes& b, GameState& g) {
    Get get = GetFrom(b);
    SaveLayout(get, g);
    // The only valid states are 'N', 'W' and 'C'; any other character read from the file becomes
    // 'N'.
    if (g.headToHeadState != 'N' && g.headToHeadState != 'W' && g.headToHeadState != 'C') {
        g.headToHeadState = 'N';
    }
    g.month = ValidMonth(g.month);
}

ResultBytes EncodeResultRecord(const ResultRecord& r) {
    return Encode<ResultBytes>(r, [](auto& io, auto& v) { ResultLayout(io, v); });
}
ResultRecord DecodeResultRecord(const ResultBytes& b) {
    return Decode<ResultRecord>(b, [](auto& io, auto& v) { ResultLayout(io, v); });
}

TitleBytes EncodeTitleRecord(const TitleRecord& t) {
    return Encode<TitleBytes>(t, [](auto& io, auto& v) { TitleLayout(io, v); });
}
TitleRecord DecodeTitleRecord(const TitleBytes& b) {
    return Decode<TitleRecord>(b, [](auto& io, auto& v) { TitleLayout(io, v); });
}

HighScoreBytes EncodeHighScore(const HighScoreEntry& e) {
    return Encode<HighScoreBytes>(e, [](auto& io, auto& v) { HighScoreLayout(io, v); });
}
HighScoreEntry DecodeHighScore(const HighScoreBytes& b) {
    return Decode<HighScoreEntry>(b, [](auto& io, auto& v) { HighScoreLayout(io, v); });
}

}  // namespace bn
