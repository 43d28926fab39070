/*
 * Keeps one ledger, reachable only through this file's functions, of where the promotion's money
 * went. BookMoneyChange adds each change to the open sums by cause. CloseLedgerEvent turns those
 * sums into a record of the event just run and clears them. OpenLedgerYear clears the year's
 * events and carries the closing money forward. Calendar positions are stored as quarters, month
 * times 4. One field layout, run with a writer or a reader, defines the fixed-size file.
 * LoadLedgerFile keeps a file only if its figures add up to the current money and month.
 */
#include "data/money_ledger.h"

#include <algorithm>
#include <cmath>

#include "data/codec.h"
#include "data/game_state.h"

namespace bn {

namespace {

MoneyLedger ledger;

constexpr std::int16_t kFirstQuarter = 4;   // 1.0, the January pay-per-view
constexpr std::int16_t kLastQuarter = 51;   // 12.75, December's last TV show
constexpr std::int16_t kMaxYearIndex = 32767;

std::int64_t Limited(std::int64_t v) { return std::clamp(v, -kLedgerAmountLimit, kLedgerAmountLimit); }

// Every stored sum stays within plus or minus kLedgerAmountLimit, because both the incoming amount
// and the new total are clamped.
void Add(MoneySums& to, MoneyCause cause, std::int64_t amount) {
    std::int64_t& sum = to[static_cast<std::size_t>(cause)];
    sum = Limited(sum + Limited(amount));
}

void AddAll(MoneySums& to, const MoneySums& from) {
    for (int c = 0; c < kMoneyCauses; ++c) Add(to, static_cast<MoneyCause>(c), from[static_cast<std::size_t>(c)]);
}

// A calendar position held as whole quarters, within the calendar's range.
std::int16_t QuarterOf(double month) {
    // The negated test also sends NaN to the first quarter. For example, 3.5 gives 14, 12.9 gives
    // 51, and 0.5 gives 4.
    if (!(month >= 1.0)) return kFirstQuarter;
    if (month >= 12.75) return kLastQuarter;
    return static_cast<std::int16_t>(std::floor(month * 4.0));
}

std::int16_t YearIndexNow() { return static_cast<std::int16_t>(std::clamp<int>(game.yearIndex, 0, kMaxYearIndex)); }

// --- The file's layout: each record's fields in file order, run with a Put
// to write and a Get to read (which brings each value into its range).

struct Put {
    ByteWriter w;
    // The unused range arguments match Get::Int16, so one layout template compiles for both Put
    // and Get.
    void Int16(const std::int16_t& v, std::int16_t = 0, std::int16_t = 0) { PutInt16(w, v); }
    void Int32(const std::int32_t& v) { PutInt32(w, v); }
    void Flag(const std::uint8_t& v) { PutByte(w, v); }
    template <std::size_t N>
    void Text(const bn::Text<N>& t) { PutText(w, t); }
    void Sums(const MoneySums& s) {
        for (std::int64_t v : s) PutInt64(w, v);
    }
};

struct Get {
    ByteReader r;
    // Reading clamps each value into the range the layout gives, so a damaged file still yields
    // quarters, years and counts within range.
    void Int16(std::int16_t& v, std::int16_t lo, std::int16_t hi) { v = ClampTo(GetInt16(r), lo, hi); }
    void Int32(std::int32_t& v) { v = GetInt32(r); }
    void Flag(std::uint8_t& v) { v = GetByte(r) != 0 ? 1 : 0; }
    template <std::size_t N>
    void Text(bn::Text<N>& t) { GetText(r, t); }
    void Sums(MoneySums& s) {
        for (std::int64_t& v : s) v = Limited(GetInt64(r));
    }
};

template <class Io, class E>
void EventLayout(Io& io, E& e) {
    io.Int16(e.quarter, kFirstQuarter, kLastQuarter);   //  0
    io.Int16(e.yearIndex, 0, kMaxYearIndex);            //  2
    io.Flag(e.payPerView);                              //  4
    io.Text(e.name);                                    //  5
    io.Text(e.rating);                                  // 46
    io.Int16(e.cardScore, -32768, 32767);               // 72
    io.Int32(e.moneyAfter);                             // 74
    io.Sums(e.sums);                                    // 78
}

template <class Io, class L>
void LedgerLayout(Io& io, L& l) {
    io.Int16(l.yearIndex, 0, kMaxYearIndex);            //   0
    io.Int32(l.opening);                                //   2
    io.Int16(l.openQuarter, kFirstQuarter, kLastQuarter);  // 6
    io.Int16(l.openYearIndex, 0, kMaxYearIndex);        //   8
    io.Int16(l.eventCount, 0, kLedgerEvents);           //  10
    io.Flag(l.hasLastEvent);                            //  12
    io.Sums(l.open);                                    //  13
    EventLayout(io, l.lastEvent);                       // 149
    for (auto& e : l.events) EventLayout(io, e);        // 363, 577, ...
}

}  // namespace

std::string_view CauseLabel(MoneyCause cause) {
    static constexpr std::string_view kLabels[kMoneyCauses] = {
        "PPV BUYS", "TV INCOME",   "WAGES",       "PPV OVERHEAD", "PRODUCTION",   "ARENA",
        "SECURITY", "TAXES",       "MERCHANDISE", "SPONSOR FEE",  "ADVERTISING",  "CAMPAIGNS",
        "SIGNING FEES", "BUY-OUTS", "NEW JOB",    "CHEATS",       "ADJUSTMENT",
    };
    const auto i = static_cast<std::size_t>(cause);
    return i < std::size(kLabels) ? kLabels[i] : std::string_view{};
}

std::int64_t SumOf(const MoneySums& sums, MoneyCause cause) { return sums[static_cast<std::size_t>(cause)]; }

std::int64_t Total(const MoneySums& sums) {
    std::int64_t total = 0;
    for (std::int64_t v : sums) total += v;
    return total;
}

double EventMonthValue(const LedgerEvent& e) { return e.quarter / 4.0; }
int EventMonth(const LedgerEvent& e) { return e.quarter / 4; }
int EventCalendarYear(const LedgerEvent& e) { return e.yearIndex + 2000; }

const MoneyLedger& Ledger() { return ledger; }

std::span<const LedgerEvent> YearEvents(const MoneyLedger& l) {
    // Clamping the count keeps a bad eventCount from reaching past the events array.
    return {l.events.data(), static_cast<std::size_t>(std::clamp<int>(l.eventCount, 0, kLedgerEvents))};
}

const LedgerEvent* LastEvent(const MoneyLedger& l) { return l.hasLastEvent == 1 ? &l.lastEvent : nullptr; }

MoneySums MonthSoFar(const MoneyLedger& l) {
    MoneySums sums = l.open;
    for (const LedgerEvent& e : YearEvents(l)) {
        // Only events in the same year and month as the open period count: with openQuarter 14
        // (month 3), events with quarters 12 to 15 are added.
        if (e.yearIndex == l.openYearIndex && e.quarter / 4 == l.openQuarter / 4) AddAll(sums, e.sums);
    }
    return sums;
}

MoneySums YearSoFar(const MoneyLedger& l) {
    MoneySums sums = l.open;
    for (const LedgerEvent& e : YearEvents(l)) AddAll(sums, e.sums);
    return sums;
}

std::int64_t LedgerMoney(const MoneyLedger& l) {
    // The opening money plus every change booked since: the year's events and the sums still open.
    std::int64_t money = l.opening + Total(l.open);
    for (const LedgerEvent& e : YearEvents(l)) money += Total(e.sums);
    return money;
}

void BookMoneyChange(std::span<const MoneyPart> parts, std::int64_t moved) {
    std::int64_t booked = 0;
    for (const MoneyPart& p : parts) {
        Add(ledger.open, p.cause, p.amount);
        booked += p.amount;
    }
    // Whatever the parts do not account for is booked as Adjustment, so the ledger still adds up.
    // For example, parts of 100 and -30 with moved 75 book 5 there.
    if (moved != booked) Add(ledger.open, MoneyCause::Adjustment, moved - booked);
}

void CloseLedgerEvent() {
    LedgerEvent e;
    // The calendar has already moved on to the next event; the one that has
    // just run stood a quarter before (December's last TV show when it wrapped).
    e.quarter = game.month == 1.0 ? kLastQuarter : QuarterOf(game.month - 0.25);
    e.yearIndex = YearIndexNow();
    e.payPerView = game.eventKind == 1 ? 1 : 0;
    e.name = game.eventName;
    e.rating = game.cardRatingWord;
    e.cardScore = game.cardScore;
    e.moneyAfter = game.money;
    // The event takes all money booked since the last close; the open sums are cleared once it is
    // stored.
    e.sums = ledger.open;

    if (ledger.eventCount >= kLedgerEvents) {
        // A year holds 48 events; should the books ever miss a change of
        // year, the oldest event goes into the opening so that they still add up.
        ledger.opening = ledger.events[0].moneyAfter;
        std::copy(ledger.events.begin() + 1, ledger.events.end(), ledger.events.begin());
        ledger.eventCount = kLedgerEvents - 1;
    }
    // The event is kept twice, in the year's list and as lastEvent, and LedgerBelongsTo requires
    // the two copies to match.
    ledger.events[static_cast<std::size_t>(ledger.eventCount)] = e;
    ++ledger.eventCount;
    ledger.lastEvent = e;
    ledger.hasLastEvent = 1;

    ledger.open = {};
    ledger.openQuarter = QuarterOf(game.month);
    // After the year's last event the next one lies in the year the review opens.
    ledger.openYearIndex = static_cast<std::int16_t>(std::min<int>(YearIndexNow() + (game.yearEndDue == 1 ? 1 : 0), kMaxYearIndex));
}

void OpenLedgerYear() {
    const auto events = YearEvents(ledger);
    // The year's closing money becomes the new opening; with no events, the opening is kept. The
    // open sums and openQuarter are not cleared, so changes booked since the last event carry into
    // the new year.
    if (!events.empty()) ledger.opening = events.back().moneyAfter;
    ledger.events = {};
    ledger.eventCount = 0;
    ledger.yearIndex = YearIndexNow();
    ledger.openYearIndex = ledger.yearIndex;
}

void ResetLedger() {
    // Rebuilds the ledger from its defaults around the current money and calendar position.
    ledger = MoneyLedger{};
    ledger.yearIndex = YearIndexNow();
    ledger.opening = game.money;
    ledger.openQuarter = QuarterOf(game.month);
    ledger.openYearIndex = ledger.yearIndex;
}

std::string SlotLedgerFile(int slot) {
    // Slots 0 to 3 give GAMEA.LED to GAMED.LED; any other slot gives an empty name.
    if (slot < 0 || slot > 3) return {};
    return std::string("GAME") + static_cast<char>('A' + slot) + ".LED";
}

Bytes EncodeLedger(const MoneyLedger& l) {
    Bytes bytes(kLedgerFileSize, 0);
    Put put{ByteWriter{bytes.data(), bytes.size()}};
    // The year's events only: the records after them are left zero.
    MoneyLedger copy = l;
    // Records past eventCount, and lastEvent when there is none, are zeroed in the copy, so the
    // bytes depend only on what the ledger shows.
    for (std::size_t i = YearEvents(l).size(); i < copy.events.size(); ++i) copy.events[i] = LedgerEvent{};
    if (copy.hasLastEvent != 1) copy.lastEvent = LedgerEvent{};
    LedgerLayout(put, copy);
    return bytes;
}

bool DecodeLedger(const Bytes& bytes, MoneyLedger& out) {
    // Only a file of exactly kLedgerFileSize bytes is read. Decoding goes into a local, so out is
    // left unchanged on failure.
    if (bytes.size() != kLedgerFileSize) return false;
    MoneyLedger l;
    Get get{ByteReader{bytes.data(), bytes.size()}};
    LedgerLayout(get, l);
    for (std::size_t i = YearEvents(l).size(); i < l.events.size(); ++i) l.events[i] = LedgerEvent{};
    if (l.hasLastEvent != 1) l.lastEvent = LedgerEvent{};
    out = l;
    return true;
}

bool LedgerBelongsTo(const MoneyLedger& l, std::int32_t money, double month) {
    const auto events = YearEvents(l);
    // The newest event of the year must equal lastEvent. With no events, any last event must have
    // closed at the opening money, as it does right after OpenLedgerYear.
    if (!events.empty() && (l.hasLastEvent != 1 || !(l.lastEvent == events.back()))) return false;
    if (events.empty() && l.hasLastEvent == 1 && l.lastEvent.moneyAfter != l.opening) return false;
    std::int64_t after = l.opening;
    // Each event's moneyAfter must follow from the running total. For example, opening 1000 with
    // event sums of 200 and -50 needs moneyAfter 1200, then 1150; open sums of 30 then need money
    // 1180.
    for (const LedgerEvent& e : YearEvents(l)) {
        after += Total(e.sums);
        if (after != e.moneyAfter) return false;
    }
    return after + Total(l.open) == money && l.openQuarter == QuarterOf(month);
}

// Pairs a file name with the ledger's encoded bytes for a caller to write.
FileContent LedgerFileContent(std::string_view fileName) { return {std::string(fileName), EncodeLedger(ledger)}; }

void LoadLedgerFile(std::string_view fileName) {
    MoneyLedger read;
    // A missing, wrongly sized or inconsistent file is ignored, and the ledger is rebuilt from the
    // current money and month.
    if (FileExists(fileName) && DecodeLedger(ReadWholeFile(fileName), read) &&
        LedgerBelongsTo(read, game.money, game.month)) {
        ledger = read;
        return;
    }
    ResetLedger();
}

}  // namespace bn
