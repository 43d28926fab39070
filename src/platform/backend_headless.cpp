// The headless back end: no window; the player is a script of commands.
//
// The commands come from a source pulled one at a time, only when the game
// asks for input: the lines of a script (a file, a pipe, standard input) or a
// program playing in-process. Commands are taken in order. Pointer commands
// answer pointer readings; typed lines and keys go to the keyboard buffer
// (typing ahead is kept, as a keyboard would). A pointer command met while the
// game waits for the keyboard is dropped with a warning, as a click does
// nothing on a typing screen. When the game waits and the script is used up,
// the run ends with exit code 90.
//
// A streamed player answers what it last read in the transcript, so every
// command it is asked for must follow a wait line: when the game reads input
// again without having announced a wait (a click that missed every box, a
// second key of a typed line), the streaming back end repeats the last wait
// line before it asks.
#include <chrono>
#include <cstdlib>
#include <deque>
#include <istream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/side_panel.h"
#include "platform/typing.h"

namespace bn {

namespace {

class HeadlessBackend final : public Backend {
public:
    HeadlessBackend(CommandSource source, std::string scriptName, bool streamed)
        : name_(std::move(scriptName)), source_(std::move(source)), streamed_(streamed) {}

    PointerState ReadPointer(const Framebuffer& fb, const KeyClicks& keys) override {
        keyClicks_ = keys;
        for (;;) {
            if (!pointerQueue_.empty()) {
                current_ = pointerQueue_.front();
                pointerQueue_.pop_front();
                return current_;
            }
            Step(fb, Want::Pointer);
        }
    }

    char ReadChar(const Framebuffer& fb) override {
        keyClicks_ = {};
        for (;;) {
            if (!keys_.empty()) {
                const char c = keys_.front();
                keys_.pop_front();
                return c;
            }
            Step(fb, Want::Key);
        }
    }

    void Present(const Framebuffer&) override {}
    void SetPointerVisible(bool) override {}
    // A run on a fixed clock is not held up by its pauses; on the real clock
    // it keeps the game's pace, as the window does.
    void Delay(const Framebuffer&, int milliseconds) override {
        if (!ClockIsFixed()) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
    std::uint32_t RealMillis() override {
        return static_cast<std::uint32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count());
    }
    void ShowFatal(std::string_view) override {}

private:
    enum class Want { Pointer, Key };

    // Carries out the next command of the script.
    void Step(const Framebuffer& fb, Want want) {
        if (streamed_) {
            if (TracedWaitCount() == waitsAtLastCommand_) {
                std::string again = "wait pointer";
                if (want == Want::Key) {
                    again = LastTracedWait();
                    if (again != "wait line" && again != "wait key") again = "wait key";
                }
                TraceLine(again);
            }
            waitsAtLastCommand_ = TracedWaitCount();
        }
        std::optional<std::string> next = source_();
        if (!next) {
            std::cerr << "SCRIPT ENDED\n";
            HaltProgram(90);
        }
        std::string line = std::move(*next);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t number = ++lineNumber_;
        std::istringstream in(line);
        std::string command;
        in >> command;
        if (command.empty() || command[0] == '#') return;
        std::string rest;
        std::getline(in, rest);
        if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);

