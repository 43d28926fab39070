// The single record of one game, read and written directly by every screen.
//
// Item names follow the game's own vocabulary. Arrays keep the game's own
// index ranges: an item indexed 1..22 is declared with 23 elements and element
// 0 unused, so a row number can be used as it stands.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "data/money_ledger.h"
#include "data/text.h"

namespace bn {

// Card words that are not roster rows.
constexpr std::int16_t UNSET = 30;    // a position not chosen yet
constexpr std::int16_t NOBODY = 31;   // a position the match type does not use

constexpr int kRosterRows = 22;       // roster rows 1..22
constexpr int kPoolRows = 79;         // pool rows 0..78
constexpr int kRecordsPerRoster = 79; // roster file records 0..78
constexpr int kFirstProspectRecord = 69;
constexpr int kLastProspectRecord = 78;

// The 58-byte row of `roster` and `pool`.
struct RosterEntry {
    Text<20> name{" "};
    Text<4> disposition{"BOTH"};
    std::int16_t push = 0;
    std::int16_t status = 0;
    std::int16_t recordNumber = 0;
    std::int16_t primaryTitles = 0;
    std::int16_t secondaryTitles = 0;
    std::int16_t tagTitles = 0;
    std::int16_t tertiaryTitles = 0;
    std::int16_t singlesWins = 0;
    std::int16_t singlesDraws = 0;
    std::int16_t singlesLosses = 0;
    std::int16_t tagWins = 0;
    std::int16_t tagDraws = 0;
    std::int16_t tagLosses = 0;
    std::int16_t yearPoints = 0;
    std::int16_t morale = 0;
    std::int16_t contractMonths = 0;
};

// The 246-byte record of one wrestler in a roster file.
struct WrestlerRecord {
    Text<20> name;
    Text<10> nickname;
    std::int16_t category = 0;
    std::int16_t brawling = 0;
    std::int16_t technical = 0;
    std::int16_t speed = 0;
    std::int16_t drawingPower = 0;
    Text<4> disposition;
    Text<20> teamName;
    Text<20> stableName;
    std::int16_t singlesRating = 0;
    std::int16_t tagRating = 0;
    Text<30> primaryFinisher;
    std::uint8_t primaryFinisherTopRope = 0;
    std::uint8_t primaryFinisherSubmission = 0;
    Text<30> secondaryFinisher;
    std::uint8_t secondaryFinisherSubmission = 0;
    Text<30> tagFinisher;
    std::uint8_t tagFinisherSubmission = 0;
    std::int32_t wage = 0;
    std::int16_t primaryTitles = 0;
    std::int16_t secondaryTitles = 0;
    std::int16_t tagTitles = 0;
    std::int16_t tertiaryTitles = 0;
    std::uint8_t tapsOut = 0;
    Text<20> managerName;
    char managerCategory = 0;
    std::uint8_t managerInterferes = 0;
    Text<15> weapon;
    std::uint8_t takesBumps = 0;
    std::uint8_t speaks = 0;
    std::int16_t style = 0;
};

struct TitleName {
    Text<25> fullName;
    Text<10> shortName;
};

struct MonthlyEvent {
    Text<20> name;
    std::uint8_t hasBattleRoyal = 0;
    std::uint8_t numbered = 0;
    std::int16_t eventNumber = 0;
    std::uint8_t hasYear = 0;
};

struct Sponsor {
    Text<30> name;
    std::int16_t contractMonths = 0;
    std::int32_t monthlyFee = 0;
};

struct MerchandiseLine {
    Text<20> productName;
    std::int16_t maxProfit = 0;
    std::int16_t maxLoss = 0;
    std::int16_t popularityLevel = 0;
    std::uint8_t inStock = 0;
    std::int32_t lastMonth = 0;
};

struct BestOfYear {
    Text<255> description;
    double value = 0.0;
    Text<30> label;
};

// One card slot: word 0 the match type, words 1..6 the participants.
struct MatchSlot {
    std::array<std::int16_t, 7> words{};
};

// Six slots followed by the interviewee: 43 words in all.
struct Card {
    std::array<MatchSlot, 6> slots{};
    std::int16_t interviewee = 0;

