// The money ledger: every change of `money` booked with its cause, kept beside
// the game state so that a player can see where the money went (the companion
// panel reads it; nothing of the game's own screens does).
//
// The books
//   The ledger holds the books of one calendar year: the money they opened
//   with, the events of the year closed so far (48 at most, oldest first) and
//   the open period, the changes since the last event closed. An event's own
//   period runs from the close of the event before it to its own close:
//   purchases made at the main screen before it, the sponsor's fee at its
//   start, its income, wages and overheads, the month's merchandise and the
//   news' charges all belong to it. The books always add up to the money, to
//   the dollar:
//       opening + the sums of the year's events + the open period = money,
//   and each event's money after it is the money after the one before plus
//   its own sums.
//
// How money moves (game_state.h)
//   Every change of money goes through AddToMoney or SetMoney with a cause
//   and is booked in the open period at once. A change made of several
//   causes (an event's profit is its income less its wages and overheads) is
//   made in one step, as the game makes it, and booked by its parts. When the
//   limits of the 32-bit money cut a change short, what the cut took off is
//   booked under ADJUSTMENT, so that the books hold what money really moved.
//
// When the books change
//   - The event driver closes each event right after its final statistics
//     (the news and a rival's offer included): the open period becomes the
//     year's next event, with its date, kind, name, card rating and the
//     money after it, and a new open period starts for the next event.
//   - The year-end review, as it ends, opens the books of the new year: the
//     old year's events are dropped, the opening becomes the money after the
//     last of them, and the open period (a job taken at the review) is
//     carried into the new year. The last event stays known until the next
//     one closes.
//   - A new game (StartPromotion for January 2000) starts empty books from
//     the opening balance, so do the tests' ResetLedger.
//   - A change of job mid-game keeps the books going: the new company's
//     opening balance replaces the old money and is booked as NEW JOB.
//   - Loading a slot reads its ledger file. A slot without one (a save from
//     before the ledger), or with one that does not belong to the loaded game
//     (a file of another size, books that do not add up to the loaded money,
//     an open period that does not stand at the loaded calendar position),
//     starts empty books from the loaded money. Neither is an error.
//
// The file
//   One ledger file per save slot beside the slot's files ("GAMEA.LED" ..
//   "GAMED.LED"), written in the same journaled replacement as the slot's
//   record and histories and read back with the slot. It is not one of the
//   game's data files: the start-up check neither lists nor rebuilds it.
//   Layout, little-endian, fixed size (kLedgerFileSize bytes):
//     header, 149 bytes:
//        0 int16  yearIndex of the books (calendar year - 2000), 0..32767
//        2 int32  opening money
//        6 int16  open period's calendar position in quarters (4 x month), 4..51
//        8 int16  open period's yearIndex, 0..32767
//       10 int16  events of the year, 0..48
//       12 byte   1 when a last event is known, else 0
//       13 sums   the open period (below)
//     then 49 event records of 214 bytes: the last event, then the year's
//     events 1..48 (the records past the count, and the last event's when
//     none is known, are zero):
//        0 int16  calendar position in quarters (4 x the event's month value), 4..51
//        2 int16  yearIndex, 0..32767
//        4 byte   1 pay-per-view, 0 TV show
//        5 text40 event name (length byte + 40)
//       46 text25 card rating word (length byte + 25)
//       72 int16  card score
//       74 int32  money after the event
//       78 sums
//     sums: one int64 per cause in the order of MoneyCause (17 x 8 bytes),
//     each within +-kLedgerAmountLimit.
//   Reading brings every value into its range and cuts every text to its
//   field; it never reads outside the file's bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/files.h"
#include "data/text.h"

