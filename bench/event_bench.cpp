// A whole pay-per-view played headless: the venue, the booking of every slot,
// the announcement and six matches with their screens, in a folder of freshly
// reset data files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "booking/booking.h"
#include "data/game_state.h"
#include "data/history.h"
#include "data/presets.h"
#include "data/roster.h"
#include "platform/platform.h"

namespace {

std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
std::string Row(int row) { return Click(row <= 11 ? 165 : 475, 62 + 30 * ((row - 1) % 11)); }
std::string Rows(std::initializer_list<int> rows) {
    std::string s;
    for (int r : rows) s += Row(r);
    return s;
}
const std::string kGoOn = Click(170, 412);

// February's pay-per-view: a tournament, a streetfight, a tag match for the
// vacant belts and a tag streetfight, the final in the main event.
std::string PayPerViewScript() {
    std::string s = Click(165, 92) + Click(263, 272) + Click(577, 422) + Row(14);
    s += kGoOn + Click(470, 330) + Rows({1, 2}) + Rows({3, 4});
    s += kGoOn + Click(470, 90) + Rows({5, 6});
    s += kGoOn + Click(170, 170) + Rows({7, 8, 9, 10});
    s += kGoOn + Click(470, 170) + Rows({11, 12, 13, 14});
    for (int i = 0; i < 100; ++i) s += Click(577, 422);
    return s;
}

// A new ECW game with fourteen wrestlers hired, in February.
bn::GameState NewGameWithRoster() {
    bn::game = bn::GameState{};
    bn::CreateSizeAndChampionsFiles();
    bn::ResetPromotion("ECW");
    bn::game.promoterName = "BENCH";
    bn::ApplyPreset();
    bn::StartPromotion(1.0, 2000);
    constexpr int hired = 14;
    for (int r = 1; r <= hired; ++r) {
        bn::game.roster[r] = bn::game.pool[r - 1];
        bn::game.roster[r].contractMonths = 12;
    }
    for (int p = 0; p < bn::kPoolRows; ++p) {
        if (p + hired < bn::kPoolRows) bn::game.pool[p] = bn::game.pool[p + hired];
        else bn::ClearRow(bn::game.pool[p]);
    }
    bn::game.poolLast = static_cast<std::int16_t>(bn::game.poolLast - hired);
    bn::game.rosterEnd = hired + 1;
    bn::SortRoster();
    bn::game.unavailableVenues = {0, 0, 0, 0, 0, 0};
    bn::game.month = 2.0;
    bn::ResetTitleHistory('E');
    bn::ResetResultHistory('E', 0);
    return bn::game;
}

void BM_PayPerView(benchmark::State& state) {
    const auto previous = std::filesystem::current_path();
    const auto folder = std::filesystem::temp_directory_path() / "bn4400-event-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    bn::ResetPlatform();
    bn::SetFixedClock(7);
    const bn::GameState start = NewGameWithRoster();
    const std::string script = PayPerViewScript();
    for (auto _ : state) {
        bn::game = start;
        bn::SetBackend(bn::MakeHeadlessBackend(script, "bench-script"));
        try {
            bn::StartNextEvent();
        } catch (const bn::Halt&) {
            state.SkipWithError("the event did not reach its end");
            break;
        }
        benchmark::DoNotOptimize(bn::game.month);
    }
    bn::SetBackend(nullptr);
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PayPerView)->Unit(benchmark::kMillisecond);

}  // namespace
