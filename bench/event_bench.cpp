// Whole events played headless through the screens: the venue, the booking of
// every slot, the announcement, every match, the results and the news; one
// pay-per-view, and a whole year with its year-end review.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "booking/booking.h"
#include "data/game_state.h"
#include "data/history.h"
#include "platform/platform.h"
#include "season_script.h"

namespace {

// Runs the benchmark body in a fresh folder holding a new season's files.
class SeasonFolder {
public:
    explicit SeasonFolder(const char* name) : previous_(std::filesystem::current_path()) {
        folder_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
        bn::ResetPlatform();
        bn::SetFixedClock(2024);
        bn::game = bn::GameState{};
        bn::test::NewSeason();
    }
    ~SeasonFolder() {
        bn::SetBackend(nullptr);
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

// Books and runs the next event; false when it stopped short of its end.
bool PlayNextEvent() {
    bn::game.unavailableVenues = {0, 0, 0, 0, 0, 0};
    bn::SetBackend(bn::MakeHeadlessBackend(bn::test::BookingScript(), "bench-script"));
    try {
        bn::StartNextEvent();
    } catch (const bn::Halt&) {
        return false;
    }
    return true;
}

void BM_PayPerView(benchmark::State& state) {
    SeasonFolder folder("bn4400-event-bench");
    bn::game.month = 2.0;
    const bn::GameState start = bn::game;
    for (auto _ : state) {
        bn::game = start;
        if (!PlayNextEvent()) {
            state.SkipWithError("the event did not reach its end");
            break;
        }
    }
}
BENCHMARK(BM_PayPerView)->Unit(benchmark::kMillisecond);

void BM_Year(benchmark::State& state) {
    SeasonFolder folder("bn4400-year-bench");
    const bn::GameState start = bn::game;
    for (auto _ : state) {
        bn::game = start;
        bn::ResetResultHistory('E', 0);
        for (int e = 0; e < 48; ++e) {
            if (!PlayNextEvent()) {
                state.SkipWithError("an event did not reach its end");
                return;
            }
        }
    }
}
BENCHMARK(BM_Year)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
