// The window back end under the window library's "dummy" driver, which needs
// no display: the pauses of fast mode and the two scalings. Input is put into
// the window's event queue as the display would put it there.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <memory>
#include <set>
#include <utility>

#include "platform/options.h"
#include "platform/platform.h"
#include "platform/side_panel.h"
#include "platform/window.h"

namespace bn {
namespace {

class Window : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ResetPlatform();
        SetRealClock();
    }
    void TearDown() override {
        SetBackend(nullptr);
        ResetPlatform();
    }
    // Opens the window with these options and makes it the back end.
    void Open(const Options& options) {
        SetOptions(options);
        std::unique_ptr<Backend> window = MakeWindowBackend();
        ASSERT_NE(window, nullptr);
        SetBackend(std::move(window));
    }
    static void Button(bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    static void Click(int x, int y) {
        Button(true, x, y);
        Button(false, x, y);
    }
    static void Key(SDL_Keycode key, SDL_Scancode code, const char* text = nullptr) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
        if (text != nullptr) {
            SDL_Event t{};
            t.type = SDL_TEXTINPUT;
            SDL_strlcpy(t.text.text, text, sizeof t.text.text);
            SDL_PushEvent(&t);
        }
        e.type = SDL_KEYUP;
        e.key.state = SDL_RELEASED;
        SDL_PushEvent(&e);
    }
    // Runs a pause of the game; how long it really took, and how far the
    // game's clock moved.
    static std::pair<std::uint32_t, std::uint32_t> Pause(int milliseconds) {
        const std::uint32_t start = SDL_GetTicks();
        const std::uint32_t clock = ClockMillis();
        Delay(milliseconds);
        return {SDL_GetTicks() - start, ClockMillis() - clock};
    }
};

Options Fast() {
    Options options = PlainOptions();
    options.fast = true;
    return options;
}

// A click or a key in a fast pause ends the pause at once; the clock still
// moves on by the whole pause; and neither the click, nor the key, nor a
// letter it typed reaches the next screen, which gets the next click.
TEST_F(Window, AClickOrAKeyEndsAFastPauseAndIsNotTakenAsAChoice) {
    Open(Fast());
    SetKeyClicks({{true, 577, 422}, {true, 577, 422}});
    struct Case {
        const char* what;
        void (*input)();
    };
    const Case cases[] = {
        {"a click", [] { Click(20, 20); }},
        {"Enter, which stands for NEXT", [] { Key(SDLK_RETURN, SDL_SCANCODE_RETURN); }},
        {"Escape", [] { Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE); }},
        {"a letter", [] { Key(SDLK_a, SDL_SCANCODE_A, "a"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.input();
        // A minute's pause is six seconds in fast mode, unless it is ended.
        const auto [took, moved] = Pause(60000);
        EXPECT_LT(took, 3000u);
        EXPECT_GE(moved, 60000u);
        Click(300, 200);
        const PointerState press = PointerRead();
        EXPECT_EQ(press.buttons, 1);
        EXPECT_EQ(press.x, 300);
        EXPECT_EQ(press.y, 200);
        EXPECT_EQ(PointerRead().buttons, 0);
    }
    // While the game reads the keyboard: the letter that ends the pause is
    // not typed.
    Key(SDLK_q, SDL_SCANCODE_Q, "q");
    EXPECT_EQ(ConsoleReadKey(), 'q');
    Key(SDLK_a, SDL_SCANCODE_A, "a");
    EXPECT_LT(Pause(60000).first, 3000u);
    Key(SDLK_b, SDL_SCANCODE_B, "b");
    EXPECT_EQ(ConsoleReadKey(), 'b');
}

// A modifier alone does not end a fast pause; at the normal pace nothing
// does, and a click in the pause is dropped as it always was.
TEST_F(Window, APauseRunsItsFullLengthWithoutFastModeOrForAModifierAlone) {
    Open(Fast());
    Key(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT);
    EXPECT_GE(Pause(500).first, 50u);

    SetBackend(nullptr);
    Open(PlainOptions());
    Click(20, 20);
    const auto [took, moved] = Pause(300);
    EXPECT_GE(took, 300u);
    EXPECT_GE(moved, 300u);
    Click(300, 200);
    EXPECT_EQ(PointerRead().x, 300);
}

// The picture in a 1000x800 window: whole-number scaling leaves it 640x480 in
// the middle, crisp; fit makes it 1000x750 between two bars, smoothly scaled.
TEST_F(Window, ScaleFitFillsTheWindowSmoothlyAndIntegerKeepsWholeNumbers) {
    struct Case {
        ScaleMode scale;
        SDL_Rect picture;
        bool smooth;
    };
    const Case cases[] = {
        {ScaleMode::Integer, {180, 160, 640, 480}, false},
        {ScaleMode::Fit, {0, 25, 1000, 750}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale == ScaleMode::Fit ? "fit" : "integer");
        Options options = PlainOptions();
        options.scale = c.scale;
        Open(options);
        SDL_Window* window = nullptr;
        for (Uint32 id = 1; id < 100 && window == nullptr; ++id) window = SDL_GetWindowFromID(id);
        ASSERT_NE(window, nullptr);
        SDL_SetWindowSize(window, 1000, 800);
        SDL_PumpEvents();
        // White columns one pixel wide on grey: scaled by 1.5625, they blend.
        ResetPlatform();
        SetOptions(options);
        for (int x = 0; x < kScreenWidth; ++x) {
            SetColour(x % 2 == 0 ? 15 : 7);
            Line(x, 0, x, kScreenHeight - 1);
        }
        CurrentBackend().Present(Screen());
        SDL_Renderer* renderer = SDL_GetRenderer(window);
        ASSERT_NE(renderer, nullptr);
        int width = 0, height = 0;
        ASSERT_EQ(SDL_GetRendererOutputSize(renderer, &width, &height), 0);
        ASSERT_EQ(width, 1000);
        ASSERT_EQ(height, 800);
        // The whole window, bars and all: reading is limited to the viewport,
        // which the logical size keeps to the picture.
        SDL_RenderSetLogicalSize(renderer, 0, 0);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
        ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4), 0);
        int left = width, top = height, right = -1, bottom = -1;
        std::set<std::uint32_t> colours;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t p = pixels[static_cast<std::size_t>(y * width + x)] & 0xffffff;
                if (p == 0) continue;
                colours.insert(p);
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        EXPECT_EQ(left, c.picture.x);
        EXPECT_EQ(top, c.picture.y);
        EXPECT_EQ(right - left + 1, c.picture.w);
        EXPECT_EQ(bottom - top + 1, c.picture.h);
        // Crisp: only the two colours; smooth: shades between them too.
        EXPECT_EQ(colours.size() > 2, c.smooth) << colours.size() << " colours";
        SetBackend(nullptr);
    }
}

