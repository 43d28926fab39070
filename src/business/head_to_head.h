// The weekly television ratings war of the two big promotions.
#pragma once

namespace bn {

// The rival's rating against a show value v: the mirror of v about 6.2, half
// a point more on an exact tie, held to 7.8 at most and lifted to 2.2 below 2.0.
double RivalRating(double v);

// The head-to-head of a WWF or WCW TV show of the given show value against the
// rival's flagship show: draws both ratings and the week's verdict, moves the
// winning streak and waits for NEXT. Does nothing for any other promotion.
void TvHeadToHead(double showValue);

}  // namespace bn
