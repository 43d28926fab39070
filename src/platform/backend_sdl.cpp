// The window back end: shows the 640x480 screen in a resizable window, scaled
// by whole numbers and letter-boxed (or, with the option scale = fit, as large
// as the window allows), and turns the window's events into pointer readings
// and typed characters. When the picture beside the screen is shown (F1), the
// window shows both, 960x480, scaled as a whole; a click on that picture never
// reaches the game, and its keys (side_panel.h) go to it.
//
// The game reaches the window only when it waits. Every wait blocks on the
// window's events, so an idle screen costs no CPU.
#include <SDL.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/input_queue.h"
#include "platform/options.h"
#include "platform/logo.h"
#include "platform/platform.h"
#include "platform/side_panel.h"
#include "platform/window.h"

namespace bn {

namespace {

constexpr const char* kTitle = "Bruiser Nation 4400";

// The display connection is gone: nothing may call the window library again
// (its clean-up would talk to the dead connection), so the program ends here,
// without running the exit handlers.
int LostDisplay(Display*) {
    static constexpr char kMessage[] = "the connection to the display was lost\n";
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    ::_exit(1);
}

// Drivers that show nothing: the window library falls back to them when no
// display can be opened, and a game in them would wait unseen for ever.
bool ShowsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

// The window icon: the logo's letters (see platform/logo.h) as ARGB pixels.
constexpr int kIconSize = 32;
std::array<std::uint32_t, kIconSize * kIconSize> IconPixels() {
    const Picture icon = LogoIcon(kIconSize);
    std::array<std::uint32_t, kIconSize * kIconSize> pixels{};
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = PaletteArgb(icon.palette[icon.pixels[i]]);
    return pixels;
}

class WindowBackend final : public Backend {
public:
    bool Open() {
        // SIGTERM and SIGINT keep their own meaning (the end of the program);
        // the window library would turn them into a quit event that only a
        // game reading its events would see.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::cerr << "cannot start the display: " << SDL_GetError() << '\n';
            return false;
        }
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        if (driver != nullptr && ShowsNothing(driver) && (asked == nullptr || *asked == '\0')) {
            std::cerr << "cannot open a window: no display could be opened (DISPLAY is "
                      << (std::getenv("DISPLAY") != nullptr ? "set but cannot be reached" : "not set")
                      << "), and the \"" << driver << "\" video driver would show nothing. Set "
                      << "SDL_VIDEODRIVER=" << driver << " to run without a display anyway, or "
                      << "BN4400_SCRIPT to play headless.\n";
            return false;
        }
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        shownWidth_ = ShownWidth();
        const int scale = std::min(LargestScale(shownWidth_), 3);
        const Options& options = CurrentOptions();
        fit_ = options.scale == ScaleMode::Fit;
        window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   shownWidth_ * scale, kScreenHeight * scale,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
        if (window_ == nullptr) {
            std::cerr << "cannot open the window: " << SDL_GetError() << '\n';
            return false;
        }
        if (driver != nullptr && std::strcmp(driver, "x11") == 0) XSetIOErrorHandler(LostDisplay);
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (renderer_ == nullptr) {
            std::cerr << "cannot draw in the window: " << SDL_GetError() << '\n';
            return false;
        }
        // After the renderer, which may have made the window anew. The picture
        // is never cropped: the window is never smaller than it.
        SDL_SetWindowMinimumSize(window_, shownWidth_, kScreenHeight);
        SetIcon();
        SDL_RenderSetLogicalSize(renderer_, shownWidth_, kScreenHeight);
        SDL_RenderSetIntegerScale(renderer_, fit_ ? SDL_FALSE : SDL_TRUE);
        // Wide enough for the screen and the picture beside it; only the
        // shown part is copied to the window.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     kWidthWithPanel, kScreenHeight);
        if (texture_ == nullptr) {
            std::cerr << "cannot draw in the window: " << SDL_GetError() << '\n';
            return false;
        }
        SDL_StartTextInput();
        return true;
    }

