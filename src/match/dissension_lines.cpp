// Dissension: the losing tag team falls apart. By the losing side, then the
// disposition of its first member X and of its second member Y ("" for any
// disposition other than X's). {1}..{4} are the nicknames of the positions,
// {X} the primary finisher of position 2 and {T3} the winners' team name.
#include "match/lines.h"

namespace bn {

const std::array<DissensionRow, 8> kDissensionLines = {{
    // Losers 3 and 4
    {3, "FACE", "", "{4} WALKED OUT ON HIS PARTNER!", "{3} WAS SOON OVERPOWERED AND PINNED!", nullptr},
    {3, "HEEL", "", "{3} BELTED HIS OWN PARTNER WITH A CHAIR!", "{4} WAS KNOCKED OUT AND QUICKLY PINNED!", nullptr},
    {3, "BOTH", "FACE", "{3} REFUSED TO TAG IN, AND SIMPLY WALKED OFF!", "{4} WAS OUTNUMBERED AND DESTROYED!",
     "{3} REFUSED TO TAG IN AND SIMPLY WALKED OFF!"},
    {3, "BOTH", "HEEL", "{4} SMASHED HIS OWN PARTNER WITH A STEEL CHAIR!", "{3} WAS PINNED AFTER THE THUNDEROUS SHOT!",
     nullptr},
    // Losers 1 and 2
    {1, "FACE", "", "{2} TURNED ON HIS PARTNER!", "{1} WAS QUICKLY BEATEN UP AND PINNED!", nullptr},
    {1, "HEEL", "", "{1} SUCKER-PUNCHED HIS PARTNER!", "{2} WENT DOWN HARD AND WAS PINNED!", nullptr},
    {1, "BOTH", "FACE", "{2} GAVE {1} A {X}!!", "{1} WAS LEFT DOWN AND OUT WHERE HE WAS PINNED!", nullptr},
    {1, "BOTH", "HEEL", "{2} JOINED {T3} IN A THREE-ON-ONE!!", "{1} WAS DESTROYED AND THEN PINNED!", nullptr},
}};

// The accidental chair shot that costs the losers the match.
const std::array<std::array<LineTemplate, 2>, 2> kAccidentalChairLines = {{
    // Side A won
    {"{4} ACCIDENTALLY NAILED HIS PARTNER WITH A CHAIR!!", "{3} WAS PINNED BECAUSE OF THE CHAIR SHOT!"},
    // Side B won
    {"{2} ACCIDENTALLY NAILED HIS PARTNER WITH A CHAIR!!", "{1} WAS PINNED AFTER THE STRAY SHOT!"},
}};

}  // namespace bn
