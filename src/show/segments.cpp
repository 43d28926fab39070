#include "show/segments.h"

namespace bn {

// The interview and the feud chapters are not written yet: each one is called
// at its place in the event and shows nothing.
void InterviewSegment() {}
void FeudChapterPpv1(int) {}
void FeudChapterPpv2(int) {}
void FeudChapterPpv3(int) {}
void FeudChapterTv1(int) {}
void FeudChapterTv2(int) {}
void FeudChapterTv3(int) {}

}  // namespace bn
