// The headless back end: no window; the player is a script of commands.
//
// Commands are taken in order as the game asks for input. Pointer commands
// answer pointer readings; typed lines and keys go to the keyboard buffer
// (typing ahead is kept, as a keyboard would). A pointer command met while the
// game waits for the keyboard is dropped with a warning, as a click does
// nothing on a typing screen. When the game waits and the script is used up,
// the run ends with exit code 90.
#include <chrono>
#include <cstdlib>
#include <deque>
#include <istream>
#include <memory>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"

namespace bn {

namespace {

class HeadlessBackend final : public Backend {
public:
    HeadlessBackend(std::unique_ptr<std::istream> script, std::string scriptName, std::vector<std::string> readAhead)
        : name_(std::move(scriptName)), script_(std::move(script)), readAhead_(readAhead.begin(), readAhead.end()) {}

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
        std::string line;
        if (!NextLine(line)) {
            std::cerr << "SCRIPT ENDED\n";
            HaltProgram(90);
        }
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
                keys_.push_back(rest[0]);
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

    // The next line of the script; it is read only now, so a script that comes
    // through a pipe can be written while the game runs.
    bool NextLine(std::string& line) {
        if (!readAhead_.empty()) {
            line = std::move(readAhead_.front());
            readAhead_.pop_front();
        } else if (!script_ || !std::getline(*script_, line)) {
            return false;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    }

    void Warn(std::size_t number, const std::string& what) {
        std::cerr << name_ << ":" << number << ": " << what << '\n';
    }

    std::string name_;
    std::unique_ptr<std::istream> script_;
    std::deque<std::string> readAhead_;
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
    return std::make_unique<HeadlessBackend>(std::move(script), std::move(scriptName), std::move(readAhead));
}

}  // namespace bn