// A stand-in for the panel beside the screen: it paints itself yellow and
// counts its redraws and keys.
struct FakePanel {
    int redraws = 0;
    int keys = 0;
};
FakePanel& Fake() {
    static FakePanel panel;
    return panel;
}
FakePanel& Installed() {
    Fake() = FakePanel{};
    InstallPanel(PanelHooks{[](InputWait) {
                                ++Fake().redraws;
                                const Surface s = PanelSurface();
                                SurfaceBar(s, 0, 0, s.width - 1, s.height - 1, 14);
                            },
                            [](PanelKey) {
                                ++Fake().keys;
                                return true;
                            }});
    return Fake();
}

SDL_Window* TheWindow() {
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 100 && window == nullptr; ++id) window = SDL_GetWindowFromID(id);
    return window;
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// F1 shows and hides the panel: the picture becomes 960 or 640 wide, the
// window's size and least size follow it, and the choice goes into the
// options file, whose other lines stay.
TEST_F(Window, F1ShowsAndHidesThePanelAndWritesTheChoiceIntoTheOptionsFile) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "bn4400-window-f1.cfg";
    {
        std::ofstream out(file, std::ios::trunc);
        out << "# mine\npanel = on   # beside\nfast = off\n";
    }
    SetOptionsFile(file.string());
    FakePanel& panel = Installed();
    Options options = PlainOptions();
    options.panel = true;
    Open(options);
    SDL_Window* window = TheWindow();
    ASSERT_NE(window, nullptr);
    struct Step {
        bool shown;
        int width;
        const char* line;
    };
    const Step steps[] = {{false, kScreenWidth, "panel = off   # beside"}, {true, kWidthWithPanel, "panel = on   # beside"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.width);
        const int before = panel.redraws;
        Key(SDLK_F1, SDL_SCANCODE_F1);
        Delay(30);
        EXPECT_EQ(PanelShown(), step.shown);
        EXPECT_EQ(ShownWidth(), step.width);
        EXPECT_EQ(panel.redraws, before + (step.shown ? 1 : 0));
        EXPECT_EQ(Slurp(file.string()), std::string("# mine\n") + step.line + "\nfast = off\n");
        int w = 0, h = 0;
        SDL_GetWindowMinimumSize(window, &w, &h);
        EXPECT_EQ(w, step.width);
        SDL_GetWindowSize(window, &w, &h);
        EXPECT_EQ(w * kScreenHeight, h * step.width);  // the same scale, a whole number
        // What the window shows at its right edge: the panel's yellow, or the
        // screen's black.
        CurrentBackend().Present(Screen());
        std::uint32_t pixel = 0;
        const SDL_Rect at{w - 10, h / 2, 1, 1};
        ASSERT_EQ(SDL_RenderReadPixels(SDL_GetRenderer(window), &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0);
        EXPECT_EQ((pixel & 0xffffff) == 0xffff55, step.shown) << std::hex << pixel;
    }
    std::filesystem::remove(file);
}

// A click on the panel never reaches the game: no press at all, not even at
// the screen's edge. Its keys go to it and are not typed.
TEST_F(Window, TheGameNeverSeesAClickOrAKeyOfThePanel) {
    FakePanel& panel = Installed();
    Options options = PlainOptions();
    options.panel = true;
    Open(options);
    ASSERT_EQ(ShownWidth(), kWidthWithPanel);
    Click(800, 100);
    Button(true, 900, 300);
    Button(false, 300, 300);  // the release of a press on the panel
    Click(300, 200);
    PointerState p = PointerRead();
    EXPECT_EQ(p.buttons, 1);
    EXPECT_EQ(p.x, 300);
    EXPECT_EQ(p.y, 200);
    EXPECT_EQ(PointerRead().buttons, 0);
    // A press on the screen released over the panel is released at the edge.
    Button(true, 600, 100);
    Button(false, 700, 100);
    p = PointerRead();
    EXPECT_EQ(p.buttons, 1);
    EXPECT_EQ(p.x, 600);
    p = PointerRead();
    EXPECT_EQ(p.buttons, 0);
    EXPECT_EQ(p.x, kScreenWidth - 1);

    for (const auto& [key, code] : {std::pair{SDLK_F2, SDL_SCANCODE_F2}, std::pair{SDLK_TAB, SDL_SCANCODE_TAB},
                                    std::pair{SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN}}) {
        Key(key, code);
    }
    Key(SDLK_q, SDL_SCANCODE_Q, "q");
    EXPECT_EQ(ConsoleReadKey(), 'q');
    EXPECT_EQ(panel.keys, 3);
}

}  // namespace
}  // namespace bn
