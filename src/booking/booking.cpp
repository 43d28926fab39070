/*
 * Books the next event's card and hands it to RunEvent. The card is a run of 16-bit words reached
 * through Word. Slot s begins at word 7*s with its match-type code, and words 7*s+1 to 7*s+6 hold
 * the roster rows of its positions: UNSET while a position is still to be asked, NOBODY when the
 * type leaves it empty. StartNextEvent clears the card, then BookCard takes the interviewee and
 * steps through the slots with BookSlot, which calls PickMatchScreen, ChooseMatchType and the
 * roster grid as each slot needs.
 */
#include "booking/booking.h"

#include <cmath>

#include "booking/event_driver.h"
#include "data/match_types.h"
#include "business/housekeeping.h"
#include "business/takeover.h"
#include "business/venues.h"
#include "common/user_error.h"
#include "data/game_state.h"
#include "data/short_staffed.h"
#include "kit/kit.h"

namespace bn {

namespace {

constexpr int kCardWords = 43;
// Position 6 of slot 5 (35 + 6); IsBooked and BookedGrid scan no further.
constexpr int kLastParticipantWord = 41;

std::int16_t& Word(int w) { return game.card.Word(w); }

void ClearCard() {
    // BookSlot treats UNSET as not yet chosen, so every type and position of the new card gets
    // asked for.
    for (int w = 0; w < kCardWords; ++w) Word(w) = UNSET;
}

bool IsPayPerViewEvent() { return game.eventKind == 1; }

// Row 0, rows at or past rosterEnd and rows above kRosterRows are refused, and the pick loops
// retry on them.
bool IsRosterRow(int row) { return row > 0 && row < game.rosterEnd && row <= kRosterRows; }

const RosterEntry& Row(int row) { return game.roster[static_cast<std::size_t>(row)]; }

bool IsAway(int row) { return Row(row).name == game.injuredName || Row(row).name == game.onLeaveName; }

// Writes a roster row's name again in grey where the roster grid put it.
void GreyOut(int row) {
    // Eleven rows to a column, 30 pixels apart: rows 1 to 11 go on the left at x 165, row 12 and
    // on at x 475. Row 14 gives k = 2 and is drawn at (475, 124).
    const int k = (row - 1) % 11;
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    DrawSmallText(row <= 11 ? 165 : 475, 64 + 30 * k, kLightGrey, kDarkGrey, Row(row).name);
}

// The click areas of the match-type menu: the eight boxes answer ten pixels
// below their frames, the wide box on its frame.
Box MatchTypeArea(int column, int i) {
    // Column 0 is the left menu column and 1 the right; column 1 with i = 2 gives the box (330,
    // 220)-(610, 280).
    const int x1 = column == 0 ? 30 : 330;
    return Box{x1, 60 + 80 * i, x1 + 280, 120 + 80 * i};
}
constexpr Box kRandomGimmickBox{30, 370, 610, 410};

// Pick-match screen boxes.
constexpr Box kGoOnFrame{30, 400, 310, 425};
constexpr Box kGoOnArea{30, 400, 300, 425};
constexpr Box kBackUpBox{320, 400, 410, 425};
constexpr Box kExitBox{420, 400, 610, 425};

}  // namespace

// ---------------------------------------------------------------------------
// Rules

int FirstSlotOfEvent() { return IsPayPerViewEvent() ? 0 : 2; }

bool MonthHasBattleRoyal() {
    // The month is a double and is rounded first; a month outside 1..12 never indexes
    // monthlyEvents.
    const long m = std::lround(game.month);
    if (m < 1 || m > 12) return false;
    return game.monthlyEvents[static_cast<std::size_t>(m)].hasBattleRoyal == 1;
}

// Slot 5 is claimed both by a tournament's final and by a month's battle royal; offering the
// tournament only outside battle-royal months keeps the two apart.
bool TournamentOffered(int slot) { return slot == 0 && IsPayPerViewEvent() && !MonthHasBattleRoyal(); }

// BookSlot sets every position above this count to NOBODY, so a type that gives 0, such as
// BATTLE_ROYAL, gets no prompts at all.
int PositionsUsed(int type) {
    switch (type) {
        case SINGLES: case SINGLES_STREETFIGHT: case TOURNAMENT: case RANDOM_GIMMICK: return 2;
        case SINGLES_TRIANGLE: case TRIPLE_THREAT: return 3;
        case TAG_TEAM: case TAG_TEAM_STREETFIGHT: return 4;
        case SIX_MAN_TAG: case THREE_WAY_TAG: return 6;
        default: return 0;
    }
}

std::string_view PositionPrompt(int type, int position, int slot) {
    // Positions follow the participant words: tag teams are 1-2 against 3-4, with a third team at
    // 5-6 in the three-way; the six-man captains stand at 1 and 4, with partners at 2-3 and 5-6.
    const bool tag = type == TAG_TEAM || type == TAG_TEAM_STREETFIGHT || type == THREE_WAY_TAG;
    const bool three = type == SINGLES_TRIANGLE || type == TRIPLE_THREAT;
    switch (position) {
        case 1:
            if (type == SIX_MAN_TAG) return "WHO WILL BE THE TEAM CAPTAIN?";
            if (type == TOURNAMENT) {
                return slot == 0 ? "WHO WILL WRESTLE IN SEMI-FINAL ONE?" : "WHO WILL WRESTLE IN SEMI-FINAL TWO?";
            }
            return "WHO WILL COMPETE IN THIS MATCH?";
        case 2:
            if (tag) return "WHO WILL TAG WITH HIM?";
            if (three) return "WHO WILL BE THE SECOND WRESTLER?";
            if (type == TOURNAMENT) return "WHO WILL BE HIS OPPONENT?";
            if (type == SIX_MAN_TAG) return "WHO IS THE FIRST TAG WRESTLER?";
            return "WHO WILL FACE HIM?";
        case 3:
            if (tag) return "WHO WILL BE IN THE OPPOSING TEAM?";
            if (three) return "WHO WILL BE WRESTLER THREE?";
            return "WHO IS THE SECOND TAG WRESTLER?";
        case 4:
            return type == SIX_MAN_TAG ? "WHO WILL BE THE OTHER TEAM CAPTAIN?" : "WHO WILL TEAM WITH HIM?";
        case 5:
            return type == THREE_WAY_TAG ? "WHO WILL BE IN THE THIRD TEAM?" : "WHO WILL BE THE FIRST TAG WRESTLER?";
        default:
            return type == THREE_WAY_TAG ? "WHO WILL TEAM WITH HIM?" : "WHO WILL BE THE SECOND TAG WRESTLER?";
    }
}

std::string_view PickMatchCaption(int slot) {
    // A TV show starts at slot 2, so there slot 2 is the opener and slot 3 the second match.
    switch (slot) {
        case 5: return "PICK THE MAIN EVENT";
        case 4: return "PICK THE SEMI FINAL";
        case 3: return IsPayPerViewEvent() ? "PICK THE FOURTH MATCH" : "PICK THE SECOND MATCH";
        case 2: return IsPayPerViewEvent() ? "PICK THE THIRD MATCH" : "PICK THE OPENER";
        case 1: return "PICK THE SECOND MATCH";
        default: return "PICK THE OPENER";
    }
}

int DecodeMatchType(int x, int y, bool tournamentOffered) {
    static constexpr int kLeftCodes[4] = {SINGLES, TAG_TEAM, SINGLES_TRIANGLE, SIX_MAN_TAG};
    static constexpr int kRightCodes[3] = {SINGLES_STREETFIGHT, TAG_TEAM_STREETFIGHT, THREE_WAY_TAG};
    // Each box overwrites found, so a later box wins where boxes meet. A click at (400, 250) lands
    // in column 1, i = 2, and gives THREE_WAY_TAG.
    int found = 0;
    for (int i = 0; i < 4; ++i) {
        if (MatchTypeArea(0, i).Contains(x, y)) found = kLeftCodes[i];
        if (MatchTypeArea(1, i).Contains(x, y)) {
            found = i < 3 ? kRightCodes[i] : (tournamentOffered ? TOURNAMENT : TRIPLE_THREAT);
        }
    }
    if (kRandomGimmickBox.Contains(x, y)) found = RANDOM_GIMMICK;
    return found;
}

bool IsBooked(int row) {
    for (int w = 0; w <= kLastParticipantWord; ++w) {
        // Words at multiples of 7 hold match types and are skipped, so a type code equal to a row
        // number is not read as a booking.
        if (w % 7 != 0 && Word(w) == row) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Screens

void BookedGrid() {
    RosterGrid();
    // A TV card starts at word 14, slot 2, because slots 0 and 1 are not part of it.
    for (int w = IsPayPerViewEvent() ? 1 : 14; w <= kLastParticipantWord; ++w) {
        if (w % 7 != 0 && IsRosterRow(Word(w))) GreyOut(Word(w));
    }
}

int PickMatchScreen(int w) {
    const int slot = w / 7;
    const bool canBackUp = slot != FirstSlotOfEvent();
    BookedGrid();
    DrawButtonFrame(kGoOnFrame);
    DrawButtonFrame(kBackUpBox);
    DrawButtonFrame(kExitBox);
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    DrawSmallText(170, 414, kLightBlue, kBlue, PickMatchCaption(slot));
    if (canBackUp) {
        DrawSmallText(365, 414, kLightRed, kRed, "BACK UP!");
    } else {
        DrawSmallText(365, 414, kLightGrey, kDarkGrey, "BACK UP!");
    }
    DrawSmallText(515, 414, kLightGreen, kGreen, "EXIT");

    // A disabled back-up box is left out of the wait: a click on it is no choice.
    const Box none{0, 0, 0, 0};
    const int choice = WaitForBox({kGoOnArea, canBackUp ? kBackUpBox : none, kExitBox});
    if (choice == 2) return kPickExit;
    if (choice == 0) return kPickGoOn;

    const int previous = w - 7;
    // This must be read before the clear below. Backing up from slot 2 reaches the second
    // semi-final, which BookSlot typed TOURNAMENT in word 7.
    const bool tournamentSemiFinal = Word(previous) == TOURNAMENT;
    // All seven words of the previous slot go back to UNSET, so once BookCard steps back, BookSlot
    // asks again for its type and every position.
    for (int k = 0; k < 7; ++k) Word(previous + k) = UNSET;
    if (tournamentSemiFinal && slot == 2) {
        // Without its second semi-final the tournament is off: the first one
        // stays on the card as a singles match with its two wrestlers.
        Word(0) = SINGLES;
    }
    return kPickBackUp;
}

int ChooseMatchType(int w) {
    const bool tournament = TournamentOffered(w / 7);
    ClearWithBanner();
    DrawText(320, 440, kLightRed, kRed, "CHOOSE THE MATCH TYPE");
    for (int i = 0; i < 4; ++i) {
        DrawButtonFrame(30, 50 + 80 * i, 310, 110 + 80 * i);
        DrawButtonFrame(330, 50 + 80 * i, 610, 110 + 80 * i);
    }
    DrawButtonFrame(kRandomGimmickBox);
    static constexpr std::string_view kLeft[4] = {"SINGLES", "TAG TEAM", "SINGLES TRIANGLE", "SIX MAN TAG TEAM"};
    static constexpr std::string_view kRight[3] = {"SINGLES STREETFIGHT", "TAG TEAM STREETFIGHT",
                                                   "THREE WAY TAG DANCE"};
    for (int i = 0; i < 4; ++i) DrawSmallText(170, 80 + 80 * i, kLightBlue, kBlue, kLeft[i]);
    for (int i = 0; i < 3; ++i) DrawSmallText(470, 80 + 80 * i, kLightBlue, kBlue, kRight[i]);
    if (tournament) {
        DrawSmallText(470, 320, kLightRed, kRed, "TOURNAMENT SEMI-FINALS");
    } else {
        DrawSmallText(470, 320, kLightBlue, kBlue, "SINGLES TRIPLE THREAT");
    }
    DrawSmallText(320, 392, kLightBlue, kBlue, "RANDOM GIMMICK MATCH");

    ShowPointer();
    int code = 0;
    do {
        WaitForPress();
        code = DecodeMatchType(clickX, clickY, tournament);
    } while (code == 0);
    WaitForRelease();
    HidePointer();
    return code;
}

int BookSlot(int w) {
    const int slot = w / 7;

    // Main events the card decides by itself.
    if (slot == 5) {
        // The final takes positions 1 and 2 as 0, which is not a roster row, and 3 to 6 as NOBODY,
        // so nothing is asked for this slot.
        if (Word(0) == TOURNAMENT) {
            Word(35) = TOURNAMENT;  // the final between the two semi-final winners
            Word(36) = 0;
            Word(37) = 0;
            for (int p = 3; p <= 6; ++p) Word(35 + p) = NOBODY;
            return kSlotDone;
        }
        if (IsPayPerViewEvent() && MonthHasBattleRoyal()) {
            Word(35) = BATTLE_ROYAL;
            for (int p = 1; p <= 6; ++p) Word(35 + p) = NOBODY;
            return kSlotDone;
        }
    }
    // This runs for every slot of a tournament card, so slot 1 arrives with its type already set;
    // its pick screen and menu are skipped and only its wrestlers are asked for.
    if (Word(0) == TOURNAMENT) Word(7) = TOURNAMENT;  // the second semi-final

    if (Word(w) == UNSET) {
        // Only a slot with no type shows the pick screen; choosing go on leaves the word UNSET for
        // the menu below.
        const int answer = PickMatchScreen(w);
        if (answer == kPickExit) return kSlotExit;
        if (answer == kPickBackUp) return kSlotBackUp;
    }
    if (Word(w) == UNSET) Word(w) = static_cast<std::int16_t>(ChooseMatchType(w));

    BookedGrid();
    const int type = Word(w);
    const int used = PositionsUsed(type);
    for (int p = 1; p <= 6; ++p) {
        if (p > used) {
            Word(w + p) = NOBODY;
            continue;
        }
        if (Word(w + p) != UNSET) continue;
        SetFillStyle(FillPattern::Solid, kBlack);
        Bar(0, 390, 640, 480);
        SetTextJustify(HJustify::Left, VJustify::Top);
        DrawText(30, 400, kLightRed, kRed, PositionPrompt(type, p, slot));
        int row = 0;
        // Loops until the pick is a roster row, not away and not already in an earlier position of
        // this match; picking the captain again for position 2 is ignored.
        for (;;) {
            row = PickFromRosterGrid();
            if (!IsRosterRow(row) || IsAway(row)) continue;
            bool repeated = false;
            for (int q = 1; q < p; ++q) repeated = repeated || Word(w + q) == row;
            if (!repeated) break;
        }
        // This is checked before the row is written, or the word just set would always match. A
        // wrestler already in another slot ends booking with kSlotDoubleDuty, which BookCard turns
        // into user error 1.
        const bool doubleDuty = IsBooked(row);
        Word(w + p) = static_cast<std::int16_t>(row);
        if (doubleDuty) return kSlotDoubleDuty;
        GreyOut(row);
    }
    return kSlotDone;
}

bool BookCard() {
    RosterGrid();
    SetTextJustify(HJustify::Left, VJustify::Centre);
    DrawText(40, 422, kLightBlue, kBlue, "WHO WILL BE INTERVIEWED?");
    int row = 0;
    do {
        row = PickFromRosterGrid();
    } while (!IsRosterRow(row) || IsAway(row));
    game.card.interviewee = static_cast<std::int16_t>(row);

    const int first = FirstSlotOfEvent();
    int slot = first;
    while (slot <= 5) {
        const int result = BookSlot(7 * slot);
        if (result == kSlotDone) {
            ++slot;
        } else if (result == kSlotBackUp) {
            if (slot > first) --slot;
        } else {
            // Exit or double duty: the card is wiped and no event takes place.
            UserError(result);
            EndOfEventHousekeeping();
            return false;
        }
    }
    return true;
}

void StartNextEvent() {
    if (ShortStaffed()) {
        UserError(2);
        return;
    }
    // A month of exactly 1.0 in year index 0 is the first event; every promotion code but FED gets
    // the takeover article there.
    if (game.month == 1.0 && game.yearIndex == 0 && game.promotionCode != "FED") TakeoverArticle();
    BookVenue();
    // A whole month is a pay-per-view (1) and a fractional one a TV show (2): 3.0 gives 1, 3.5
    // gives 2.
    game.eventKind = game.month == std::floor(game.month) ? 1 : 2;
    ClearCard();
    if (!BookCard()) return;
    RunEvent();
}

}  // namespace bn
