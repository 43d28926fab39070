// The browser back end. The page (web/runtime.js) queues the canvas's mouse
// events and the keys as small records; the game takes them from the queue
// whenever it reads input, and when the queue is empty it awaits a promise
// that the next event resolves. Asyncify turns that await into a plain
// blocking call here, so an idle game runs no code at all: no timer, no
// animation frame, nothing until an input event arrives.
//
// The picture the player sees goes to the canvas at every wait: the game's
// screen, with the companion panel at its right while that is shown
// (side_panel.h), as RGBA bytes from the palette; the canvas takes its width
// and height from each picture (640x480, or 960x480 with the panel). F1 shows
// or hides the panel and F2..F4, Tab, Page Up and Page Down are its keys, as
// in the desktop's window.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/input_queue.h"
#include "platform/platform.h"
#include "platform/side_panel.h"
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
enum EventKind : int { kMove = 1, kButtonDown = 2, kButtonUp = 3, kKey = 4, kText = 5, kPanelKey = 6 };
enum KeyCode : int { kEnter = 1, kSpace = 2, kEscape = 3, kBackspace = 4 };
// The keys of the panel (kPanelKey): F1 shows or hides it, the others are its own.
enum PanelKeyCode : int { kF1 = 1, kF2 = 2, kF3 = 3, kF4 = 4, kTab = 5, kPageUp = 6, kPageDown = 7 };

struct Event {
    int kind = 0;
    int a = 0, b = 0, c = 0;
};

// The picture last sent to the canvas (empty before the first): a screenshot
// is what the player sees.
Picture& Shown() {
    static Picture shown;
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

class WebBackend final : public Backend {
public:
    PointerState ReadPointer(const Framebuffer& fb, const KeyClicks& keys) override {
        input_.StartPointerRead(keys);
        for (;;) {
            TakeEvents(fb);
            if (const auto p = input_.NextPointer()) return *p;
            Wait(fb);
        }
    }

    char ReadChar(const Framebuffer& fb) override {
        input_.StartKeyRead();
        for (;;) {
            TakeEvents(fb);
            if (const auto c = input_.NextKey()) return *c;
            Wait(fb);
        }
    }

    void SetPointerVisible(bool visible) override { bn_web_pointer_visible(visible ? 1 : 0); }

    void Delay(const Framebuffer& fb, int milliseconds) override {
        Present(fb);
        bn_web_sleep(milliseconds);
        TakeEvents(fb);
        input_.EndPause();
    }

    void ShortPause(const Framebuffer& fb, int milliseconds) override {
        Present(fb);
        bn_web_short_pause(milliseconds);
        TakeEvents(fb);
        input_.DropPending();
    }

    std::uint32_t RealMillis() override { return static_cast<std::uint32_t>(emscripten_get_now()); }

    void ShowFatal(std::string_view message) override { bn_web_show_fatal(std::string(message).c_str()); }

    void Present(const Framebuffer& fb) override {
        Picture picture = ShownPicture(fb);
        Picture& shown = Shown();
        if (picture == shown) return;
        shown = std::move(picture);
        std::array<std::array<std::uint8_t, 4>, 16> colours{};
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const auto& p = shown.palette[i];
            colours[i] = {PaletteByte(p[0]), PaletteByte(p[1]), PaletteByte(p[2]), 255};
        }
        rgba_.resize(shown.pixels.size() * 4);
        std::uint8_t* out = rgba_.data();
        for (std::uint8_t index : shown.pixels) {
            std::memcpy(out, colours[index].data(), 4);
            out += 4;
        }
        bn_web_present(rgba_.data(), shown.width, shown.height);
    }

private:
    // Shows the picture and sleeps until the page queues an event.
    void Wait(const Framebuffer& fb) {
        Present(fb);
        bn_web_wait_event();
    }

    void TakeEvents(const Framebuffer& fb) {
        int raw[4] = {};
        while (bn_web_take_event(raw) != 0) Handle({raw[0], raw[1], raw[2], raw[3]}, fb);
    }

    // kMove x y; kButtonDown / kButtonUp bit x y; kKey code repeat; kText
    // character; kPanelKey code repeat.
    void Handle(const Event& e, const Framebuffer& fb) {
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
            case kPanelKey: HandlePanelKey(e.a, e.b != 0, fb); break;
            default: break;
        }
    }

    // F1 shows or hides the panel, and the options file in the browser's
    // storage keeps the choice at once; the panel's own keys may change its
    // picture. Either way the canvas shows the result straight away.
    void HandlePanelKey(int code, bool repeat, const Framebuffer& fb) {
        static constexpr PanelKey kKeys[] = {PanelKey::F2,  PanelKey::F3,     PanelKey::F4,
                                             PanelKey::Tab, PanelKey::PageUp, PanelKey::PageDown};
        if (code == kF1) {
            if (repeat || !PanelInstalled()) return;
            TogglePanel();
            Present(fb);
            FlushWebStorage();
        } else if (code >= kF2 && code <= kPageDown) {
            if (PressPanelKey(kKeys[code - kF2])) Present(fb);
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
    const bn::Picture& shown = bn::Shown();
    return (shown.pixels.empty() ? bn::WritePng(bn::Screen(), path) : bn::WritePng(shown, path)) ? 1 : 0;
}
