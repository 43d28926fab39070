// The journal of files replaced together ("BN4400.JNL"), which every start
// reads to complete or drop a stopped save. Whatever the journal holds, the
// start ends normally and removes the journal and the temporary file beside
// every data file; each data file is then either as it was or the new file
// that stood beside it, and a journal without its first and last lines
// changes none of them.
#include <algorithm>
#include <array>
#include <string_view>

#include "fuzz_common.h"

using namespace bn;

namespace {

constexpr std::string_view kSeedJournal = "REPLACE\nBN4400.SAV\nGAMEB.HIS\nGAMEB.BHI\nEND\n";

// The data files that get a new file beside them before each run, and their
// contents as the folder holds them.
constexpr std::array<const char*, 5> kPlanted = {"BN4400.SAV", "GAMEB.HIS", "GAMEB.BHI", "HIGHSCOR.DAT",
                                                 "TEMPO.BHI"};
std::array<Bytes, kPlanted.size()> olds;

Bytes NewContent(std::size_t i) { return {'N', 'E', 'W', static_cast<std::uint8_t>(i)}; }

void WriteBytes(const std::string& name, const Bytes& bytes) { fuzz::WriteInput(name.c_str(), bytes.data(), bytes.size()); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Enter("BN4400.JNL", [] { WriteBytes("BN4400.JNL", Bytes(kSeedJournal.begin(), kSeedJournal.end())); });
    for (std::size_t i = 0; i < kPlanted.size(); ++i) olds[i] = ReadWholeFile(kPlanted[i]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInput("BN4400.JNL", data, size);
    for (std::size_t i = 0; i < kPlanted.size(); ++i) WriteBytes(TemporaryNameFor(kPlanted[i]), NewContent(i));

    fuzz::Check(fuzz::Guard(FinishInterruptedSave));

    const std::string_view journal(reinterpret_cast<const char*>(data), size);
    const bool framed = journal.starts_with("REPLACE\n") && journal.ends_with("END\n");
    fuzz::Check(!FileExists(kJournalFileName));
    fuzz::Check(!FileExists(TemporaryNameFor(kJournalFileName)));
    for (std::size_t i = 0; i < kPlanted.size(); ++i) {
        fuzz::Check(!FileExists(TemporaryNameFor(kPlanted[i])));
        Bytes now;
        fuzz::Check(fuzz::Guard([&now, i] { now = ReadWholeFile(kPlanted[i]); }));
        const bool isNew = now == NewContent(i);
        fuzz::Check(now == olds[i] || (isNew && framed));
        if (isNew) WriteBytes(kPlanted[i], olds[i]);
    }
    return 0;
}
