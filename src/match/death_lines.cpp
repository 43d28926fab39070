// The gruesome-deaths cheat: a killing instead of a finishing move, d = 1..11.
// {A} is the killer, {B} the victim.
#include "match/lines.h"

namespace bn {

// Each row pairs the act with the line that follows it. Rows 10 and 11 name only the victim, with
// no killer in either line. The closing line is the same in the first ten rows; the last row uses
// THEY and BASTARDS because the rats do the killing.
const std::array<DeathLine, 11> kDeathLines = {{
    {"{A} HAS A GUN.....BANG!", "OH,MY GOD! HE KILLED {B}! BASTARD!"},
    {"{A} HAS A SWORD! HE SWINGS!", "OH,MY GOD! HE KILLED {B}! BASTARD!"},
    {"{A} HAS A FLAME-THROWER! HE USES IT!", "OH,MY GOD! HE KILLED {B}! BASTARD!"},
    {"{A} HAS NINJA STARS! HE THROWS THEM!", "OH,MY GOD! HE KILLED {B}! BASTARD!"},
    {"{A} PASSES HIS OPPONENT A BOMB! BANG!", "OH,MY GOD! HE KILLED {B}! BASTARD!"},
    {"{A} HAS A BAZOOKA! DUCK! HE SHOOTS!", "OH,MY GOD! HE KILLED {B}! BASTARD!"},
    {"{A} THROWS HIS OPPONENT...WHO LANDS ON A SPIKE!", "OH,MY GOD! HE KILLED {B}! BASTARD!"},
    {"{A} DRAWS A GLOWING SPACE-KNIGHT'S ENERGY SWORD! VRRMMM!", "OH,MY GOD! HE KILLED {B}! BASTARD!"},
    {"{A} HAS {B}...AND HE RIPS HIS HEAD OFF!", "OH,MY GOD! HE KILLED {B}! BASTARD!"},
    {"A CARTOON COYOTE FELL FROM THE RAFTERS AND SQUASHED {B}!", "OH,MY GOD! HE KILLED {B}! BASTARD!"},
    {"HEY! A PLAGUE OF RATS JUST ATTACKED {B}!", "OH,MY GOD! THEY KILLED {B}! BASTARDS!"},
}};

}  // namespace bn
