// The high-score file: reading the table, merging a year's points and the
// high-score screen.
#include "fuzz_common.h"

using namespace bn;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Enter("HIGHSCOR.DAT");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInput("HIGHSCOR.DAT", data, size);
    const bool complete = size >= kHighScoreEntries * kHighScoreRecordSize;
    if (!complete && !fuzz::ProbeErrors(size)) return 0;
    game = GameState{};
    fuzz::Player("click 577 420\n", 1);
    fuzz::Check(fuzz::Guard(HighScoreScreen) == complete);
    if (!complete) return 0;

    const std::int32_t score = static_cast<std::int32_t>(
        data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<std::uint32_t>(data[3]) << 24));
    fuzz::Check(fuzz::Guard([score] { InsertHighScore("FUZZ'S PROMOTER NAME THAT IS LONG", score); }));
    // The table is ten entries, best first, each score a 16-bit number.
    const Bytes file = ReadWholeFile("HIGHSCOR.DAT");
    fuzz::Check(file.size() == kHighScoreEntries * kHighScoreRecordSize);
    const HighScoreTable table = ReadHighScores();
    for (int i = 0; i < kHighScoreEntries; ++i) {
        fuzz::Check(table[i].score >= -32768 && table[i].score <= 32767);
        if (i > 0) fuzz::Check(table[i - 1].score >= table[i].score);
    }
    return 0;
}