        if (command == "click" || command == "press" || command == "release") {
            std::istringstream args(rest);
            int b = 1, x = 0, y = 0;
            bool ok = true;
            if (command == "press") ok = static_cast<bool>(args >> b >> x >> y);
            else ok = static_cast<bool>(args >> x >> y);
            if (!ok) {
                Warn(number, "needs numbers: " + line);
                return;
            }
            if (want == Want::Key) {
                Warn(number, "pointer input while the game waits for the keyboard, dropped: " + line);
                return;
            }
            if (command == "click") {
                pointerQueue_.push_back({1, x, y});
                pointerQueue_.push_back({0, x, y});
            } else if (command == "press") {
                pointerQueue_.push_back({b, x, y});
            } else {
                pointerQueue_.push_back({0, x, y});
            }
        } else if (command == "type") {
            for (char c : rest) keys_.push_back(c);
            keys_.push_back('\r');
        } else if (command == "key" && PanelKeyNamed(rest)) {
            // The keys of the picture beside the screen: never the game's.
        } else if (command == "key") {
            // While the game waits for the pointer, Enter, Space and Escape are
            // the clicks they stand for on this screen; otherwise Enter and
            // Space are typed ahead, and Escape does nothing.
            const bool enter = rest == "ENTER" || rest == "SPACE" || rest.empty();
            const KeyClick* click = nullptr;
            if (want == Want::Pointer && enter && keyClicks_.enter.set) click = &keyClicks_.enter;
            if (want == Want::Pointer && rest == "ESCAPE" && keyClicks_.escape.set) click = &keyClicks_.escape;
            if (click != nullptr) {
                pointerQueue_.push_back({1, click->x, click->y});
                pointerQueue_.push_back({0, click->x, click->y});
            } else if (rest == "ENTER") {
                keys_.push_back('\r');
            } else if (rest == "BACKSPACE") {
                keys_.push_back('\b');
            } else if (rest == "SPACE" || rest.empty()) {
                keys_.push_back(' ');
            } else if (rest != "ESCAPE") {
                // The first character, with every byte of its UTF-8.
                const auto size = static_cast<std::ptrdiff_t>(FirstCharacterSize(rest));
                keys_.insert(keys_.end(), rest.begin(), rest.begin() + size);
            }
        } else if (command == "shot") {
            TraceLine("shot " + rest);
            if (!WritePng(fb, rest)) Warn(number, "cannot write " + rest);
        } else if (command == "seed") {
            // Only meaningful as the first command; read when the script is installed.
        } else {
            Warn(number, "unknown command: " + line);
        }
    }

    // F1 shows or hides the picture beside the screen; F2..F4, TAB, PAGEUP
    // and PAGEDOWN are its own keys. True when `name` is one of them.
    static bool PanelKeyNamed(const std::string& name) {
        static constexpr std::pair<std::string_view, PanelKey> kKeys[] = {
            {"F2", PanelKey::F2},   {"F3", PanelKey::F3},         {"F4", PanelKey::F4},
            {"TAB", PanelKey::Tab}, {"PAGEUP", PanelKey::PageUp}, {"PAGEDOWN", PanelKey::PageDown},
        };
        if (name == "F1") {
            TogglePanel();
            return true;
        }
        for (const auto& [keyName, key] : kKeys) {
            if (name == keyName) {
                PressPanelKey(key);
                return true;
            }
        }
        return false;
    }

    void Warn(std::size_t number, const std::string& what) {
        std::cerr << name_ << ":" << number << ": " << what << '\n';
    }

    std::string name_;
    CommandSource source_;
    bool streamed_ = false;
    std::uint64_t waitsAtLastCommand_ = ~std::uint64_t{0};
    std::size_t lineNumber_ = 0;
    std::deque<PointerState> pointerQueue_;
    std::deque<char> keys_;
    PointerState current_;
    KeyClicks keyClicks_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend(std::string scriptText, std::string scriptName) {
    return MakeHeadlessBackend(std::make_unique<std::istringstream>(std::move(scriptText)), std::move(scriptName));
}

std::unique_ptr<Backend> MakeHeadlessBackend(std::unique_ptr<std::istream> script, std::string scriptName,
                                             std::vector<std::string> readAhead) {
    // The script is read a line at a time, only when the game asks, so a
    // script that comes through a pipe can be written while the game runs.
    auto ahead = std::make_shared<std::deque<std::string>>(readAhead.begin(), readAhead.end());
    std::shared_ptr<std::istream> in(std::move(script));
    CommandSource source = [ahead, in]() -> std::optional<std::string> {
        if (!ahead->empty()) {
            std::string line = std::move(ahead->front());
            ahead->pop_front();
            return line;
        }
        std::string line;
        if (!in || !std::getline(*in, line)) return std::nullopt;
        return line;
    };
    return std::make_unique<HeadlessBackend>(std::move(source), std::move(scriptName), false);
}

std::unique_ptr<Backend> MakeStreamingBackend(CommandSource source, std::string sourceName) {
    return std::make_unique<HeadlessBackend>(std::move(source), std::move(sourceName), true);
}

}  // namespace bn
