#include "data/game_state.h"

namespace bn {

GameState game;

}  // namespace bn
