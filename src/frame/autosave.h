// The autosave around the main screen: taken after every event when the
// options ask for it, and the way back into it at start-up (--continue).
#pragma once

namespace bn {

// Where the calendar stood before the main screen's first choice: an event
// that took place moved it on.
struct EventMark {
    double month = 0;
    int yearIndex = 0;
};
EventMark MarkBeforeEvent();
// Saves the autosave when an event took place since the mark and the option
// is on; a booking that was left, or refused, saves nothing.
void AutosaveAfterEvent(const EventMark& before);

// Whether there is an autosave to continue; when there is none, says so on
// stderr (the game then starts as usual).
bool AutosaveToContinue();

}  // namespace bn