    ~WindowBackend() override {
        if (enlarged_) SDL_DestroyTexture(enlarged_);
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    PointerState ReadPointer(const Framebuffer& fb, const KeyClicks& keys) override {
        input_.StartPointerRead(keys);
        for (;;) {
            Pump(fb);
            if (const auto p = input_.NextPointer()) return *p;
            WaitEvent(fb);
        }
    }

    char ReadChar(const Framebuffer& fb) override {
        input_.StartKeyRead();
        for (;;) {
            Pump(fb);
            if (const auto c = input_.NextKey()) return *c;
            WaitEvent(fb);
        }
    }

    void SetPointerVisible(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

    void Delay(const Framebuffer& fb, int milliseconds) override {
        Present(fb);
        const std::uint32_t end = SDL_GetTicks() + static_cast<std::uint32_t>(milliseconds);
        for (;;) {
            const std::uint32_t now = SDL_GetTicks();
            if (static_cast<std::int32_t>(end - now) <= 0) break;
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, static_cast<int>(end - now))) Handle(event, fb);
        }
        input_.EndPause();
    }

    void ShortPause(const Framebuffer& fb, int milliseconds) override {
        Present(fb);
        const std::uint32_t end = SDL_GetTicks() + static_cast<std::uint32_t>(milliseconds);
        for (bool ended = false; !ended;) {
            const std::uint32_t now = SDL_GetTicks();
            if (static_cast<std::int32_t>(end - now) <= 0) break;
            SDL_Event event;
            if (!SDL_WaitEventTimeout(&event, static_cast<int>(end - now))) continue;
            ended = EndsShortPause(event);
            Handle(event, fb);
        }
        Pump(fb);
        input_.DropPending();
    }

    std::uint32_t RealMillis() override { return SDL_GetTicks(); }

    void ShowFatal(std::string_view message) override {
        const std::string text(message);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Bruiser Nation 4400", text.c_str(), window_);
    }

    void Present(const Framebuffer& fb) override {
        if (ShownWidth() != shownWidth_) Relayout();
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
            ShownPictureArgb(fb, static_cast<std::uint32_t*>(pixels), pitch / 4);
            SDL_UnlockTexture(texture_);
        }
        SDL_Texture* picture = texture_;
        const SDL_Rect shown{0, 0, shownWidth_, kScreenHeight};
        const SDL_Rect* source = &shown;
        int width = 0, height = 0;
        if (SDL_GetRendererOutputSize(renderer_, &width, &height) == 0) {
            if (fit_) {
                picture = Fitted(width, height);
                if (picture != texture_) source = nullptr;
            } else {
                // A window manager may still make the window smaller than the
                // picture: it is then scaled down smoothly, never cropped.
                const bool small = width < shownWidth_ || height < kScreenHeight;
                if (small != shrunk_) {
                    shrunk_ = small;
                    SDL_RenderSetIntegerScale(renderer_, small ? SDL_FALSE : SDL_TRUE);
                    SDL_SetTextureScaleMode(texture_, small ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
                }
            }
        }
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, picture, source, nullptr);
        SDL_RenderPresent(renderer_);
    }

private:
    // The picture for a window of width x height in the fit scaling. At a
    // whole-number size it is the screen itself, crisp. Otherwise the screen
    // is first enlarged by the next whole number, pixels kept square and
    // sharp, and that picture is scaled down smoothly to the window: edges
    // stay sharp, and no pixel comes out wider than its neighbours.
    SDL_Texture* Fitted(int width, int height) {
        const double factor = std::min(static_cast<double>(width) / shownWidth_,
                                       static_cast<double>(height) / kScreenHeight);
        const int whole = std::max(1, static_cast<int>(std::ceil(factor - 1e-9)));
        if (std::abs(factor - std::round(factor)) < 1e-9 && factor >= 1.0) {
            SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
            return texture_;
        }
        if (whole != enlargedBy_ || shownWidth_ != enlargedWidth_) {
            if (enlarged_) SDL_DestroyTexture(enlarged_);
            enlarged_ = nullptr;
            enlargedBy_ = whole;
            enlargedWidth_ = shownWidth_;
            if (SDL_RenderTargetSupported(renderer_)) {
                enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                              shownWidth_ * whole, kScreenHeight * whole);
            }
            if (enlarged_) SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
        }
        if (enlarged_ == nullptr || SDL_SetRenderTarget(renderer_, enlarged_) != 0) {
            // No drawing into textures here: the screen scaled smoothly at once.
            SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
            return texture_;
        }
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        const SDL_Rect shown{0, 0, shownWidth_, kScreenHeight};
        SDL_RenderCopy(renderer_, texture_, &shown, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
        return enlarged_;
    }

