// The chapters of the evening's title feud. Pure presentation: a chapter
// reads the cast and the promotion's names and changes nothing but the screen.
#include <vector>

#include "data/game_state.h"
#include "kit/kit.h"
#include "show/angle_frame.h"
#include "show/feud_lines.h"
#include "show/segments.h"

namespace bn {

namespace {

// Indexes by story-1 and chapter-1, so story 3, chapter 2 reads storylines[2][1]; the callers
// below pass chapters 1..3. A story outside 1..10 returns before even the banner is drawn.
void TellChapter(const FeudStorylines& storylines, int story, int chapter) {
    if (story < 1 || story > 10) return;  // no storyline was chosen
    const FeudChapterText& c = storylines[static_cast<std::size_t>(story - 1)][static_cast<std::size_t>(chapter - 1)];
    const std::vector<LineMark> marks = {
        {"{H}", game.feudHero.Str()},        {"{V}", game.feudVillain.Str()},
        {"{M}", game.commissioner.Str()},    {"{F}", game.faceCommentator.Str()},
        {"{I}", game.initials.Str()},        {"{S}", game.titleNames[0].shortName.Str()},
    };
    const bool heel = game.commissionerSide == "HEEL";
    const bool sided = !c.heelLines.empty() || !c.faceLines.empty();
    // A chapter with heel or face lines plays its commissioner side's lines after the shared ones;
    // otherwise the shared lines alone form the body.
    const std::vector<const char*>& tail = !sided ? c.lines : heel ? c.heelLines : c.faceLines;

    ClearWithBanner();
    // The face heading replaces the usual one only under a non-heel commissioner, and only when
    // the chapter has one.
    SegmentHeading(FillLine(!heel && c.faceHeading != nullptr ? c.faceHeading : c.heading, marks));
    SegmentBody body = StorylineFrame();
    // Every shared line waits for a click here, since the sided tail ends the body.
    if (sided) PlayLines(body, c.lines, marks, false);
    PlayLines(body, tail, marks, true);
    EndSegment();
}

}  // namespace

void FeudChapterPpv1(int story) { TellChapter(kPpvStorylines, story, 1); }
void FeudChapterPpv2(int story) { TellChapter(kPpvStorylines, story, 2); }
void FeudChapterPpv3(int story) { TellChapter(kPpvStorylines, story, 3); }
void FeudChapterTv1(int story) { TellChapter(kTvStorylines, story, 1); }
void FeudChapterTv2(int story) { TellChapter(kTvStorylines, story, 2); }
void FeudChapterTv3(int story) { TellChapter(kTvStorylines, story, 3); }

}  // namespace bn
