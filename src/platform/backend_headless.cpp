// The headless back end: no window; the player is a script of commands.
//
// The commands come from a source pulled one at a time: the lines of a script
// file, standard input, or a program playing in-process. Commands are taken in
// order as the game asks for input. Pointer commands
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
#include <cstdlib>
#include <deque>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace bn {

namespace {

class HeadlessBackend final : public Backend {
public:
    HeadlessBackend(CommandSource source, std::string scriptName, bool streamed)
        : name_(std::move(scriptName)), source_(std::move(source)), streamed_(streamed) {}

    PointerState ReadPointer(const Framebuffer& fb) override {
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
    void Delay(const Framebuffer&, int) override {}
    std::uint32_t RealMillis() override { return realMillis_ += 10; }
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
        const std::size_t number = ++count_;
        std::string line = std::move(*next);
        if (!line.empty() && line.back() == '\r') line.pop_back();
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
            if (rest == "ENTER") keys_.push_back('\r');
            else if (rest == "BACKSPACE") keys_.push_back('\b');
            else if (rest == "SPACE" || rest.empty()) keys_.push_back(' ');
            else keys_.push_back(rest[0]);
        } else if (command == "shot") {
            TraceLine("shot " + rest);
            if (!WritePng(fb, rest)) Warn(number, "cannot write " + rest);
        } else if (command == "seed") {
            // Only meaningful as the first command; read when the script is installed.
        } else {
            Warn(number, "unknown command: " + line);
        }
    }

    void Warn(std::size_t number, const std::string& what) {
        std::cerr << name_ << ":" << number << ": " << what << '\n';
    }

    std::string name_;
    CommandSource source_;
    bool streamed_ = false;
    std::uint64_t waitsAtLastCommand_ = ~std::uint64_t{0};
    std::size_t count_ = 0;
    std::deque<PointerState> pointerQueue_;
    std::deque<char> keys_;
    PointerState current_;
    std::uint32_t realMillis_ = 0;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend(std::string scriptText, std::string scriptName) {
    auto lines = std::make_shared<std::vector<std::string>>();
    std::istringstream in(scriptText);
    std::string line;
    while (std::getline(in, line)) lines->push_back(line);
    CommandSource source = [lines, next = std::size_t{0}]() mutable -> std::optional<std::string> {
        if (next >= lines->size()) return std::nullopt;
        return (*lines)[next++];
    };
    return std::make_unique<HeadlessBackend>(std::move(source), std::move(scriptName), false);
}

std::unique_ptr<Backend> MakeStreamingBackend(CommandSource source, std::string sourceName) {
    return std::make_unique<HeadlessBackend>(std::move(source), std::move(sourceName), true);
}

}  // namespace bn
