/*
 * Draws the frames of show segments, steps through their text lines, and adjusts the shared crowd
 * level. A frame labels the screen and returns a SegmentBody holding the next line's y and the
 * step between lines. BodyLine draws a line and waits before advancing. LastBodyLine draws without
 * waiting, leaving the wait to the caller, such as EndSegment. Template lines have their {keys}
 * replaced by LineMark values before they are played. Crowd changes go through game.crowdLevel
 * clamped to 0..kMaxCrowd, and AnnounceGimmick combines all of these to choose and announce the
 * current match's gimmick.
 */
#include "show/angle_frame.h"

#include <algorithm>

#include "data/game_state.h"
#include "data/match_types.h"
#include "kit/kit.h"
#include "match/participants.h"
#include "platform/platform.h"
#include "show/segment_lines.h"

namespace bn {

namespace {

constexpr int kBodyX = 140;
constexpr int kLabelX = 40;
constexpr int kMaxCrowd = 420;

void Label(int y, std::string_view text) { DrawSmallText(kLabelX, y, kLightRed, kRed, text); }

}  // namespace

void SegmentHeading(std::string_view text) {
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    DrawSmallText(320, 100, kLightGreen, kGreen, text);
    SetTextJustify(HJustify::Left, VJustify::Top);
}

SegmentBody StorylineFrame() {
    SetTextJustify(HJustify::Left, VJustify::Top);
    Label(140, "REMARKS :");
    // Body lines start level with the REMARKS label at 140 and run 30 apart.
    return SegmentBody{140, 30};
}

SegmentBody RingFrame(int drawingPower) {
    SetTextJustify(HJustify::Left, VJustify::Top);
    Label(140, "CROWD :");
    Label(170, "REMARKS :");
    DrawSmallText(kBodyX, 140, kLightBlue, kBlue, CrowdWord(drawingPower));
    // The crowd word fills the CROWD row, so the remarks start one row lower, at 170.
    return SegmentBody{170, 30};
}

SegmentBody AnnouncementFrame(int step) {
    SetTextJustify(HJustify::Left, VJustify::Top);
    Label(140, "PURPOSE :");
    Label(170, "REMARKS :");
    DrawSmallText(kBodyX, 140, kLightGreen, kGreen, "PUBLIC ANNOUNCEMENT");
    return SegmentBody{170, step};
}

void BodyLine(SegmentBody& body, std::string_view text) {
    DrawSmallTextAndWait(kBodyX, body.y, kLightBlue, kBlue, text);
    body.y += body.step;
}

void LastBodyLine(SegmentBody& body, std::string_view text) {
    DrawSmallText(kBodyX, body.y, kLightBlue, kBlue, text);
    body.y += body.step;
}

void BodyLines(SegmentBody& body, std::initializer_list<std::string> lines) {
    std::size_t left = lines.size();
    for (const std::string& line : lines) {
        // left counts the lines still to come, so only the final line skips the wait; three lines
        // give wait, wait, no wait.
        if (--left > 0) {
            BodyLine(body, line);
        } else {
            LastBodyLine(body, line);
        }
    }
}

namespace {

// Copies the template. At each '{' it tries the marks in order, inserts the value of the first key
// that matches the text there, and skips past that key. An unmatched '{' is copied as is. Only
// keys starting with '{' can match. For example, "{A} WINS" with {A} mapped to BOB gives "BOB
// WINS".
std::string Fill(std::string_view tmpl, const LineMark* first, const LineMark* end) {
    std::string out;
    std::size_t i = 0;
    while (i < tmpl.size()) {
        bool replaced = false;
        if (tmpl[i] == '{') {
            for (const LineMark* m = first; m != end; ++m) {
                if (tmpl.substr(i, m->key.size()) == m->key) {
                    out += m->value;
                    i += m->key.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out += tmpl[i++];
    }
    return out;
}

void Play(SegmentBody& body, const std::vector<const char*>& lines, const LineMark* first, const LineMark* end,
          bool last) {
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string text = Fill(lines[k], first, end);
        // With last set, the final line is drawn without waiting so it can close the segment;
        // otherwise every line waits.
        if (last && k + 1 == lines.size()) {
            LastBodyLine(body, text);
        } else {
            BodyLine(body, text);
        }
    }
}

}  // namespace

std::string FillLine(std::string_view tmpl, std::initializer_list<LineMark> marks) {
    return Fill(tmpl, marks.begin(), marks.end());
}

std::string FillLine(std::string_view tmpl, const std::vector<LineMark>& marks) {
    return Fill(tmpl, marks.data(), marks.data() + marks.size());
}

void PlayLines(SegmentBody& body, const std::vector<const char*>& lines, std::initializer_list<LineMark> marks,
               bool last) {
    Play(body, lines, marks.begin(), marks.end(), last);
}

void PlayLines(SegmentBody& body, const std::vector<const char*>& lines, const std::vector<LineMark>& marks,
               bool last) {
    Play(body, lines, marks.data(), marks.data() + marks.size(), last);
}

void EndSegment() { WaitForNext("NEXT"); }

std::string Spoken(std::string_view words) { return Joined("\"", words) + "\""; }
std::string SpeechOpens(std::string_view words) { return Joined("\"", words); }
std::string SpeechCloses(std::string_view words) { return std::string(words) + "\""; }

std::string_view CrowdWord(int drawingPower) {
    // Drawing power bands: 9 and up white hot, 8 red hot, 6 or 7 excited, 4 or 5 bored, below 4
    // asleep.
    if (drawingPower >= 9) return "WHITE HOT";
    if (drawingPower == 8) return "RED HOT";
    if (drawingPower >= 6) return "EXCITED";
    if (drawingPower >= 4) return "BORED";
    return "ASLEEP, MAYBE COMATOSE";
}

// +50 for power 9 or more, +30 for 7 or 8, and -30 for anything lower, so even an EXCITED power of
// 6 loses crowd.
int CrowdShift(int drawingPower) {
    if (drawingPower >= 9) return 50;
    if (drawingPower >= 7) return 30;
    return -30;
}

void ShiftCrowd(int drawingPower) {
    // Clamped to 0..420; e.g. a level of 400 with power 9 gives 450, which is stored as 420.
    game.crowdLevel = static_cast<std::int16_t>(std::clamp(game.crowdLevel + CrowdShift(drawingPower), 0, kMaxCrowd));
}

void RaiseCrowd(int amount) {
    game.crowdLevel = static_cast<std::int16_t>(std::clamp(game.crowdLevel + amount, 0, kMaxCrowd));
}

void MarkHurt(std::string_view name, int n) {
    game.hurtWrestler = name;
    game.hurtCountdown = static_cast<std::int16_t>(n);
}

void AnnounceGimmick() {
    ClearWithBanner();
    SegmentHeading(game.commissioner + " IS IN THE RING WITH " + game.faceCommentator + "...");
    SegmentBody body = AnnouncementFrame(20);
    const std::string p1 = RowOf(game.participants[1]).name.Str();
    const std::string p2 = RowOf(game.participants[2]).name.Str();
    BodyLine(body, Spoken(p1 + " VS " + p2 + " WILL BE A WAR!"));
    BodyLine(body, Spoken("BUT...I THINK THAT TO TURN IT INTO A CLASSIC.."));
    BodyLine(body, Spoken("..IT NEEDS A LITTLE SOMETHING EXTRA."));

    Randomize();
    // WWF and ECW promotions pass a larger bound to Random, because only n above 10 picks the
    // cage.
    const bool cage = game.basedOn == "WWF" || game.basedOn == "ECW";
    const int n = 1 + Random(cage ? 14 : 10);
    // n of 1..4 gives gimmick 1, 5..6 gives 2, 7..10 gives 3, and above 10 gives 4.
    if (n <= 4) {
        game.gimmick = 1;
    } else if (n <= 6) {
        game.gimmick = 2;
    } else if (n <= 10) {
        game.gimmick = 3;
    } else {
        game.gimmick = 4;
    }
    // Rows 0..2 are the ladder, first blood and stretcher; the cage has a row
    // for each promotion that gets it.
    const int row = game.gimmick < 4 ? game.gimmick - 1 : (game.basedOn == "WWF" ? 3 : 4);
    const GimmickAnnouncement& a = kGimmickAnnouncements[static_cast<std::size_t>(row)];
    // Lines flagged as spoken are wrapped in quotes through Spoken; the others are drawn as plain
    // narration.
    auto text = [&](int i) { return a.spoken[i] ? Spoken(a.lines[i]) : std::string(a.lines[i]); };
    BodyLines(body, {text(0), text(1), text(2)});

    // Whatever gimmick is chosen, the match type becomes SINGLES_STREETFIGHT and the crowd rises
    // by 50.
    game.matchType = SINGLES_STREETFIGHT;
    RaiseCrowd(50);
    EndSegment();
    ClearDevice();
}

}  // namespace bn
