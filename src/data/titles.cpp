/*
 * Vacates every title a named wrestler holds in the global game state. Each matching singles
 * holder gets a former-champion entry of the name plus " (VACATED)" and then becomes VACANT. A
 * match on either tag partner vacates the whole team through VacateTagTitles. The returned flags
 * say which belts changed.
 */
#include "data/titles.h"

#include <string>

#include "data/game_state.h"
#include "data/history.h"

namespace bn {

VacatedTitles VacateTitlesOf(std::string_view name) {
    VacatedTitles vacated;
    // A blank or single-space name returns all flags false before any holder is compared.
    if (name.empty() || name == " ") return vacated;
    const std::string suffix = " (VACATED)";
    struct Single {
        Text<20>* holder;
        int history;
        bool* flag;
    };
    const Single singles[3] = {
        {&game.primaryChampion, kPrimaryHistory, &vacated.primary},
        {&game.secondaryChampion, kSecondaryHistory, &vacated.secondary},
        {&game.tertiaryChampion, kTertiaryHistory, &vacated.tertiary},
    };
    for (const Single& s : singles) {
        if (*s.holder == name) {
            PushFormerChampion(std::string(name) + suffix, s.history);
            *s.holder = "VACANT";
            *s.flag = true;
        }
    }
    if (game.tagChampion1 == name || game.tagChampion2 == name) {
        VacateTagTitles();
        vacated.tagTeam = true;
    }
    return vacated;
}

void VacateTagTitles() {
    PushFormerChampion(game.tagTeamName + " (VACATED)", kTagTeamHistory);
    game.tagTeamName = "VACANT";
    game.tagChampion1 = "VACANT";
    game.tagChampion2 = "VACANT";
}

}  // namespace bn
