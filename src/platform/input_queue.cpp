/*
 * Button queues each press or release in transitions_, while Move only updates current_.
 * NextPointer hands the game those queued changes in order, then at most one report of where the
 * pointer has moved since returned_. readingKeys_ picks how keys are used: in pointer reads Press
 * turns Enter, Space and Escape into queued clicks; in key reads bytes collect in keys_. NextKey
 * and EndPause both empty transitions_ and set returned_ to current_, so anything that happened
 * before is never reported to a later pointer read.
 */
#include "platform/input_queue.h"

#include <algorithm>

#include "platform/side_panel.h"

namespace bn {

// keys_ is left alone here; the next StartKeyRead that follows a pointer read empties it.
void InputQueue::StartPointerRead(const KeyClicks& keys) {
    readingKeys_ = false;
    keyClicks_ = keys;
}

std::optional<PointerState> InputQueue::NextPointer() {
    if (!transitions_.empty()) {
        returned_ = transitions_.front();
        transitions_.pop_front();
        return returned_;
    }
    // Moves alone are never queued: after several moves the game reads only the latest position,
    // and only once.
    if (current_.buttons != returned_.buttons || current_.x != returned_.x || current_.y != returned_.y) {
        returned_ = current_;
        return returned_;
    }
    return std::nullopt;
}

void InputQueue::StartKeyRead() {
    // Only the switch from pointer reads clears keys_, so bytes typed ahead between two key reads
    // survive.
    if (!readingKeys_) {
        keys_.clear();
        readingKeys_ = true;
    }
}

std::optional<char> InputQueue::NextKey() {
    // Clicks made during a key read are discarded, and returned_ catches up so the next pointer
    // read does not report them as a move either.
    transitions_.clear();
    returned_ = current_;
    if (keys_.empty()) return std::nullopt;
    const char c = keys_.front();
    keys_.pop_front();
    return c;
}

void InputQueue::EndPause() {
    transitions_.clear();
    returned_ = current_;
}

void InputQueue::DropPending() {
    EndPause();
    keys_.clear();
}

void InputQueue::Move(int x, int y) {
    if (x >= kScreenWidth && PanelShown()) return;
    current_.x = std::clamp(x, 0, kScreenWidth - 1);
    current_.y = std::clamp(y, 0, kScreenHeight - 1);
}

void InputQueue::Button(int bit, bool down, int x, int y) {
    // The bit is remembered so that its release, wherever it happens, is swallowed below instead
    // of clearing a button the game never saw pressed.
    if (down && x >= kScreenWidth && PanelShown()) {
        besideScreen_ |= bit;
        return;
    }
    if (!down && (besideScreen_ & bit) != 0) {
        besideScreen_ &= ~bit;
        return;
    }
    // A press on the screen released beside it is released at its edge.
    current_.x = std::clamp(x, 0, kScreenWidth - 1);
    current_.y = std::clamp(y, 0, kScreenHeight - 1);
    if (down) current_.buttons |= bit;
    else current_.buttons &= ~bit;
    transitions_.push_back(current_);
}

// The click is a left press and release at the key's spot, and it replaces whatever buttons
// current_ holds in those two states.
void InputQueue::Click(const KeyClick& click) {
    if (!click.set) return;
    PointerState state = current_;
    state.x = click.x;
    state.y = click.y;
    state.buttons = 1;
    transitions_.push_back(state);
    state.buttons = 0;
    transitions_.push_back(state);
}

void InputQueue::Press(Key key, bool repeat) {
    if (!readingKeys_) {
        // A held key's repeats are ignored, so one press gives one click.
        if (repeat) return;
        if (key == Key::Enter || key == Key::Space) Click(keyClicks_.enter);
        if (key == Key::Escape) Click(keyClicks_.escape);
    } else if (key == Key::Enter) {
        keys_.push_back('\r');
    } else if (key == Key::Backspace) {
        keys_.push_back('\b');
    }
}

void InputQueue::Type(char byte) {
    if (readingKeys_) keys_.push_back(byte);
}

}  // namespace bn