    // The card as the flat run of 43 words the booking rules count in.
    std::int16_t& Word(int w) { return w == 42 ? interviewee : slots[w / 7].words[w % 7]; }
    std::int16_t Word(int w) const { return w == 42 ? interviewee : slots[w / 7].words[w % 7]; }
};

// One wrestler of the match being run: what the match engine needs of his
// roster row and roster-file record, with the push applied.
struct MatchParticipant {
    Text<20> name;
    Text<20> nickname;
    std::int16_t brawling = 0;
    std::int16_t technical = 0;
    std::int16_t speed = 0;
    std::int16_t drawingPower = 0;
    std::int16_t singlesRating = 0;
    std::int16_t tagRating = 0;
    std::int16_t status = 0;
    Text<4> disposition;
    std::int16_t style = 1;
    Text<24> teamName;          // after naming: the name the side is announced under
    Text<20> stableName;
    Text<20> managerName;
    char managerCategory = 0;
    std::uint8_t managerInterferes = 0;
    Text<15> weapon;
    Text<30> primaryFinisher;
    std::uint8_t primaryFinisherTopRope = 0;
    std::uint8_t primaryFinisherSubmission = 0;
    Text<30> secondaryFinisher;
    std::uint8_t secondaryFinisherSubmission = 0;
    Text<30> tagFinisher;
    std::uint8_t tagFinisherSubmission = 0;
    std::uint8_t tapsOut = 0;
    std::uint8_t takesBumps = 0;
    std::uint8_t speaks = 0;
};

// What one card slot came to, written by the match engine.
struct SlotResult {
    std::string kind, winner, loser, extra, titleCode, finishCode;
};

struct GameState {
    // Identity and staff
    Text<3> promotionCode{"NON"};
    Text<3> initials{"NON"};
    Text<3> basedOn{"NON"};
    Text<35> promotionName;
    Text<16> rosterFileName;
    Text<20> promoterName{"UNKNOWN"};
    Text<20> commissioner;
    Text<4> commissionerSide;
    Text<20> faceCommentator;
    Text<20> heelCommentator;

    // Titles: primary, secondary, tertiary, tag team
    std::array<TitleName, 4> titleNames{};
    Text<20> primaryChampion;
    Text<20> secondaryChampion;
    Text<20> tertiaryChampion;
    Text<24> tagTeamName;
    Text<20> tagChampion1;
    Text<20> tagChampion2;

    // Shows, events and calendar
    Text<20> tvShow1;
    Text<20> tvShow2;
    std::array<MonthlyEvent, 13> monthlyEvents{};  // 1..12
    double month = 1.0;
    std::int16_t yearIndex = 0;
    std::int16_t calendarYear = 2000;
    std::int16_t eventKind = 1;
    std::uint8_t yearEndDue = 0;

    // Money and score
    std::int32_t money = 0;
    std::int32_t points = 0;

    // Roster
    std::array<RosterEntry, kRosterRows + 1> roster{};  // 1..22
    std::int16_t rosterEnd = 1;
    std::array<RosterEntry, kPoolRows> pool{};          // 0..78
    std::int16_t poolLast = -1;

    // Injury and leave
    Text<20> injuredName;
    std::int16_t injuryMonths = 0;
    Text<20> injuryText;
    Text<20> onLeaveName;
    std::int16_t leaveMonths = 0;
    Text<20> leaveReason;

    // Training prospects; prospectOwner is indexed by record 69..78
    std::array<Text<3>, kLastProspectRecord + 1> prospectOwner{};
    std::int16_t prospectCountdown = 0;
    std::int16_t prospectSlot = 1;
    std::int16_t firstProspectSlot = 1;

    // TV head-to-head
    char headToHeadState = 'N';
    std::int16_t headToHeadStreak = 0;

    // Venues
    std::array<std::int16_t, 6> unavailableVenues{};   // 1..5
    std::array<std::int16_t, 25> venuePopularity{};    // 1..24
    std::int16_t currentVenue = 0;

    // Sponsorship and merchandising
    std::array<Sponsor, 16> sponsors{};                // 1..15
    std::array<std::int16_t, 3> sponsorOffers{};
    std::int16_t currentSponsor = 0;
    std::int16_t sponsorMonthsLeft = 0;
    std::uint8_t sponsorOffersStale = 0;
    std::array<MerchandiseLine, 19> merchandise{};     // 1..18
    std::int16_t advertCampaign = 0;

    // Records of the year
    BestOfYear bestPpv;
    BestOfYear bestTv;
    BestOfYear bestCard;
    Text<20> wrestlerOfTheYear;

    // Options
    std::uint8_t glareReduction = 0;
    Text<25> cheatCode{"???"};