    // A press of a button, or a key that the window does not keep for itself.
    // A press on the picture beside the screen is not one.
    static bool EndsShortPause(const SDL_Event& event) {
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            return ButtonBit(event.button.button) != 0 && event.button.x < kScreenWidth;
        }
        if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return false;
        const SDL_Keycode key = event.key.keysym.sym;
        const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
        const SDL_Scancode code = event.key.keysym.scancode;
        if (code >= SDL_SCANCODE_LCTRL && code <= SDL_SCANCODE_RGUI) return false;  // Shift, Ctrl, Alt alone
        if (key == SDLK_F1 || PanelKeyOf(key)) return false;
        return !(key == SDLK_F11 || key == SDLK_F12 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER)));
    }

    // The keys of the picture beside the screen.
    static std::optional<PanelKey> PanelKeyOf(SDL_Keycode key) {
        switch (key) {
            case SDLK_F2: return PanelKey::F2;
            case SDLK_F3: return PanelKey::F3;
            case SDLK_F4: return PanelKey::F4;
            case SDLK_TAB: return PanelKey::Tab;
            case SDLK_PAGEUP: return PanelKey::PageUp;
            case SDLK_PAGEDOWN: return PanelKey::PageDown;
            default: return std::nullopt;
        }
    }

    // The largest whole-number scale at which a picture this wide fits the
    // display (at least 1).
    static int LargestScale(int width) {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 2;
        return std::max(1, std::min((usable.w - 40) / width, (usable.h - 80) / kScreenHeight));
    }

    // The picture beside the screen appeared or went: the picture's size, the
    // window's least size and, for a window that is neither full screen nor
    // maximised, its size, at the scale it had (or the largest that fits).
    void Relayout() {
        const int before = shownWidth_;
        shownWidth_ = ShownWidth();
        SDL_RenderSetLogicalSize(renderer_, shownWidth_, kScreenHeight);
        SDL_RenderSetIntegerScale(renderer_, fit_ || shrunk_ ? SDL_FALSE : SDL_TRUE);
        const Uint32 flags = SDL_GetWindowFlags(window_);
        if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)) != 0) {
            SDL_SetWindowMinimumSize(window_, shownWidth_, kScreenHeight);
            return;
        }
        int width = 0, height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        const int scale =
            std::max(1, std::min({width / before, height / kScreenHeight, LargestScale(shownWidth_)}));
        // The least size first when the window shrinks, last when it grows.
        if (shownWidth_ < before) SDL_SetWindowMinimumSize(window_, shownWidth_, kScreenHeight);
        SDL_SetWindowSize(window_, shownWidth_ * scale, kScreenHeight * scale);
        if (shownWidth_ > before) SDL_SetWindowMinimumSize(window_, shownWidth_, kScreenHeight);
    }

    // Handles every event already waiting.
    void Pump(const Framebuffer& fb) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) Handle(event, fb);
    }

    // Shows the screen and sleeps until the next event arrives.
    void WaitEvent(const Framebuffer& fb) {
        Present(fb);
        SDL_Event event;
        if (SDL_WaitEvent(&event)) Handle(event, fb);
    }

    static int ButtonBit(std::uint8_t button) {
        switch (button) {
            case SDL_BUTTON_LEFT: return 1;
            case SDL_BUTTON_RIGHT: return 2;
            case SDL_BUTTON_MIDDLE: return 4;
            default: return 0;
        }
    }

    void Handle(const SDL_Event& event, const Framebuffer& fb) {
        if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_KEYDOWN || event.type == SDL_TEXTINPUT) {
            // The screenshot's name stays in the title until the next input.
            if (!(event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12)) RestoreTitle();
        }
        switch (event.type) {
            case SDL_QUIT:
                HaltProgram(1);
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    Present(fb);
                }
                break;
            case SDL_MOUSEMOTION:
                input_.Move(event.motion.x, event.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const int bit = ButtonBit(event.button.button);
                if (bit == 0) break;
                input_.Button(bit, event.type == SDL_MOUSEBUTTONDOWN, event.button.x, event.button.y);
                break;
            }
            case SDL_KEYDOWN: {
                const SDL_Keycode key = event.key.keysym.sym;
                const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
                if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
                    if (event.key.repeat == 0) ToggleFullscreen(fb);
                } else if (key == SDLK_F1) {
                    if (event.key.repeat == 0 && PanelInstalled()) {
                        TogglePanel();
                        Present(fb);
                    }
                } else if (const std::optional<PanelKey> panelKey = PanelKeyOf(key)) {
                    if (PressPanelKey(*panelKey)) Present(fb);
                } else if (key == SDLK_F12) {
                    if (event.key.repeat == 0) SaveShot(fb);
                } else {
                    const bool repeat = event.key.repeat != 0;
                    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input_.Press(InputQueue::Key::Enter, repeat);
                    if (key == SDLK_SPACE) input_.Press(InputQueue::Key::Space, repeat);
                    if (key == SDLK_ESCAPE) input_.Press(InputQueue::Key::Escape, repeat);
                    if (key == SDLK_BACKSPACE) input_.Press(InputQueue::Key::Backspace, repeat);
                }
                break;
            }
            case SDL_TEXTINPUT:
                // The text as UTF-8, every byte: the console keeps what it can show.
                for (const char* p = event.text.text; *p != '\0'; ++p) input_.Type(*p);
                break;
            default:
                break;
        }
    }

    void ToggleFullscreen(const Framebuffer& fb) {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        Present(fb);
    }

    void SaveShot(const Framebuffer& fb) {
        const std::string name = SaveScreenshot(fb, std::chrono::system_clock::now());
        if (name.empty()) std::cerr << "cannot write a screenshot in the current folder\n";
        // Said in the title, so the game's screen stays as it is.
        const std::string title = std::string(kTitle) + (name.empty() ? " - SCREENSHOT FAILED" : " - SAVED " + name);
        SDL_SetWindowTitle(window_, title.c_str());
        titleChanged_ = true;
    }

    void RestoreTitle() {
        if (!titleChanged_) return;
        SDL_SetWindowTitle(window_, kTitle);
        titleChanged_ = false;
    }

    void SetIcon() {
        auto pixels = IconPixels();
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kIconSize, kIconSize, 32,
                                                               kIconSize * 4, SDL_PIXELFORMAT_ARGB8888);
        if (icon == nullptr) return;
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    InputQueue input_;
    bool titleChanged_ = false;
    bool shrunk_ = false;
    bool fit_ = false;              // the fit scaling, else whole numbers
    SDL_Texture* enlarged_ = nullptr;  // the fit scaling's whole-number enlargement
    int enlargedBy_ = 0;
    int enlargedWidth_ = 0;
    int shownWidth_ = kScreenWidth;    // the picture's width: 640, or 960 with the panel
};

}  // namespace

std::unique_ptr<Backend> MakeWindowBackend() {
    auto backend = std::make_unique<WindowBackend>();
    if (!backend->Open()) return nullptr;
    return backend;
}

}  // namespace bn
