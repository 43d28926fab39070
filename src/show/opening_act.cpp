/*
 * Opens the event with a randomly drawn musical act and, under a heel commissioner, follows the
 * rock band's act with the commissioner's confrontation. OpeningAct draws the event heading, lets
 * IntroduceAct draw and play the act, then uses the returned key to decide on BandConfrontation,
 * redrawing the heading first.
 */
#include "show/opening_act.h"

#include "data/game_state.h"
#include "kit/kit.h"
#include "platform/platform.h"
#include "show/angle_frame.h"
#include "show/segment_lines.h"

namespace bn {

namespace {

void EventHeading() {
    ClearWithBanner();
    DrawLargeText(323, 50, kLightBlue, kBlue, game.eventName.View());
}

}  // namespace

// Both screens wait for a click after every line, the last one included: the
// last click ends the screen (there is no NEXT button).

void OpeningAct() {
    EventHeading();
    const std::string key = IntroduceAct();
    // IntroduceAct returns only the key, so row 0 is recognised by comparing its key string, and
    // any side other than exactly "HEEL" skips the confrontation.
    if (game.commissionerSide == "HEEL" && key == kOpeningActs[0].key) {
        EventHeading();
        BandConfrontation();
    }
}

std::string IntroduceAct() {
    // A heel commissioner is left out of the opening because BandConfrontation brings him into the
    // ring with the band.
    if (game.commissionerSide != "HEEL") {
        SegmentHeading(game.commissioner + " IS IN THE RING WITH " + game.faceCommentator + "...");
    } else {
        SegmentHeading(game.faceCommentator + " IS IN THE RING...");
    }
    SegmentBody body = AnnouncementFrame(30);
    BodyLine(body, Spoken("LADIES AND GENTLEMEN...WELCOME TO WRESTLEMANIA!!!"));
    BodyLine(body, SpeechOpens("TO START OFF THE SHOW, PLEASE WELCOME...."));
    const OpeningActRow& act = kOpeningActs[static_cast<std::size_t>(Random(10))];
    BodyLine(body, act.introduction);
    BodyLine(body, std::string(act.key) + " GETS A THUNDEROUS WELCOME FROM THESE FANS!");
    BodyLine(body, act.performance);
    // The enum's underlying value indexes kActClosingLines, so the enumerators must stay in the
    // table's order Band, FemaleSinger, MaleSinger.
    BodyLine(body, kActClosingLines[static_cast<std::size_t>(act.group)]);
    BodyLine(body, "WHAT A WAY TO START OFF WRESTLEMANIA!!!!");
    RaiseCrowd(50);
    ClearDevice();
    return act.key;
}

void BandConfrontation() {
    const std::string band = kOpeningActs[0].key;
    SegmentHeading(game.commissioner + " HAS ENTERED THE RING WITH " + band);
    SegmentBody body = StorylineFrame();
    BodyLine(body, game.commissioner + " : " + Spoken("THIS IS SOME SORT OF JOKE, RIGHT?"));
    BodyLine(body, Spoken("SHOULDN'T YOU BE IN A RETIREMENT HOME SOMEWHERE?"));
    BodyLine(body, "WAIT! HE TURNS AROUND...");
    for (const char* line : kBandMemberLines) BodyLine(body, line);
    BodyLine(body, "THE FANS GO NUTS..." + band + " HAVE PINNED " + game.commissioner + "!!");
    BodyLine(body, "WRESTLEMANIA IS OFF TO A FLYING START!!");
    RaiseCrowd(50);
    ClearDevice();
}

}  // namespace bn
