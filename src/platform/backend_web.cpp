// The browser back end. The page (web/runtime.js) queues the canvas's mouse
// events and the keys as small records; the game takes them from the queue
// whenever it reads input, and when the queue is empty it awaits a promise
// that the next event resolves. Asyncify turns that await into a plain
// blocking call here, so an idle game runs no code at all: no timer, no
// animation frame, nothing until an input event arrives.
//
// The game's picture goes to the canvas at every wait, at the size the game
// gives (the canvas takes its width and height from each picture), as RGBA
// bytes from the palette.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/input_queue.h"
#include "platform/platform.h"
#include "platform/web.h"

// The page's side; each body is JavaScript run in the page.
EM_JS(int, bn_web_has_page, (), { return Module.bnWeb && Module.bnWeb.hasPage() ? 1 : 0; });
// Takes the oldest queued event into out[0..3]: its kind, then its numbers. 0
// when the queue is empty.
EM_JS(int, bn_web_take_event, (int* out), { return Module.bnWeb.takeEvent(out); });
// Resolves when the queue holds an event; the game is idle until then.
EM_ASYNC_JS(void, bn_web_wait_event, (), { await Module.bnWeb.waitEvent(); });
EM_ASYNC_JS(void, bn_web_sleep, (int milliseconds), { await Module.bnWeb.sleep(milliseconds); });
// A pause that a press of a button or a key ends at once (fast mode).
EM_ASYNC_JS(void, bn_web_short_pause, (int milliseconds), { await Module.bnWeb.shortPause(milliseconds); });
EM_JS(void, bn_web_present, (const std::uint8_t* rgba, int width, int height),
      { Module.bnWeb.present(rgba, width, height); });
EM_JS(void, bn_web_pointer_visible, (int visible), { Module.bnWeb.pointerVisible(visible !== 0); });
EM_JS(void, bn_web_show_fatal, (const char* message), { Module.bnWeb.showFatal(UTF8ToString(message)); });
EM_ASYNC_JS(void, bn_web_flush_storage, (), { await Module.bnWeb.flushStorage(); });

namespace bn {

namespace {

// The event records of the page's queue (web/runtime.js uses the same numbers).
enum EventKind : int { kMove = 1, kButtonDown = 2, kButtonUp = 3, kKey = 4, kText = 5 };
enum KeyCode : int { kEnter = 1, kSpace = 2, kEscape = 3, kBackspace = 4 };

struct Event {
    int kind = 0;
    int a = 0, b = 0, c = 0;
};

// The picture last sent to the canvas: a screenshot is what the player sees.
Framebuffer& Shown() {
    static Framebuffer shown;
    return shown;
}
bool& AnythingShown() {
    static bool shown = false;
    return shown;
}

// The UTF-8 bytes of a character the page's keyboard typed.
std::string Utf8(int c) {
    std::string out;
    const auto u = static_cast<std::uint32_t>(c);
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xc0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3f));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xe0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (u & 0x3f));
    } else if (u < 0x110000) {
        out += static_cast<char>(0xf0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (u & 0x3f));
    }
    return out;
}

std::uint8_t Scale63(std::uint8_t v) { return static_cast<std::uint8_t>((std::min<unsigned>(v, 63) * 255u + 31u) / 63u); }

class WebBackend final : public Backend {
public:
    PointerState ReadPointer(const Framebuffer& fb, const KeyClicks& keys) override {
        input_.StartPointerRead(keys);
        for (;;) {
            TakeEvents();
            if (const auto p = input_.NextPointer()) return *p;
            Wait(fb);
        }
    }

    char ReadChar(const Framebuffer& fb) override {
        input_.StartKeyRead();
        for (;;) {
            TakeEvents();
            if (const auto c = input_.NextKey()) return *c;
            Wait(fb);
        }
    }

    void SetPointerVisible(bool visible) override { bn_web_pointer_visible(visible ? 1 : 0); }

    void Delay(const Framebuffer& fb, int milliseconds) override {
        Present(fb);
        bn_web_sleep(milliseconds);
        TakeEvents();
        input_.EndPause();
    }

    void ShortPause(const Framebuffer& fb, int milliseconds) override {
        Present(fb);
        bn_web_short_pause(milliseconds);
        TakeEvents();
        input_.DropPending();
    }

    std::uint32_t RealMillis() override { return static_cast<std::uint32_t>(emscripten_get_now()); }

    void ShowFatal(std::string_view message) override { bn_web_show_fatal(std::string(message).c_str()); }

    void Present(const Framebuffer& fb) override {
        Framebuffer& shown = Shown();
        if (AnythingShown() && fb.pixels == shown.pixels && fb.palette == shown.palette) return;
        shown = fb;
        AnythingShown() = true;
        std::array<std::array<std::uint8_t, 4>, 16> colours{};
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const auto& p = fb.palette[i];
            colours[i] = {Scale63(p[0]), Scale63(p[1]), Scale63(p[2]), 255};
        }
        rgba_.resize(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 4);
        std::uint8_t* out = rgba_.data();
        for (std::uint8_t index : fb.pixels) {
            std::memcpy(out, colours[index & 15].data(), 4);
            out += 4;
        }
        bn_web_present(rgba_.data(), kScreenWidth, kScreenHeight);
    }

private:
    // Shows the picture and sleeps until the page queues an event.
    void Wait(const Framebuffer& fb) {
        Present(fb);
        bn_web_wait_event();
    }

    void TakeEvents() {
        int raw[4] = {};
        while (bn_web_take_event(raw) != 0) Handle({raw[0], raw[1], raw[2], raw[3]});
    }

    // kMove x y; kButtonDown / kButtonUp bit x y; kKey code repeat; kText character.
    void Handle(const Event& e) {
        switch (e.kind) {
            case kMove: input_.Move(e.a, e.b); break;
            case kButtonDown:
            case kButtonUp: input_.Button(e.a, e.kind == kButtonDown, e.b, e.c); break;
            case kKey: {
                static constexpr InputQueue::Key kKeys[] = {InputQueue::Key::Enter, InputQueue::Key::Space,
                                                            InputQueue::Key::Escape, InputQueue::Key::Backspace};
                if (e.a >= kEnter && e.a <= kBackspace) input_.Press(kKeys[e.a - kEnter], e.b != 0);
                break;
            }
            case kText:
                for (char byte : Utf8(e.a)) input_.Type(byte);
                break;
            default: break;
        }
    }

    InputQueue input_;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace

std::unique_ptr<Backend> MakeWebBackend() {
    if (bn_web_has_page() == 0) return nullptr;
    return std::make_unique<WebBackend>();
}

void FlushWebStorage() {
    if (bn_web_has_page() != 0) bn_web_flush_storage();
}

}  // namespace bn

// The page's F12: the picture the player sees, as the same PNG the desktop's
// screenshot writes, at the path given (the page then offers it as a download).
extern "C" EMSCRIPTEN_KEEPALIVE int bn_web_screenshot(const char* path) {
    return bn::WritePng(bn::AnythingShown() ? bn::Shown() : bn::Screen(), path) ? 1 : 0;
}