namespace bn {

// Why money moved. The order is the order of the sums in the ledger file.
enum class MoneyCause : std::uint8_t {
    PpvBuys,       // a pay-per-view's income
    TvIncome,      // a TV show's income
    Wages,         // the roster's pay for an event
    PpvOverhead,   // a pay-per-view's event overhead
    Production,    // a TV show's production overhead
    Arena,         // hiring the arena (the news)
    Security,      // security for the show (the news)
    Taxes,         // the yearly taxes and legal fees (the news)
    Merchandise,   // the monthly merchandise results
    SponsorFee,    // the sponsor's monthly fee
    Advertising,   // a merchandise advertising campaign
    Campaigns,     // a promotional campaign at a venue
    SigningFees,   // the fee a reluctant wrestler signs for
    BuyOuts,       // the rest of a released or replaced wrestler's contract
    NewJob,        // a change of job: the new company's opening balance
    Cheats,        // the big-money cheat
    Adjustment,    // what the 32-bit limits of money cut off a change
};
constexpr int kMoneyCauses = 17;

// The money of one period by cause, in dollars, indexed by MoneyCause.
using MoneySums = std::array<std::int64_t, kMoneyCauses>;

// A cause's short label, upper case, at most 12 characters: "PPV BUYS",
// "TV INCOME", "WAGES", "PPV OVERHEAD", "PRODUCTION", "ARENA", "SECURITY",
// "TAXES", "MERCHANDISE", "SPONSOR FEE", "ADVERTISING", "CAMPAIGNS",
// "SIGNING FEES", "BUY-OUTS", "NEW JOB", "CHEATS", "ADJUSTMENT".
std::string_view CauseLabel(MoneyCause cause);
constexpr std::size_t kCauseLabelWidth = 12;

// One cause's sum; the sum of all causes.
std::int64_t SumOf(const MoneySums& sums, MoneyCause cause);
std::int64_t Total(const MoneySums& sums);

// One event of the books.
struct LedgerEvent {
    std::int16_t quarter = 0;       // its calendar position x 4: 4 the January PPV, 5..7 its TV shows, .. 51
    std::int16_t yearIndex = 0;     // its year - 2000
    std::uint8_t payPerView = 0;    // 1 pay-per-view, 0 TV show
    Text<40> name;                  // the event's name as its screens showed it
    Text<25> rating;                // the card rating word of its final statistics ("GOOD", ..)
    std::int16_t cardScore = 0;     // the card score behind that word
    std::int32_t moneyAfter = 0;    // money when it closed
    MoneySums sums{};               // its period's changes by cause
    bool operator==(const LedgerEvent&) const = default;
};

// The event's calendar position as the game's `month` value (1.0 .. 12.75),
// its calendar month 1..12 (the whole part: a TV show at 1.75 is January's
// third) and its calendar year. The game's screens name an event's date as
// MonthName(EventMonthValue(e)) followed by EventCalendarYear(e).
double EventMonthValue(const LedgerEvent& e);
int EventMonth(const LedgerEvent& e);
int EventCalendarYear(const LedgerEvent& e);

constexpr int kLedgerEvents = 48;
// Any one sum the ledger keeps stays within this many dollars (far beyond
// anything a game can book), so that no total of them can overflow.
constexpr std::int64_t kLedgerAmountLimit = std::int64_t{1} << 47;

struct MoneyLedger {
    std::int16_t yearIndex = 0;         // the year the books are for, - 2000
    std::int32_t opening = 0;           // money when they opened
    std::int16_t openQuarter = 4;       // the calendar position of the event the open period leads to
    std::int16_t openYearIndex = 0;     // and its year - 2000
    MoneySums open{};                   // the open period
    std::int16_t eventCount = 0;        // events[0 .. eventCount-1] are the year's, oldest first
    std::array<LedgerEvent, kLedgerEvents> events{};
    std::uint8_t hasLastEvent = 0;      // 1 when lastEvent holds the last event closed
    LedgerEvent lastEvent;              // kept across the change of year
};

// --- The read-only view (the companion panel) ---------------------------

// The ledger of the game in play.
const MoneyLedger& Ledger();

// The year's events so far, oldest first (at most 48).
std::span<const LedgerEvent> YearEvents(const MoneyLedger& l);
// The last event closed, nullptr when none has been since the books began
// (a new game, or a slot loaded without a ledger).
const LedgerEvent* LastEvent(const MoneyLedger& l);
// The month so far: the year's events of the month the open period lies in,
// and the open period. That month is openQuarter / 4 of year openYearIndex +
// 2000: the next event's between events, the running event's while one runs
// (after December's last show, the new year's January).
MoneySums MonthSoFar(const MoneyLedger& l);
// The year so far: all its events and the open period.
MoneySums YearSoFar(const MoneyLedger& l);
// The money the books come to: opening plus everything booked since. Equals
// `money` (the checks of src/checks/ hold it so).
std::int64_t LedgerMoney(const MoneyLedger& l);

// --- Changes, made by the game's own code -------------------------------

// Books a change of money that has just been made: the parts as the game
// computed them, and what money actually moved; a difference is booked as
// ADJUSTMENT. AddToMoney and SetMoney (game_state.h) call this.
struct MoneyPart {
    MoneyCause cause;
    std::int64_t amount;
};
void BookMoneyChange(std::span<const MoneyPart> parts, std::int64_t moved);
// Closes the event that has just run (after its final statistics): reads its
// date, kind, name, rating and the money from the game state.
void CloseLedgerEvent();
// Opens the books of the year the game has just entered (the year-end review).
void OpenLedgerYear();
// Empty books from the game as it stands: its money, calendar and year.
void ResetLedger();

// --- Files --------------------------------------------------------------

constexpr std::size_t kLedgerHeaderSize = 149;
constexpr std::size_t kLedgerEventSize = 214;
constexpr std::size_t kLedgerFileSize = kLedgerHeaderSize + (kLedgerEvents + 1) * kLedgerEventSize;

// "GAMEA.LED" .. "GAMED.LED" for slot 0..3; empty for any other number.
std::string SlotLedgerFile(int slot);

Bytes EncodeLedger(const MoneyLedger& l);
// False (and `out` untouched) when the bytes are not a ledger file's size;
// otherwise every value is brought into its range.
bool DecodeLedger(const Bytes& bytes, MoneyLedger& out);
// Whether decoded books belong to the game state given: they add up to its
// money, each event's money after it follows from the one before, the last
// event is the year's last (or, early in a year, the money the year opened
// with), and the open period stands at its calendar position.
bool LedgerBelongsTo(const MoneyLedger& l, std::int32_t money, double month);

// The ledger file as the game's ledger stands, for a save's journal
// (ReplaceFilesTogether).
FileContent LedgerFileContent(std::string_view fileName);
// Reads a ledger file into the game's ledger, after the game state it goes
// with was loaded. A missing file, or one that does not belong to the loaded
// game, gives empty books from the loaded money.
void LoadLedgerFile(std::string_view fileName);

}  // namespace bn
