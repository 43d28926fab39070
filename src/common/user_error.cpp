/*
 * Shows a user-error screen for the booking and file options, picked by number from a fixed text
 * table, and clears the booked card. Number 3 (kBookingExit) draws nothing and does not wait, but
 * still clears the card. Every other number draws the banner and title, then the table's lines
 * when it has any, and then waits for NEXT.
 */
#include "common/user_error.h"

#include "data/game_state.h"
#include "kit/kit.h"

namespace bn {

namespace {

// Null pointers mark lines a screen lacks; only the fully-booked entry fills moreSolution, which
// is drawn as up to two extra red lines under the solution.
struct ErrorText {
    const char* errorLine;
    const char* explanation;
    const char* solution;
    const char* moreSolution[2];
};

// Indexed by error number; 0 and 3 have no screen text.
constexpr ErrorText kErrors[6] = {
    {nullptr, nullptr, nullptr, {nullptr, nullptr}},
    {"ERROR : \" DOUBLE DUTY \"", "THIS WRESTLER HAS ALREADY GOT A MATCH!",
     "BOOK THE CARD AGAIN WITHOUT USING THIS WRESTLER TWICE!", {nullptr, nullptr}},
    {"ERROR : \" SHORT STAFFED \"", "YOU HAVEN'T ENOUGH FIT WRESTLERS TO HOLD AN EVENT!",
     "USE THE 'HIRE WRESTLER' OPTION TO GET SOME MORE WRESTLERS!", {nullptr, nullptr}},
    {nullptr, nullptr, nullptr, {nullptr, nullptr}},
    {"ERROR : \" FULLY BOOKED \"", "THE FILE CAN ONLY HOLD SIXTY-NINE MEN!", "EITHER :",
     {"A)DELETE SOME MEN or", "B)MODIFY A WRESTLER YOU DON'T NEED TO BECOME THE MAN YOU WANT TO ADD."}},
    {"ERROR : \" MINIMUM \"", "THE FILE NEEDS A MINIMUM OF TWENTY-THREE WRESTLERS!",
     "YOU MUST HAVE TWENTY THREE MEN, THERE ARE NO ALTERNATIVES.", {nullptr, nullptr}},
};

}  // namespace

void UserError(int number) {
    const bool screen = number != kBookingExit;
    if (screen) {
        ClearWithBanner();
        DrawText(320, 60, kLightBlue, kBlue, "BRUISER NATION USER ERROR");
        SetTextJustify(HJustify::Left, VJustify::Top);
        // Numbers outside 1 to 5 get just the banner and title, and the table is never indexed for
        // them; entries 0 and 3 fail the null check the same way.
        if (number >= 1 && number <= 5 && kErrors[number].errorLine != nullptr) {
            const ErrorText& e = kErrors[number];
            DrawText(40, 100, kLightRed, kRed, e.errorLine);
            DrawSmallText(60, 160, kLightBlue, kBlue, e.explanation);
            DrawText(40, 200, kLightRed, kRed, "SOLUTION");
            DrawSmallText(60, 240, kLightBlue, kBlue, e.solution);
            for (int i = 0; i < 2; ++i) {
                if (e.moreSolution[i] != nullptr) DrawSmallText(80, 260 + 20 * i, kLightRed, kRed, e.moreSolution[i]);
            }
        }
    }
    // The card is cleared before the wait, and for every number, with or without a screen.
    for (int w = 0; w < 43; ++w) game.card.Word(w) = UNSET;
    if (screen) WaitForNext("NEXT");
}

}  // namespace bn
