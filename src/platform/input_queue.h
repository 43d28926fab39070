// The input of a back end that receives events (the window, the browser's
// page) until the game reads it: every change of the buttons is queued, so a
// short press is never lost; a key that stands for a click while the game
// waits for the pointer becomes that click; typed text is kept only while the
// game reads the keyboard.
#pragma once

#include <deque>
#include <optional>

#include "platform/platform.h"

namespace bn {

class InputQueue {
public:
    // The game reads the pointer; keys are the clicks Enter, Space and Escape
    // stand for on this screen.
    void StartPointerRead(const KeyClicks& keys);
    // What the game reads next, when anything has happened: the oldest queued
    // change of the buttons, or else the pointer's new place.
    std::optional<PointerState> NextPointer();

    // The game reads the keyboard. Keys pressed while it read the pointer are
    // dropped.
    void StartKeyRead();
    // The oldest typed byte ('\r' Enter, '\b' Backspace, else a byte of the
    // UTF-8 text typed), when there is one. A click while the game reads the
    // keyboard does nothing.
    std::optional<char> NextKey();

    // After a pause: the presses made during it are not clicks on the next screen.
    void EndPause();
    // After a pause that a press or a key ended: that press or key, and
    // anything it typed, are not taken by the next screen either.
    void DropPending();

    // Events. Positions are in the picture's pixels (kept inside the screen).
    // While the picture beside the screen is shown (side_panel.h), what
    // happens right of the screen is not the game's: the pointer does not
    // move there, and a press there, with its release, never reaches it.
    void Move(int x, int y);
    void Button(int bit, bool down, int x, int y);  // bit 1 left, 2 right, 4 middle
    enum class Key { Enter, Space, Escape, Backspace };
    // A key pressed (repeat: held down). While the game waits for the pointer,
    // Enter and Space give the click that continues, Escape the one that goes
    // back, once per press; while it reads the keyboard, Enter and Backspace
    // are typed (Space comes as its character, as any other).
    void Press(Key key, bool repeat);
    // A byte of the UTF-8 text typed, kept while the game reads the keyboard
    // (the console keeps what it can show).
    void Type(char byte);

private:
    void Click(const KeyClick& click);

    PointerState current_;   // the pointer as the events left it
    PointerState returned_;  // the pointer as the game last read it
    std::deque<PointerState> transitions_;
    std::deque<char> keys_;
    bool readingKeys_ = false;
    KeyClicks keyClicks_;
    int besideScreen_ = 0;   // the buttons pressed on the picture beside the screen
};

}  // namespace bn
