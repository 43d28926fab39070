/*
 * Holds the result commentary in game.commentaryLines slots 1 to 7, with game.nextCommentaryLine
 * as the write cursor, and draws the screen a match ends on. AddCommentaryLine writes at the
 * cursor and advances it, while ClearCommentary blanks the slots and leaves the cursor as it is.
 * ShowMatchScreen paints the event name, an optional label, the header, the time, style and
 * quality boxes and the crowd bar. It then reveals the non-empty lines one click at a time and
 * returns on NEXT.
 */
#include "match/match_screen.h"

#include "data/game_state.h"
#include "kit/kit.h"

namespace bn {

void AddCommentaryLine(std::string_view line) {
    const int k = game.nextCommentaryLine;
    // Slot 0 is never written, and the cursor advances even when it is out of range, so every call
    // past the seventh changes no line.
    if (k >= 1 && k <= 7) game.commentaryLines[static_cast<std::size_t>(k)] = line;
    ++game.nextCommentaryLine;
}

void ClearCommentary() {
    for (int k = 1; k <= 7; ++k) game.commentaryLines[static_cast<std::size_t>(k)] = "";
}

namespace {

// A caption box over a value box, with both texts centred in them.
void InfoBox(int x1, int x2, std::string_view caption, std::string_view value) {
    DrawThinFrame(x1, 140, x2, 160);
    DrawThinFrame(x1, 162, x2, 190);
    const int centre = (x1 + x2) / 2;
    DrawSmallText(centre, 152, kLightRed, kRed, caption);
    DrawSmallText(centre, 177, kLightBlue, kBlue, value);
}

}  // namespace

void ShowMatchScreen(std::string_view header, std::string_view time, std::string_view style,
                     std::string_view quality, std::string_view label, const std::array<Text<255>, 8>& lines) {
    const std::array<Text<255>, 8> shown = lines;
    const std::string headerText(header), timeText(time), styleText(style), qualityText(quality),
        labelText(label);

    ClearWithBanner();
    if (game.eventKind == 1) {
        DrawLargeText(323, 50, kLightBlue, kBlue, game.eventName);
    } else {
        DrawLargeText(323, 50, kLightRed, kRed, game.eventName);
    }
    // A label of "X" means no label, and its frame is left out.
    if (labelText != "X") {
        DrawThinFrame(40, 78, 600, 95);
        DrawSmallText(320, 88, kLightGreen, kGreen, labelText);
    }
    DrawThinFrame(40, 100, 600, 125);
    DrawSmallText(320, 113, kLightRed, kRed, headerText);
    InfoBox(40, 140, "TIME", timeText);
    InfoBox(170, 350, "MATCH TYPE", styleText);
    InfoBox(380, 600, "MATCH LEVEL", qualityText);
    DrawThinFrame(40, 200, 600, 220);
    DrawSmallText(320, 212, kLightGreen, kGreen, "CLICK MOUSE TO ADVANCE");
    DrawThinFrame(40, 222, 600, 380);
    DrawButton("NEXT");

    SetColour(kLightBlue);
    Rectangle(39, 400, 461, 418);
    Rectangle(39, 422, 461, 440);
    DrawSmallText(250, 410, kLightGreen, kGreen, "CROWD LEVEL");
    if (game.crowdLevel > 0) {
        SetFillStyle(FillPattern::Solid, kRed);
        // The bar is one pixel per crowd point from x 40, capped at 420 to stay inside the
        // outline; a level of 500 would stop at x 460.
        Bar(40, 423, 40 + std::min<int>(game.crowdLevel, 420), 439);
    }

    SetTextJustify(HJustify::Left, VJustify::Top);
    int y = 240;
    for (int k = 1; k <= 7; ++k) {
        const Text<255>& line = shown[static_cast<std::size_t>(k)];
        if (line.Empty()) continue;
        // The wait is keyed to slot 1, not to the first line shown: with slot 1 empty, even the
        // first visible line waits for a click.
        if (k != 1) WaitForClick();
        // Lines step 20 pixels down from y 240, so the seventh sits at y 360, inside the 222 to
        // 380 frame.
        DrawSmallText(50, y, kLightBlue, kBlue, "* " + line);
        y += 20;
    }
    WaitForBox({kButtonBox});
}

void ShowCurrentMatchScreen() {
    ShowMatchScreen(game.matchHeader, game.matchTime, game.matchStyle, game.matchQuality, game.matchLabel,
                    game.commentaryLines);
}

}  // namespace bn
