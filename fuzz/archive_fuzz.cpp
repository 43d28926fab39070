// The data folder's archive reader: any input is refused with a reason and no
// files, or gives plain, distinct names whose archive reads back the same.
#include <cstdio>
#include <cstdlib>
#include <set>

#include "data/archive.h"
#include "fuzz_common.h"

using namespace bn;

// With BN_FUZZ_SEED_OUT set, this writes a valid two-file archive to that path as the corpus seed
// and exits, so no fuzzing runs in that process.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* out = std::getenv("BN_FUZZ_SEED_OUT")) {
        const Bytes seed = WriteArchive({{"BN4400.SIZ", Bytes{23, 0, 23, 0, 23, 0, 23, 0}, 946684800},
                                         {"GRAPH.TPU", Bytes(600, 'x'), 0}});
        fuzz::WriteInput(out, seed.data(), seed.size());
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ArchiveReading r = ReadArchive(data, size);
    if (!r.error.empty()) {
        // A refused archive must come back with no files at all, never a partial list.
        fuzz::Check(r.files.empty());
        return 0;
    }
    std::set<std::string> names;
    for (const ArchiveFile& f : r.files) {
        fuzz::Check(!f.name.empty() && f.name.find('/') == std::string::npos && f.name != "." && f.name != "..");
        // insert reports false for a name already in the set, so any repeated file name stops the
        // target.
        fuzz::Check(names.insert(f.name).second);
    }
    // The data-folder check is only run on every accepted file list; its answer is not tested.
    DataFolderProblem(r.files);
    const Bytes again = WriteArchive(r.files);
    const ArchiveReading back = ReadArchive(again.data(), again.size());
    fuzz::Check(back.error.empty() && back.files.size() == r.files.size());
    for (std::size_t i = 0; i < r.files.size(); ++i) {
        fuzz::Check(back.files[i].name == r.files[i].name && back.files[i].content == r.files[i].content);
        // The round trip keeps times up to 2^33-1 and caps larger ones there; the seed's 946684800
        // is below the cap and reads back unchanged.
        fuzz::Check(back.files[i].modified == std::min<std::int64_t>(r.files[i].modified, (std::int64_t{1} << 33) - 1));
    }
    return 0;
}
