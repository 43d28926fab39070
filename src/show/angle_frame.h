// What every storyline segment (angle) shares: its three screen layouts, the
// pacing of its lines, the crowd's reaction word and the crowd shift after an
// in-ring segment, and the hurt mark through which a segment puts a wrestler
// out of the following matches.
//
// A segment is drawn as:
//   ClearWithBanner();
//   SegmentHeading("...");                    centred at (320, 100) in 10/2
//   SegmentBody body = RingFrame(power);      labels; the body's first line
//   BodyLines(body, {...});                   every line but the last waits
//   EndSegment();                             the NEXT button
// or line by line with BodyLine (drawn, then a click) and LastBodyLine
// (drawn, no click) where a segment decides between its lines.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace bn {

// The body of a segment: where its next line goes. Lines stand at x 140,
// left- and top-aligned, in 9/1, each at its own y (a body never scrolls).
struct SegmentBody {
    int y = 140;     // y of the next line
    int step = 30;   // distance between lines
};

// The heading line of a segment, centred at (320, 100) in 10/2.
void SegmentHeading(std::string_view text);

// The three layouts. Each draws its labels (12/4, left/top) and returns the
// body that starts below them.
//   StorylineFrame:    "REMARKS :" at (40, 140); lines from y 140, 30 apart.
//   RingFrame:         "CROWD :" at (40, 140) with the crowd word of
//                      drawingPower at (140, 140) in 9/1, "REMARKS :" at
//                      (40, 170); lines from y 170, 30 apart.
//   AnnouncementFrame: "PURPOSE :" at (40, 140) with "PUBLIC ANNOUNCEMENT" at
//                      (140, 140) in 10/2, "REMARKS :" at (40, 170); lines
//                      from y 170, step apart (20 for the commissioner's
//                      announcements, 30 for the opening act).
SegmentBody StorylineFrame();
SegmentBody RingFrame(int drawingPower);
SegmentBody AnnouncementFrame(int step = 20);

// One body line, drawn and then followed by a click anywhere.
void BodyLine(SegmentBody& body, std::string_view text);
// One body line drawn without waiting (the last line of a segment).
void LastBodyLine(SegmentBody& body, std::string_view text);
// The pacing rule: every line but the last waits for a click.
void BodyLines(SegmentBody& body, std::initializer_list<std::string> lines);
// The end of a segment: the NEXT button.
void EndSegment();

// A line of a segment's table with its markers filled in: every {KEY} of the
// template named by a mark becomes the mark's value; the rest is shown as
// written.
struct LineMark {
    std::string_view key;   // "{C}", "{A}", ...
    std::string value;
};
std::string FillLine(std::string_view tmpl, std::initializer_list<LineMark> marks);
// The same for marks a segment builds once and uses in several places.
std::string FillLine(std::string_view tmpl, const std::vector<LineMark>& marks);
// Lines of a table drawn in turn, each filled in with the marks; every line
// waits for a click except the last when `last` says the segment's body ends
// with it.
void PlayLines(SegmentBody& body, const std::vector<const char*>& lines, std::initializer_list<LineMark> marks,
               bool last);
void PlayLines(SegmentBody& body, const std::vector<const char*>& lines, const std::vector<LineMark>& marks,
               bool last);

// A speaker's words as drawn: between double-quote characters.
std::string Spoken(std::string_view words);
// The first and the last line of a speech that runs over several lines.
std::string SpeechOpens(std::string_view words);
std::string SpeechCloses(std::string_view words);

// The crowd's reaction word for a wrestler of that drawing power (0..10).
std::string_view CrowdWord(int drawingPower);
// The change of crowdLevel after an in-ring segment led by a wrestler of that
// drawing power: +50 for 9 and 10, +30 for 7 and 8, -30 for 6 or less.
int CrowdShift(int drawingPower);
// Applies CrowdShift to crowdLevel, kept within 0..420.
void ShiftCrowd(int drawingPower);
// Adds to crowdLevel, kept within 0..420 (the +50 of an act or announcement).
void RaiseCrowd(int amount);

// The hurt mark: name is out of action for the next n match starts (the
// event driver counts them down; a single space means nobody). A later mark
// replaces an earlier one.
void MarkHurt(std::string_view name, int n);

// The commissioner's announcement that turns a random gimmick match into a
// ladder, first blood, stretcher or cage match: sets gimmick (1..4) and makes
// the match a singles streetfight.
void AnnounceGimmick();

}  // namespace bn
