// The storyline segments the event driver runs before a match: the interview
// (show/interview.cpp) and the chapters of the evening's title feud
// (show/feud_chapters.cpp). The other segments have headers of their own:
// show/angle_frame.h (AnnounceGimmick), show/opening_act.h,
// show/injury_replacement.h and show/post_match.h.
#pragma once

#include "show/angle_frame.h"

namespace bn {

// The interview of the card's interviewee (RunInterview, show/interview.h).
void InterviewSegment();
// The three chapters of the evening's title feud, each telling storyline `story`.
void FeudChapterPpv1(int story);
void FeudChapterPpv2(int story);
void FeudChapterPpv3(int story);
void FeudChapterTv1(int story);
void FeudChapterTv2(int story);
void FeudChapterTv3(int story);

}  // namespace bn
