// The title of the event being staged.
#pragma once

#include <string>

namespace bn {

// Sets eventName from month: the TV show's name, or the month's pay-per-view
// name with its year and edition number where the event carries them.
// Returns the title.
std::string MakeEventTitle();

}  // namespace bn
