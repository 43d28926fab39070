#include "data/records.h"

#include <cmath>

#include "data/codec.h"

namespace bn {

namespace {

template <std::size_t N>
ByteWriter WriterFor(std::array<std::uint8_t, N>& b) { return ByteWriter{b.data(), N}; }
template <std::size_t N>
ByteReader ReaderFor(const std::array<std::uint8_t, N>& b) { return ByteReader{b.data(), N}; }

void PutRosterEntry(ByteWriter& w, const RosterEntry& e) {
    PutText(w, e.name);
    PutText(w, e.disposition);
    PutInt16(w, e.push);
    PutInt16(w, e.status);
    PutInt16(w, e.recordNumber);
    PutInt16(w, e.primaryTitles);
    PutInt16(w, e.secondaryTitles);
    PutInt16(w, e.tagTitles);
    PutInt16(w, e.tertiaryTitles);
    PutInt16(w, e.singlesWins);
    PutInt16(w, e.singlesDraws);
    PutInt16(w, e.singlesLosses);
    PutInt16(w, e.tagWins);
    PutInt16(w, e.tagDraws);
    PutInt16(w, e.tagLosses);
    PutInt16(w, e.yearPoints);
    PutInt16(w, e.morale);
    PutInt16(w, e.contractMonths);
}

void GetRosterEntry(ByteReader& r, RosterEntry& e) {
    GetText(r, e.name);
    GetText(r, e.disposition);
    // push, status and the record number select texts and file records.
    e.push = ClampTo<std::int16_t>(GetInt16(r), -2, 2);
    e.status = ClampTo<std::int16_t>(GetInt16(r), 0, 2);
    e.recordNumber = ClampTo<std::int16_t>(GetInt16(r), 0, kLastProspectRecord);
    e.primaryTitles = GetInt16(r);
    e.secondaryTitles = GetInt16(r);
    e.tagTitles = GetInt16(r);
    e.tertiaryTitles = GetInt16(r);
    e.singlesWins = GetInt16(r);
    e.singlesDraws = GetInt16(r);
    e.singlesLosses = GetInt16(r);
    e.tagWins = GetInt16(r);
    e.tagDraws = GetInt16(r);
    e.tagLosses = GetInt16(r);
    e.yearPoints = GetInt16(r);
    e.morale = GetInt16(r);
    e.contractMonths = GetInt16(r);
}

void PutBestOfYear(ByteWriter& w, const BestOfYear& b) {
    PutText(w, b.description);
    PutReal48(w, b.value);
    PutText(w, b.label);
}

void GetBestOfYear(ByteReader& r, BestOfYear& b) {
    GetText(r, b.description);
    b.value = GetReal48(r);
    GetText(r, b.label);
}

std::int16_t GetSkill(ByteReader& r) { return ClampTo<std::int16_t>(GetInt16(r), 0, 10); }

}  // namespace

double ValidMonth(double month) {
    if (!(month >= 1.0)) return 1.0;  // also NaN
    if (month > 12.75) return 12.75;
    return std::floor(month * 4.0) / 4.0;
}

WrestlerBytes EncodeWrestlerRecord(const WrestlerRecord& r) {
    WrestlerBytes b{};
    ByteWriter w = WriterFor(b);
    PutText(w, r.name);
    PutText(w, r.nickname);
    PutInt16(w, r.category);
    PutInt16(w, r.brawling);
    PutInt16(w, r.technical);
    PutInt16(w, r.speed);
    PutInt16(w, r.drawingPower);
    PutText(w, r.disposition);
    PutText(w, r.teamName);
    PutText(w, r.stableName);
    PutInt16(w, r.singlesRating);
    PutInt16(w, r.tagRating);
    PutText(w, r.primaryFinisher);
    PutByte(w, r.primaryFinisherTopRope);
    PutByte(w, r.primaryFinisherSubmission);
    PutText(w, r.secondaryFinisher);
    PutByte(w, r.secondaryFinisherSubmission);
    PutText(w, r.tagFinisher);
    PutByte(w, r.tagFinisherSubmission);
    PutInt32(w, r.wage);
    PutInt16(w, r.primaryTitles);
    PutInt16(w, r.secondaryTitles);
    PutInt16(w, r.tagTitles);
    PutInt16(w, r.tertiaryTitles);
    PutByte(w, r.tapsOut);
    PutText(w, r.managerName);
    PutByte(w, static_cast<std::uint8_t>(r.managerCategory));
    PutByte(w, r.managerInterferes);
    PutText(w, r.weapon);
    PutByte(w, r.takesBumps);
    PutByte(w, r.speaks);
    PutInt16(w, r.style);
    return b;
}

WrestlerRecord DecodeWrestlerRecord(const WrestlerBytes& b) {
    WrestlerRecord r;
    ByteReader in = ReaderFor(b);
    GetText(in, r.name);
    GetText(in, r.nickname);
    r.category = ClampTo<std::int16_t>(GetInt16(in), 0, 2);
    r.brawling = GetSkill(in);
    r.technical = GetSkill(in);
    r.speed = GetSkill(in);
    r.drawingPower = GetSkill(in);
    GetText(in, r.disposition);
    GetText(in, r.teamName);
    GetText(in, r.stableName);
    r.singlesRating = GetSkill(in);
    r.tagRating = GetSkill(in);
    GetText(in, r.primaryFinisher);
    r.primaryFinisherTopRope = GetByte(in);
    r.primaryFinisherSubmission = GetByte(in);
    GetText(in, r.secondaryFinisher);
    r.secondaryFinisherSubmission = GetByte(in);
    GetText(in, r.tagFinisher);
    r.tagFinisherSubmission = GetByte(in);
    r.wage = GetInt32(in);
    r.primaryTitles = GetInt16(in);
    r.secondaryTitles = GetInt16(in);
    r.tagTitles = GetInt16(in);
    r.tertiaryTitles = GetInt16(in);
    r.tapsOut = GetByte(in);
    GetText(in, r.managerName);
    r.managerCategory = static_cast<char>(GetByte(in));
    r.managerInterferes = GetByte(in);
    GetText(in, r.weapon);
    r.takesBumps = GetByte(in);
    r.speaks = GetByte(in);
    r.style = ClampTo<std::int16_t>(GetInt16(in), 1, 10);
    return r;
}

RosterEntryBytes EncodeRosterEntry(const RosterEntry& e) {
    RosterEntryBytes b{};
    ByteWriter w = WriterFor(b);
    PutRosterEntry(w, e);
    return b;
}

RosterEntry DecodeRosterEntry(const RosterEntryBytes& b) {
    RosterEntry e;
    ByteReader r = ReaderFor(b);
    GetRosterEntry(r, e);
    return e;
}

SizeFileBytes EncodeRosterSizes(const RosterSizes& s) {
    SizeFileBytes b{};
    ByteWriter w = WriterFor(b);
    for (std::int16_t c : s.counts) PutInt16(w, c);
    return b;
}

RosterSizes DecodeRosterSizes(const SizeFileBytes& b) {
    RosterSizes s;
    ByteReader r = ReaderFor(b);
    for (std::int16_t& c : s.counts) c = ClampTo(GetInt16(r), kMinRosterCount, kMaxRosterCount);
    return s;
}

ChampionsBytes EncodeChampionsRecord(const ChampionsRecord& c) {
    ChampionsBytes b{};
    ByteWriter w = WriterFor(b);
    PutText(w, c.primaryChampion);
    PutText(w, c.secondaryChampion);
    PutText(w, c.tagTeamName);
    PutText(w, c.tagChampion1);
    PutText(w, c.tagChampion2);
    PutText(w, c.tertiaryChampion);
    return b;
}

ChampionsRecord DecodeChampionsRecord(const ChampionsBytes& b) {
    ChampionsRecord c;
    ByteReader r = ReaderFor(b);
    GetText(r, c.primaryChampion);
    GetText(r, c.secondaryChampion);
    GetText(r, c.tagTeamName);
    GetText(r, c.tagChampion1);
    GetText(r, c.tagChampion2);
    GetText(r, c.tertiaryChampion);
    return c;
}

SaveBytes EncodeSaveRecord(const GameState& g) {
    SaveBytes b{};
    ByteWriter w = WriterFor(b);
    for (int i = kFirstProspectRecord; i <= kLastProspectRecord; ++i) PutText(w, g.prospectOwner[i]);
    PutInt16(w, g.prospectCountdown);
    PutInt16(w, g.prospectSlot);
    PutInt16(w, g.firstProspectSlot);
    PutByte(w, static_cast<std::uint8_t>(g.headToHeadState));
    PutInt16(w, g.headToHeadStreak);
    for (int i = 1; i <= 5; ++i) PutInt16(w, g.unavailableVenues[i]);
    for (int i = 1; i <= 24; ++i) PutInt16(w, g.venuePopularity[i]);
    PutBestOfYear(w, g.bestCard);
    PutBestOfYear(w, g.bestPpv);
    PutBestOfYear(w, g.bestTv);
    PutText(w, g.promotionName);
    PutText(w, g.cheatCode);
    for (int m = 1; m <= 12; ++m) {
        const MonthlyEvent& e = g.monthlyEvents[m];
        PutText(w, e.name);
        PutByte(w, e.hasBattleRoyal);
        PutByte(w, e.numbered);
        PutInt16(w, e.eventNumber);
        PutByte(w, e.hasYear);
    }
    for (const TitleName& t : g.titleNames) {
        PutText(w, t.fullName);
        PutText(w, t.shortName);
    }
    PutTextAs<15>(w, g.tvShow1);
    PutTextAs<15>(w, g.tvShow2);
    PutByte(w, g.glareReduction);
    PutText(w, g.promotionCode);
    PutText(w, g.initials);
    PutText(w, g.basedOn);
    PutInt16(w, g.advertCampaign);
    for (int i = 1; i <= 18; ++i) {
        const MerchandiseLine& m = g.merchandise[i];
        PutText(w, m.productName);
        PutInt16(w, m.maxProfit);
        PutInt16(w, m.maxLoss);
        PutInt16(w, m.popularityLevel);
        PutByte(w, m.inStock);
        PutInt32(w, m.lastMonth);
    }
    for (std::int16_t o : g.sponsorOffers) PutInt16(w, o);
    for (int i = 1; i <= 15; ++i) {
        const Sponsor& s = g.sponsors[i];
        PutText(w, s.name);
        PutInt16(w, s.contractMonths);
        PutInt32(w, s.monthlyFee);
    }
    PutInt16(w, g.currentSponsor);
    PutInt16(w, g.sponsorMonthsLeft);
    PutByte(w, g.sponsorOffersStale);
    PutText(w, g.promoterName);
    PutText(w, g.faceCommentator);
    PutText(w, g.heelCommentator);
    PutText(w, g.commissioner);
    PutText(w, g.commissionerSide);
    PutInt32(w, g.points);
    PutText(w, g.injuredName);
    PutInt16(w, g.injuryMonths);
    PutText(w, g.injuryText);
    PutText(w, g.onLeaveName);
    PutInt16(w, g.leaveMonths);
    PutText(w, g.leaveReason);
    PutInt16(w, g.yearIndex);
    PutText(w, g.primaryChampion);
    PutText(w, g.secondaryChampion);
    PutText(w, g.tagTeamName);
    PutText(w, g.tagChampion1);
    PutText(w, g.tagChampion2);
    PutText(w, g.tertiaryChampion);
    PutReal48(w, g.month);
    PutInt16(w, g.poolLast);
    PutInt16(w, g.rosterEnd);
    PutInt32(w, g.money);
    for (int i = 1; i <= kRosterRows; ++i) PutRosterEntry(w, g.roster[i]);
    for (int i = 0; i < kPoolRows; ++i) PutRosterEntry(w, g.pool[i]);
    PutText(w, g.wrestlerOfTheYear);
    return b;
}

void DecodeSaveRecord(const SaveBytes& b, GameState& g) {
    ByteReader r = ReaderFor(b);
    for (int i = kFirstProspectRecord; i <= kLastProspectRecord; ++i) GetText(r, g.prospectOwner[i]);
    g.prospectCountdown = GetInt16(r);
    // The prospect in training is record 68 + prospectSlot.
    g.prospectSlot = ClampTo<std::int16_t>(GetInt16(r), 1, 10);
    g.firstProspectSlot = ClampTo<std::int16_t>(GetInt16(r), 1, 10);
    g.headToHeadState = static_cast<char>(GetByte(r));
    if (g.headToHeadState != 'N' && g.headToHeadState != 'W' && g.headToHeadState != 'C') {
        g.headToHeadState = 'N';
    }
    g.headToHeadStreak = GetInt16(r);
    // 0 is kept: the state saved into the empty slots has drawn no venues yet.
    for (int i = 1; i <= 5; ++i) g.unavailableVenues[i] = ClampTo<std::int16_t>(GetInt16(r), 0, 24);
    for (int i = 1; i <= 24; ++i) g.venuePopularity[i] = ClampTo<std::int16_t>(GetInt16(r), 0, 420);
    GetBestOfYear(r, g.bestCard);
    GetBestOfYear(r, g.bestPpv);
    GetBestOfYear(r, g.bestTv);
    GetText(r, g.promotionName);
    GetText(r, g.cheatCode);
    for (int m = 1; m <= 12; ++m) {
        MonthlyEvent& e = g.monthlyEvents[m];
        GetText(r, e.name);
        e.hasBattleRoyal = GetByte(r);
        e.numbered = GetByte(r);
        e.eventNumber = GetInt16(r);
        e.hasYear = GetByte(r);
    }
    for (TitleName& t : g.titleNames) {
        GetText(r, t.fullName);
        GetText(r, t.shortName);
    }
    GetTextAs<15>(r, g.tvShow1);
    GetTextAs<15>(r, g.tvShow2);
    g.glareReduction = GetByte(r);
    GetText(r, g.promotionCode);
    GetText(r, g.initials);
    GetText(r, g.basedOn);
    g.advertCampaign = ClampTo<std::int16_t>(GetInt16(r), 0, 3);
    for (int i = 1; i <= 18; ++i) {
        MerchandiseLine& m = g.merchandise[i];
        GetText(r, m.productName);
        m.maxProfit = GetInt16(r);
        m.maxLoss = GetInt16(r);
        m.popularityLevel = ClampTo<std::int16_t>(GetInt16(r), 0, 6);  // selects a popularity word
        m.inStock = GetByte(r);
        m.lastMonth = GetInt32(r);
    }
    for (std::int16_t& o : g.sponsorOffers) o = ClampTo<std::int16_t>(GetInt16(r), 0, 15);
    for (int i = 1; i <= 15; ++i) {
        Sponsor& s = g.sponsors[i];
        GetText(r, s.name);
        s.contractMonths = GetInt16(r);
        s.monthlyFee = GetInt32(r);
    }
    g.currentSponsor = ClampTo<std::int16_t>(GetInt16(r), 0, 15);
    g.sponsorMonthsLeft = GetInt16(r);
    g.sponsorOffersStale = GetByte(r);
    GetText(r, g.promoterName);
    GetText(r, g.faceCommentator);
    GetText(r, g.heelCommentator);
    GetText(r, g.commissioner);
    GetText(r, g.commissionerSide);
    g.points = GetInt32(r);
    GetText(r, g.injuredName);
    g.injuryMonths = GetInt16(r);
    GetText(r, g.injuryText);
    GetText(r, g.onLeaveName);
    g.leaveMonths = GetInt16(r);
    GetText(r, g.leaveReason);
    // Years since 2000; the calendar year (yearIndex + 2000) must stay a 16-bit
    // number and history record numbers must not be negative.
    g.yearIndex = ClampTo<std::int16_t>(GetInt16(r), 0, 7999);
    GetText(r, g.primaryChampion);
    GetText(r, g.secondaryChampion);
    GetText(r, g.tagTeamName);
    GetText(r, g.tagChampion1);
    GetText(r, g.tagChampion2);
    GetText(r, g.tertiaryChampion);
    g.month = ValidMonth(GetReal48(r));
    g.poolLast = ClampTo<std::int16_t>(GetInt16(r), -1, kPoolRows - 1);
    g.rosterEnd = ClampTo<std::int16_t>(GetInt16(r), 1, kRosterRows + 1);
    g.money = GetInt32(r);
    for (int i = 1; i <= kRosterRows; ++i) GetRosterEntry(r, g.roster[i]);
    for (int i = 0; i < kPoolRows; ++i) GetRosterEntry(r, g.pool[i]);
    GetText(r, g.wrestlerOfTheYear);
}

ResultBytes EncodeResultRecord(const ResultRecord& rec) {
    ResultBytes b{};
    ByteWriter w = WriterFor(b);
    PutInt16(w, rec.year);
    PutInt16(w, rec.rateWhole);
    PutInt16(w, rec.rateTenths);
    for (const Text<255>& t : rec.texts) PutText(w, t);
    return b;
}

ResultRecord DecodeResultRecord(const ResultBytes& b) {
    ResultRecord rec;
    ByteReader r = ReaderFor(b);
    rec.year = GetInt16(r);
    rec.rateWhole = GetInt16(r);
    rec.rateTenths = GetInt16(r);
    for (Text<255>& t : rec.texts) GetText(r, t);
    return rec;
}

TitleBytes EncodeTitleRecord(const TitleRecord& t) {
    TitleBytes b{};
    ByteWriter w = WriterFor(b);
    for (const Text<255>& e : t.entries) PutText(w, e);
    return b;
}

TitleRecord DecodeTitleRecord(const TitleBytes& b) {
    TitleRecord t;
    ByteReader r = ReaderFor(b);
    for (Text<255>& e : t.entries) GetText(r, e);
    return t;
}

HighScoreBytes EncodeHighScore(const HighScoreEntry& e) {
    HighScoreBytes b{};
    ByteWriter w = WriterFor(b);
    PutText(w, e.name);
    PutInt32(w, e.score);
    return b;
}

HighScoreEntry DecodeHighScore(const HighScoreBytes& b) {
    HighScoreEntry e;
    ByteReader r = ReaderFor(b);
    GetText(r, e.name);
    e.score = GetInt32(r);
    return e;
}

}  // namespace bn
