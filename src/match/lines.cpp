/*
 * Say copies a template character by character, swapping each recognized {marker} for a
 * participant's nickname or team name, or for the caller's extra text.
 */
#include "match/lines.h"

#include "match/narrate.h"

namespace bn {

std::string Say(std::string_view tmpl, int a, int b, std::string_view extra) {
    std::string out;
    out.reserve(tmpl.size() + 40);
    std::size_t i = 0;
    while (i < tmpl.size()) {
        const std::size_t close = tmpl[i] == '{' ? tmpl.find('}', i) : std::string_view::npos;
        // A '{' with no later '}' is copied as it is.
        if (close == std::string_view::npos) {
            out += tmpl[i++];
            continue;
        }
        const std::string_view marker = tmpl.substr(i + 1, close - i - 1);
        bool known = true;
        if (marker == "A" || marker == "D" || marker == "G") {
            out += Who(a).nickname.View();
        } else if (marker == "B" || marker == "O" || marker == "V") {
            out += Who(b).nickname.View();
        } else if (marker == "TA") {
            out += Who(a).teamName.View();
        } else if (marker == "X") {
            out += extra;
        } else if (marker.size() == 1 && marker[0] >= '1' && marker[0] <= '6') {
            // A digit marker names the position directly: {3} is Who(3)'s nickname.
            out += Who(marker[0] - '0').nickname.View();
        } else if (marker.size() == 2 && marker[0] == 'T' && marker[1] >= '1' && marker[1] <= '6') {
            out += Who(marker[1] - '0').teamName.View();
        } else {
            known = false;
        }
        if (known) {
            i = close + 1;
        } else {
            out += tmpl[i++];
        }
    }
    return out;
}

}  // namespace bn
