// The companion panel: a picture beside the game's screen (320x480, the game's
// own font and 16 colours) that answers a player's questions at a glance: the
// date, the next event, the money and the roster; what the game waits for;
// the money by cause; the people (the roster, the hiring list or the card);
// the season's card ratings and title holders.
//
// It reads the game state and the files and writes nothing the game reads.
// The platform calls it whenever the game starts to wait (side_panel.h); it
// follows what the player is doing from the frame (activity.h) and draws only
// while shown (the option `panel`, F1 in the window, BN4400_PANEL=1 headless).
//
// Its pages, under the status and the wait line: F2 MONEY, F3 PEOPLE,
// F4 SEASON, Tab the next one; Page Up and Page Down scroll the people.
// Hiring and the next event open the people page (the hiring list, the card);
// back at the main screen the page the player last chose returns.
#pragma once

namespace bn {

// Installs the panel into the platform (once, at start-up).
void InstallCompanionPanel();

}  // namespace bn
