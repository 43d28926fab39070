// Reading a feud chapter or an interview back from the transcript: its
// heading and its body lines with their places and pacing.
#pragma once

#include <string>
#include <vector>

#include "harness.h"

namespace bn::test {

struct SegmentLine {
    int y = 0;
    std::string text;
    bool waited = false;   // a click was awaited after the line
};

// The lines drawn at x 140 in the body colour (the ring frame's crowd word
// included), in order.
inline std::vector<SegmentLine> SegmentLines(const Headless& h) {
    const std::vector<std::string> lines = h.Lines();
    std::vector<SegmentLine> out;
    const std::string head = "DrawSmallText 140 ";
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string& l = lines[k];
        if (l.rfind(head, 0) != 0 || l.find(" 9/1 LT \"") == std::string::npos) continue;
        SegmentLine s;
        s.y = std::stoi(l.substr(head.size()));
        const std::size_t q = l.find(" LT \"") + 5;
        s.text = l.substr(q, l.size() - q - 1);
        s.waited = k + 1 < lines.size() && lines[k + 1] == "wait pointer";
        out.push_back(s);
    }
    return out;
}

// The segment headings drawn, in order.
inline std::vector<std::string> Headings(const Headless& h) {
    std::vector<std::string> out;
    const std::string head = "DrawSmallText 320 100 10/2 CC \"";
    for (const std::string& l : h.Lines()) {
        if (l.rfind(head, 0) == 0) out.push_back(l.substr(head.size(), l.size() - head.size() - 1));
    }
    return out;
}

}  // namespace bn::test
