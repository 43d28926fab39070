#include "frame/autosave.h"

#include <iostream>
#include <string>

#include "data/game_state.h"
#include "data/save_slots.h"
#include "platform/options.h"

namespace bn {

EventMark MarkBeforeEvent() { return {game.month, game.yearIndex}; }

void AutosaveAfterEvent(const EventMark& before) {
    // Every event starts by moving the calendar on by a quarter month.
    const bool eventTookPlace = game.month != before.month || game.yearIndex != before.yearIndex;
    if (eventTookPlace && CurrentOptions().autosave) SaveAutosave();
}

bool AutosaveToContinue() {
    const std::string problem = AutosaveProblem();
    if (problem.empty()) return true;
    std::cerr << "bn4400: no autosave to continue (" << problem << "): the game starts as usual\n";
    return false;
}

}  // namespace bn
