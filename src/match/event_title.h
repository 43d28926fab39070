// The title of the event being staged.
#pragma once

#include <optional>
#include <string>

namespace bn {

// The title of the event at a calendar position (a `month` value): the TV
// show's name, or the month's pay-per-view name with its year and edition
// number where the event carries them; nothing for a position that names none.
std::optional<std::string> EventTitleAt(double month);

// Sets eventName from month: the TV show's name, or the month's pay-per-view
// name with its year and edition number where the event carries them.
// Returns the title.
std::string MakeEventTitle();

}  // namespace bn
