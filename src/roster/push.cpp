/*
 * Sets how a roster wrestler is presented on the card and handles job offers from rival
 * promotions. PushScreen redraws its ten boxes after every click and changes the row's
 * disposition, push or status directly in game.roster. It clamps push and status after each click,
 * whichever box was hit. PushWord and StatusWord turn those numbers into the words the screen
 * shows. RivalOffer draws one rival through RivalPromotion and, when accepted, changes only
 * promotionCode.
 */
#include "roster/push.h"

#include <algorithm>
#include <string>

#include "data/game_state.h"
#include "kit/kit.h"

namespace bn {

namespace {

// Indexed by push + 2: -2 gives "LOWEST", 2 gives "ULTIMATE".
constexpr std::string_view kPushWords[5] = {"LOWEST", "LOW", "NORMAL", "GOOD", "ULTIMATE"};
constexpr std::string_view kStatusWords[3] = {"OPENER", "MID CARDER", "SUPERSTAR"};

// The nine boxes of the push screen, row by row, then BACK.
constexpr Box kPushBoxes[10] = {
    {140, 150, 240, 190}, {270, 150, 370, 190}, {400, 150, 500, 190},
    {140, 250, 240, 290}, {270, 250, 370, 290}, {400, 250, 500, 290},
    {140, 350, 240, 390}, {270, 350, 370, 390}, {400, 350, 500, 390},
    kButtonBox,
};
// Captions in the same order as kPushBoxes, so "+" on the push row is box 3 and raises the push.
constexpr std::string_view kPushCaptions[10] = {"FACE", "BOTH", "HEEL", "+", "KEEP", "-", "+", "KEEP", "-", "BACK"};

void DrawPushScreen(const RosterEntry& row) {
    ClearWithBanner();
    for (int i = 0; i < 10; ++i) {
        const Box& b = kPushBoxes[i];
        DrawButtonFrame(b);
        // BACK's caption has a fixed spot. The others are centred across their box, 22 px below
        // its top, which is near the middle of a 40 px box.
        const int x = i == 9 ? 577 : (b.x1 + b.x2) / 2;
        const int y = i == 9 ? 422 : b.y1 + 22;
        DrawText(x, y, kLightBlue, kBlue, kPushCaptions[i]);
    }
    DrawText(320, 55, kLightBlue, kBlue, row.name);
    DrawText(320, 110, kLightRed, kRed, "CURRENT DISPOSITION : " + row.disposition);
    DrawText(320, 220, kLightRed, kRed, std::string("CURRENT PUSH : ") + std::string(PushWord(row.push)));
    DrawText(320, 330, kLightRed, kRed, std::string("CURRENT STATUS : ") + std::string(StatusWord(row.status)));
}

}  // namespace

// Clamping before the lookup keeps any stored value inside the array. Example: push 5 shows
// "ULTIMATE".
std::string_view PushWord(int push) { return kPushWords[std::clamp(push, -2, 2) + 2]; }

std::string_view StatusWord(int status) { return kStatusWords[std::clamp(status, 0, 2)]; }

void PushScreen(int r) {
    if (r < 1 || r > kRosterRows) return;
    RosterEntry& row = game.roster[static_cast<std::size_t>(r)];
    static constexpr std::string_view kDispositions[3] = {"FACE", "BOTH", "HEEL"};
    // The left box of a row adds 1, KEEP adds 0 and the right box subtracts 1.
    static constexpr int kSteps[3] = {+1, 0, -1};
    for (;;) {
        DrawPushScreen(row);
        const int choice = WaitForBox(kPushBoxes, 10);
        // Boxes 0-2 set the disposition, 3-5 move the push, 6-8 move the status, and 9 is BACK.
        if (choice < 3) {
            row.disposition = kDispositions[choice];
        } else if (choice < 6) {
            row.push = static_cast<std::int16_t>(row.push + kSteps[choice - 3]);
        } else if (choice < 9) {
            row.status = static_cast<std::int16_t>(row.status + kSteps[choice - 6]);
        }
        // The clamp runs on every pass, BACK included. Example: push 2 plus "+" becomes 3, then 2.
        row.push = static_cast<std::int16_t>(std::clamp<int>(row.push, -2, 2));
        row.status = static_cast<std::int16_t>(std::clamp<int>(row.status, 0, 2));
        if (choice == 9) return;
    }
}

std::string_view RivalPromotion(std::string_view playerCode, int k) {
    // The first of each pair is offered for k = 1, the second for k = 0.
    if (playerCode == "WWF") return k == 1 ? "ECW" : "WCW";
    if (playerCode == "WCW") return k == 1 ? "WWF" : "ECW";
    if (playerCode == "ECW") return k == 1 ? "WCW" : "WWF";
    // Any other code, "FED" included, gets no rival.
    return {};
}

int RivalOffer() {
    const std::string_view offering = RivalPromotion(game.promotionCode, Random(2));
    // Only the three preset promotions make offers to each other.
    if (offering.empty()) return 0;
    ClearWithBanner();
    DrawText(320, 180, kLightGreen, kGreen, std::string(offering) + " OFFER YOU A CONTRACT!!!");
    DrawText(320, 225, kLightRed, kRed, "ACCEPT THEIR OFFER?");
    const bool accepted = PickOfTwo(250, "YES", "NO");
    SetTextJustify(HJustify::Left, VJustify::Top);
    if (!accepted) return 0;
    // Accepting changes only the code here; nothing else about the promotion is set up in this
    // function.
    game.promotionCode = offering;
    return 1;
}

}  // namespace bn
