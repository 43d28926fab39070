// The gimmick finishes of a streetfight: the winner's ({A}) decisive move, in
// three columns by his best skill: base, technical (technical 8 or more) and
// speed (speed 8 or more, which wins over technical).
#include "match/lines.h"

namespace bn {

// Ladder match, r = 1, 2, 3, and 4 or 5.
const std::array<GimmickRow, 4> kLadderLines = {{
    {"{A} HIT A LADDER ASSISTED SUPERPLEX!", "{A} HIT A LADDER ASSISTED BELLY TO BELLY SUPLEX!",
     "{A} HIT A SUPER FRANKENSTEINER OFF THE LADDER!"},
    {"{A} HIT A SUPER BOMB OFF THE LADDER!", "{A} HIT A RELEASED GERMAN SUPLEX ON THE LADDER!",
     "{A} HIT A FLYING ELBOW OFF THE LADDER!"},
    {"{A} HIT A DDT ONTO THE LADDER!", "{A} HIT A DRAGON SUPLEX ON THE LADDER!",
     "{A} HIT A MOONSAULT OFF THE LADDER!"},
    {"{A} HIT A POWERBOMB ONTO THE LADDER!", "{A} HIT A GOURDBUSTER ONTO THE LADDER!",
     "{A} HIT A SHOOTING STAR PRESS OFF THE LADDER!"},
}};

// Ladder match, r = 4 or 5, for a winner whose primary finisher ({X}) goes
// off the top rope: every column.
const LineTemplate kLadderFinisherLine = "{A} HIT A {X} OFF THE LADDER!";

// First blood, by a draw of 0..79 (no skill columns).
const std::array<FirstBloodLine, 4> kFirstBloodLines = {{
    {20, "{A} HIT A SUPER STIFF CHAIR SHOT!"},
    {40, "{A} HIT A FLURRY OF PUNCHES!"},
    {60, "{A} HIT A PILEDRIVER ON A CHAIR!"},
    {79, "{A} HIT A GOURDBUSTER THROUGH A TABLE!"},
}};

// Stretcher match, r = 1..3.
const std::array<GimmickRow, 3> kStretcherLines = {{
    {"{A} HIT A POWERBOMB ONTO THE STRETCHER!", "{A} HIT A BRAINBUSTER ON THE CONCRETE!",
     "{A} HIT A TOP ROPE LEGDROP ONTO THE STRETCHER!"},
    {"{A} HIT SOME REPEATED SUPER-STIFF CHAIR SHOTS!", "{A} HIT THREE DRAGON SUPLEXES!",
     "{A} HIT AN ASAI MOONSAULT ONTO THE STRETCHER!"},
    {"{A} HIT THREE DDT'S ON THE CONCRETE!", "{A} HIT A BELLY TO BELLY SUPLEX OVER TOP ROPE!",
     "{A} HIT A CANNONBALL TOPE ONTO THE STRETCHER!"},
}};

// Cage match of a "WWF"-based promotion (the cell), r = 1..3.
const std::array<GimmickRow, 3> kCellLines = {{
    {"{A} HIT A CHOKE SLAM THROUGH THE CAGE ROOF!", "{A} HIT A BELLY TO BELLY THROUGH THE CAGE ROOF!",
     "{A} HIT AN ELBOW DROP FROM THE ROOF TO THE MAT!"},
    {"{A} HIT A PILEDRIVER THROUGH A TABLE AT RINGSIDE!", "{A} HIT A DRAGON SUPLEX OFF THE TOP ROPE!",
     "{A} HIT A SPLASH FROM THE CAGE ROOF TO THE MAT!"},
    {"{A} HIT A POWERBOMB THROUGH THE CAGE ROOF!", "{A} HIT A GOURDBUSTER THROUGH THE CAGE ROOF!",
     "{A} HIT A DIVING HEADBUTT FROM THE ROOF TO THE MAT!"},
}};

// Cage match of an "ECW"-based promotion (the stairway), r = 1..3.
const std::array<GimmickRow, 3> kStairwayLines = {{
    {"{A} HIT A DDT ONTO THE LADDER!", "{A} HIT A BELLY TO BELLY SUPLEX OFF THE LADDER!",
     "{A} HIT A LEGDROP OFF THE LADDER THROUGH A TABLE!"},
    {"{A} HIT A DIAMOND CUTTER OFF THE LADDER!", "{A} HIT A DRAGON SUPLEX ONTO THE LADDER!",
     "{A} HIT A MOONSAULT WITH BARBED WIRE!"},
    {"{A} HIT A SLAM THROUGH A BURNING BARBED WIRE TABLE!", "{A} HIT A DEATH VALLEY DRIVER ONTO BARBED WIRE!",
     "{A} HIT A SHOOTING STAR PRESS WITH BARBED WIRE!"},
}};

}  // namespace bn
