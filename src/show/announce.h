// The screen that opens every event: the card from the opener at the bottom
// to the main event at the top, and the interview; it also steps the calendar,
// chooses the evening's feud cast and sets the starting crowd level.
#pragma once

#include <string_view>

namespace bn {

void AnnounceCard();
// The feud cast from the main event when it is announced for the primary title.
void SetUpFeud();

}  // namespace bn
