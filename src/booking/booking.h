// Booking a card: the start of an event from the main screen, the interviewee,
// and each slot's match type and wrestlers.
#pragma once

#include <string_view>

namespace bn {

// What BookSlot reports.
constexpr int kSlotDone = 0;
constexpr int kSlotDoubleDuty = 1;   // also the number of its user error
constexpr int kSlotExit = 3;         // the user error that only resets the card
constexpr int kSlotBackUp = 100;

// What PickMatchScreen reports.
constexpr int kPickGoOn = 1;
constexpr int kPickBackUp = 99;
constexpr int kPickExit = 100;

// The main screen's "NEXT EVENT": the staffing check, the takeover article
// before a preset promotion's first event, the venue, then the card.
void StartNextEvent();

// The interviewee, then each slot in turn. True when the card is complete;
// false when booking was abandoned (exit or double duty), after the error
// screen and the end-of-event housekeeping.
bool BookCard();

// Books the slot whose first card word is w (0, 7, 14, 21, 28 or 35).
// Returns kSlotDone, kSlotDoubleDuty, kSlotExit or kSlotBackUp.
int BookSlot(int w);

// The screen before a slot's match type is chosen; returns kPickGoOn,
// kPickBackUp (the previous slot has been cleared) or kPickExit.
int PickMatchScreen(int w);

// The match-type menu; returns the code of the box clicked.
int ChooseMatchType(int w);

// The roster grid with every wrestler who already stands on the card greyed.
void BookedGrid();

// True when the roster row stands in a participant word of any slot.
bool IsBooked(int row);

// ---------------------------------------------------------------------------
// The rules behind the screens.

// The first slot of the event: 0 on a pay-per-view, 2 on a TV show.
int FirstSlotOfEvent();
// Whether the month of the event (month rounded) forces a battle royal.
bool MonthHasBattleRoyal();
// Whether the match-type menu offers the tournament for slot s.
bool TournamentOffered(int slot);
// How many positions (from 1) a match type fills; 0 for the types that are
// never booked from the menu.
int PositionsUsed(int type);
// The prompt asking for a position of a match type in slot s.
std::string_view PositionPrompt(int type, int position, int slot);
// The caption of the first box of the pick-match screen for slot s.
std::string_view PickMatchCaption(int slot);
// The match-type code of a click on the menu, 0 outside every box.
int DecodeMatchType(int x, int y, bool tournamentOffered);

}  // namespace bn
