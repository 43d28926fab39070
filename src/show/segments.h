// The storyline segments an event runs before its matches that are not built
// yet: the interview and the chapters of the evening's title feud. The other
// segments have headers of their own: show/angle_frame.h (AnnounceGimmick),
// show/opening_act.h, show/injury_replacement.h and show/post_match.h.
#pragma once

#include "show/angle_frame.h"

namespace bn {

// The interview of the card's interviewee.
void InterviewSegment();
// The three chapters of the evening's title feud, each telling storyline `story`.
void FeudChapterPpv1(int story);
void FeudChapterPpv2(int story);
void FeudChapterPpv3(int story);
void FeudChapterTv1(int story);
void FeudChapterTv2(int story);
void FeudChapterTv3(int story);

}  // namespace bn
