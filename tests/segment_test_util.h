// Reading the storyline segments back from a transcript: the small texts
// drawn, where, in which colours, and whether the game waited for a click
// right after drawing each.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

namespace bn::test {

struct DrawnLine {
    int x = 0, y = 0;
    std::string colours;   // "9/1"
    std::string text;      // as drawn, quotes included
    bool waits = false;    // a click was awaited right after it
};

// Every DrawSmallText of the transcript, in order.
inline std::vector<DrawnLine> SmallTexts(const Headless& h) {
    std::vector<DrawnLine> out;
    const std::vector<std::string> lines = h.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (!l.starts_with("DrawSmallText ")) continue;
        DrawnLine d;
        std::istringstream in(l.substr(14));
        std::string just;
        in >> d.x >> d.y >> d.colours >> just;
        const auto open = l.find('"');
        d.text = l.substr(open + 1, l.size() - open - 2);
        d.waits = i + 1 < lines.size() && lines[i + 1] == "wait pointer";
        out.push_back(d);
    }
    return out;
}

// The body lines of the segments drawn (x 140, 9/1), in order; the crowd
// word of a ring segment is not one of them.
inline std::vector<DrawnLine> BodyLinesOf(const Headless& h) {
    std::vector<DrawnLine> out;
    bool crowdWordNext = false;
    for (const DrawnLine& d : SmallTexts(h)) {
        if (d.x == 140 && d.colours == "9/1" && !(crowdWordNext && d.y == 140)) out.push_back(d);
        crowdWordNext = d.text == "CROWD :" || (crowdWordNext && d.text == "REMARKS :");
    }
    return out;
}

inline std::vector<std::string> TextsOf(const std::vector<DrawnLine>& lines) {
    std::vector<std::string> out;
    for (const DrawnLine& d : lines) out.push_back(d.text);
    return out;
}

// Clicks for any number of segment lines and NEXT buttons.
inline std::string ManyClicks(int n = 60) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "click 577 422\n";
    return s;
}

}  // namespace bn::test
