// Showing one full frame in the window: the palette conversion, the texture
// upload and the present. Needs a display (run it under Xvfb on a machine
// without one); SDL_VIDEODRIVER=dummy measures the software path.
#include <benchmark/benchmark.h>

#include <iostream>

#include "data/game_state.h"
#include "kit/kit.h"
#include "panel/panel.h"
#include "platform/options.h"
#include "platform/side_panel.h"
#include "platform/window.h"

namespace {

std::unique_ptr<bn::Backend>& Window() {
    static std::unique_ptr<bn::Backend> window = bn::MakeWindowBackend();
    return window;
}

void BM_PresentFrame(benchmark::State& state) {
    if (!Window()) {
        state.SkipWithError("no display");
        return;
    }
    bn::ResetPlatform();
    bn::ClearWithBanner();
    for (auto _ : state) Window()->Present(bn::Screen());
}
BENCHMARK(BM_PresentFrame)->Unit(benchmark::kMicrosecond);

// A game of 22 wrestlers whose roster grid is a busy screen.
void FullRoster() {
    bn::ResetPlatform();
    bn::game = bn::GameState{};
    bn::game.promotionCode = "ECW";
    for (int i = 1; i <= 22; ++i) bn::game.roster[static_cast<std::size_t>(i)].name = "WRESTLER " + std::to_string(i);
    bn::game.rosterEnd = 23;
}

// A full redraw of a busy screen followed by its present: the cost of one
// frame as a player sees it.
void BM_RedrawAndPresent(benchmark::State& state) {
    if (!Window()) {
        state.SkipWithError("no display");
        return;
    }
    FullRoster();
    for (auto _ : state) {
        bn::RosterGrid();
        Window()->Present(bn::Screen());
    }
}
BENCHMARK(BM_RedrawAndPresent)->Unit(benchmark::kMicrosecond);

// The same with the companion panel shown beside the screen: the panel drawn
// as at the start of a wait (the status, the wait line and the roster), and
// the 960x480 picture shown.
void BM_RedrawAndPresentWithThePanel(benchmark::State& state) {
    if (!Window()) {
        state.SkipWithError("no display");
        return;
    }
    FullRoster();
    bn::InstallCompanionPanel();
    bn::Options options = bn::CurrentOptions();
    options.panel = true;
    bn::SetOptions(options);
    bn::PressPanelKey(bn::PanelKey::F3);
    for (auto _ : state) {
        bn::RosterGrid();
        bn::PanelWaitStarts(bn::InputWait::Pointer);
        Window()->Present(bn::Screen());
    }
    bn::ResetPlatform();
}
BENCHMARK(BM_RedrawAndPresentWithThePanel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
