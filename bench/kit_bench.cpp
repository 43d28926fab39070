// Drawing costs of the screen kit, measured on the headless back end (the
// drawing itself is the same for both back ends).
#include <benchmark/benchmark.h>

#include "data/game_state.h"
#include "kit/kit.h"

namespace {

void FillRoster() {
    bn::game = bn::GameState{};
    const char* names[] = {"AXEL STORM", "BRICK MADDOX", "CRUSHER KANE", "DIESEL ROURKE", "EDDIE VANCE",
                           "FLASH GORDON JR", "GUNNER HAYES", "HAWK MORRISON", "IRON MIKE SLADE", "JET LANDRY",
                           "KILLER KOWALSKI II", "LANCE STEELE", "MAD DOG MURPHY", "NITRO NASH", "OUTLAW OWENS",
                           "PSYCHO PETE", "QUAKE QUINN", "RAZOR RAMIREZ", "SAVAGE STONE", "TITAN TURNER",
                           "ULTIMO UNO", "VIPER VALE"};
    for (int i = 0; i < 22; ++i) bn::game.roster[static_cast<std::size_t>(i + 1)].name = names[21 - i];
    bn::game.rosterEnd = 23;
    bn::game.injuredName = "NITRO NASH";
}

// The whole roster grid screen: clear, banner, 22 frames, 22 names (with the sort).
void BM_RosterGridScreen(benchmark::State& state) {
    bn::ResetPlatform();
    FillRoster();
    for (auto _ : state) {
        bn::RosterGrid();
        benchmark::DoNotOptimize(bn::Screen().pixels.data());
    }
}
BENCHMARK(BM_RosterGridScreen)->Unit(benchmark::kMicrosecond);

// A menu screen full of large text.
void BM_LargeTextLine(benchmark::State& state) {
    bn::ResetPlatform();
    bn::game = bn::GameState{};
    bn::SetTextJustify(bn::HJustify::Centre, bn::VJustify::Centre);
    for (auto _ : state) {
        bn::DrawLargeText(320, 240, bn::kLightRed, bn::kRed, "MATCH OF THE YEAR");
        benchmark::DoNotOptimize(bn::Screen().pixels.data());
    }
}
BENCHMARK(BM_LargeTextLine)->Unit(benchmark::kMicrosecond);

}  // namespace
