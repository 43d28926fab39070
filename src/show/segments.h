// The storyline segments an event runs between and after its matches.
#pragma once

#include "show/angle_frame.h"

namespace bn {

// The musical act that opens "WRESTLEMANIA".
void OpeningAct();
// The interview of the card's interviewee.
void InterviewSegment();
// The three chapters of the evening's title feud, each telling storyline `story`.
void FeudChapterPpv1(int story);
void FeudChapterPpv2(int story);
void FeudChapterPpv3(int story);
void FeudChapterTv1(int story);
void FeudChapterTv2(int story);
void FeudChapterTv3(int story);
// Changes the match of a wrestler hurt in a segment.
void InjuryReplacement();
// AnnounceGimmick: see show/angle_frame.h.
// After the main event: the face champion beaten down after his defence.
void ChampionBeatenDown();
// After a tag match won by the heel side against two faces.
void TeamsStillInRing();

}  // namespace bn
