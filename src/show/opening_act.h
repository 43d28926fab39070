// The musical act that opens the pay-per-view named "WRESTLEMANIA", and the
// heel commissioner's confrontation with the rock band of the first act.
#pragma once

#include <string>

namespace bn {

void OpeningAct();
// Draws the act on the screen OpeningAct prepared; returns the act's key.
std::string IntroduceAct();
void BandConfrontation();

}  // namespace bn
