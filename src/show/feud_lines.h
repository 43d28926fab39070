// The line tables of the title feud's chapters: ten pay-per-view and ten TV
// storylines of three chapters each. Markers: {H} the hero, {V} the villain,
// {M} the commissioner, {F} the face commentator, {I} the initials, {S} the
// primary title's short name.
#pragma once

#include <array>
#include <vector>

namespace bn {

// One chapter: its heading and lines. A chapter that changes with the
// commissioner's alignment goes on after `lines` with `heelLines` or
// `faceLines`, and a face commissioner's telling may have a heading of its
// own; a chapter with both tails empty ignores him.
struct FeudChapterText {
    const char* heading;
    std::vector<const char*> lines;
    std::vector<const char*> heelLines = {};
    std::vector<const char*> faceLines = {};
    const char* faceHeading = nullptr;
};

// Story 1..10 at [0]..[9]; chapters 1..3 at [0]..[2].
using FeudStorylines = std::array<std::array<FeudChapterText, 3>, 10>;
// Pay-per-view: the hero is the challenger, the villain the heel champion.
extern const FeudStorylines kPpvStorylines;
// TV show: the hero is the face champion, the villain his challenger.
extern const FeudStorylines kTvStorylines;

}  // namespace bn