    // Working state of the current event (not saved)
    Card card;
    std::int16_t matchType = 0;
    std::array<std::int16_t, 7> participants{};        // 1..6
    std::int16_t matchNumber = 0;
    char menuChoice = 0;
    Text<255> messageLine;
    std::array<SlotResult, 6> slotResults{};
    std::array<Text<255>, 8> commentaryLines{};        // 1..7
    std::int16_t nextCommentaryLine = 1;
    Text<255> eventName;
    std::int16_t cardScore = 0;
    Text<25> cardRatingWord;     // the word of the last card, for the news
    std::int16_t crowdLevel = 0;
    std::int32_t drawingPowerSum = 0;
    std::int16_t drawingPowerCount = 0;
    Text<20> feudHero;
    Text<20> feudVillain;
    std::int16_t feudStory = 0;
    std::uint8_t heroSpeaks = 0;
    std::uint8_t villainSpeaks = 0;
    Text<20> hurtWrestler{" "};
    std::int16_t hurtCountdown = 0;

    // Working state of the match being run (overwritten by every match)
    std::array<MatchParticipant, 7> matchParticipants{};  // 1..6
    Text<255> matchStyle;
    std::int16_t matchRating = 0;
    Text<255> matchQuality;
    Text<255> matchTime;
    Text<255> matchHeader;
    Text<255> matchLabel{"X"};
    Text<255> matchResult;
    Text<255> runnerUp;               // the last side or man beaten in a multi-man match
    std::array<std::int16_t, 7> entrantRows{};  // a battle royal's entrants' roster rows, 1..6
    std::int16_t sideScoreA = 0;
    std::int16_t sideScoreB = 0;
    std::int16_t gimmick = 0;         // 0 none, 1 ladder, 2 first blood, 3 stretcher, 4 cage
    std::uint8_t primaryAtStake = 0;
    std::uint8_t secondaryAtStake = 0;
    std::uint8_t tertiaryAtStake = 0;
    std::uint8_t tagAtStake = 0;
    std::uint8_t titleCannotChange = 0;

    // The record buffer: the wrestler record last read from the roster file.
    WrestlerRecord record;

    // The wrestler ranking list: every pool row in use and every roster row,
    // with their year points. Room for all 79 + 22 rows, so that even a
    // damaged save with both tables full ranks everybody.
    std::array<Text<20>, kPoolRows + kRosterRows> rankingNames{};
    std::array<std::int16_t, kPoolRows + kRosterRows> rankingScores{};
    std::int16_t rankingCount = 0;
};

// The process-wide game state.
extern GameState game;

// The four promotions in the order of the size and champions files: "ECW" 0,
// "WWF" 1, "WCW" 2, "FED" 3; -1 for any other code ("NON").
int PromotionIndex(std::string_view code);
// The roster file of a promotion code, empty for an unknown code.
std::string_view RosterFileNameFor(std::string_view code);

// Start-up values: no promotion, no promoter, no cheat; seeds the generator.
void ResetForStartUp();
// Sets rosterFileName from promotionCode (unchanged for an unknown code).
void SelectRosterFile();
// The name of the month a calendar position lies in, with its trailing space
// ("JANUARY " for 0.75 < month < 1.8, ...); `unchanged` when it lies in none.
std::string MonthName(double month, std::string_view unchanged = {});
// One step of the calendar at the start of every event.
void AdvanceCalendar();
// Every change of money goes through these, with its cause, and the money
// ledger books it (money_ledger.h).
//
// Adds an amount to money, held at the limits of a 32-bit number instead of
// wrapping round.
void AddToMoney(std::int64_t amount, MoneyCause cause);
// The same one change of money, made of parts that are booked each under its
// own cause (they add up to `amount`; whatever they do not cover, or the
// limits cut off, is booked as an adjustment).
void AddToMoney(std::int64_t amount, std::initializer_list<MoneyPart> parts);
// Sets money to a value (held within 32 bits); the difference is booked under
// the cause.
void SetMoney(std::int64_t value, MoneyCause cause);
// Sets up the promotion named by promotionCode at the given calendar position:
// a new game for (1.0, 2000), a change of job for anything else.
void StartPromotion(double month, int year);
// Moves the prospect supply on to the next training slot (10 wraps to 1) and
// marks it with the initials; back at firstProspectSlot the supply has ended
// and prospectCountdown becomes -1.
void AdvanceProspectSlot();

}  // namespace bn
