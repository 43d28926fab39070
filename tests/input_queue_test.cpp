// The input queue of the window and the browser back ends: presses never lost,
// the keys that stand for clicks, typing only while the game reads the keyboard.
#include "platform/input_queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace bn {
namespace {

std::vector<PointerState> Drain(InputQueue& q) {
    std::vector<PointerState> out;
    while (const auto p = q.NextPointer()) out.push_back(*p);
    return out;
}

std::string Typed(InputQueue& q) {
    std::string out;
    while (const auto c = q.NextKey()) out += *c;
    return out;
}

void ExpectStates(const std::vector<PointerState>& got, const std::vector<PointerState>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].buttons, want[i].buttons) << i;
        EXPECT_EQ(got[i].x, want[i].x) << i;
        EXPECT_EQ(got[i].y, want[i].y) << i;
    }
}

const KeyClicks kKeys{{true, 577, 422}, {true, 577, 300}};

TEST(InputQueue, AShortPressBetweenTwoReadsIsNeverLostAndMovesAreKeptInside) {
    InputQueue q;
    q.StartPointerRead({});
    EXPECT_FALSE(q.NextPointer());
    q.Move(10, 20);
    q.Button(1, true, 30, 40);
    q.Button(1, false, 31, 41);
    q.Move(-5, 900);
    ExpectStates(Drain(q), {{1, 30, 40}, {0, 31, 41}, {0, 0, kScreenHeight - 1}});
    q.Move(0, kScreenHeight - 1);  // where it is already: nothing new
    EXPECT_FALSE(q.NextPointer());
}

TEST(InputQueue, KeysStandForTheScreensClicksOncePerPress) {
    InputQueue q;
    q.StartPointerRead(kKeys);
    q.Press(InputQueue::Key::Enter, false);
    q.Press(InputQueue::Key::Enter, true);  // held down
    q.Press(InputQueue::Key::Space, false);
    q.Press(InputQueue::Key::Escape, false);
    q.Press(InputQueue::Key::Backspace, false);
    q.Type('x');
    // The clicks, then the pointer where the mouse really is.
    ExpectStates(Drain(q), {{1, 577, 422}, {0, 577, 422}, {1, 577, 422}, {0, 577, 422}, {1, 577, 300}, {0, 577, 300},
                            {0, 0, 0}});
    // A screen without those boxes: the keys do nothing.
    q.StartPointerRead({});
    q.Press(InputQueue::Key::Enter, false);
    q.Press(InputQueue::Key::Escape, false);
    EXPECT_TRUE(Drain(q).empty());
}

TEST(InputQueue, TypingCountsOnlyWhileTheGameReadsTheKeyboard) {
    InputQueue q;
    q.StartPointerRead(kKeys);
    q.Type('a');  // before the game reads the keyboard: dropped
    q.StartKeyRead();
    q.Press(InputQueue::Key::Enter, false);
    q.Type('B');
    q.Type(' ');
    q.Type('\xc3');  // every byte of UTF-8 text: the console decides what it keeps
    q.Type('\xa9');
    q.Press(InputQueue::Key::Backspace, true);  // held Backspace repeats
    q.Press(InputQueue::Key::Space, false);     // its character comes by Type
    q.Press(InputQueue::Key::Escape, false);
    q.Button(1, true, 5, 5);                    // a click does nothing
    q.Button(1, false, 5, 5);
    EXPECT_EQ(Typed(q), "\rB \xc3\xa9\b");
    q.StartKeyRead();  // still reading: what is typed ahead stays
    q.Type('c');
    q.StartKeyRead();
    EXPECT_EQ(Typed(q), "c");
    q.StartPointerRead(kKeys);
    EXPECT_FALSE(q.NextPointer());  // the click made while typing is gone
}

TEST(InputQueue, PressesDuringAPauseAreNotClicksOnTheNextScreen) {
    InputQueue q;
    q.StartPointerRead(kKeys);
    q.Button(1, true, 100, 100);
    q.Button(1, false, 100, 100);
    q.Press(InputQueue::Key::Enter, false);
    q.EndPause();
    EXPECT_TRUE(Drain(q).empty());
    q.Move(101, 100);
    ExpectStates(Drain(q), {{0, 101, 100}});
    // A pause of fast mode that a key ended: what was typed goes too.
    q.StartKeyRead();
    q.Type('y');
    q.Button(1, true, 7, 7);
    q.DropPending();
    EXPECT_EQ(Typed(q), "");
    q.StartPointerRead(kKeys);
    ExpectStates(Drain(q), {});
}

}  // namespace
}  // namespace bn
