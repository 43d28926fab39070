// The roster CSV reader: any text is either refused with a line and column
// inside the text, or gives a roster file whose export reads back to the same
// bytes.
#include <algorithm>

#include "data/roster_csv.h"
#include "fuzz_common.h"

using namespace bn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Bytes base = ResetRosterFileContent();
    const std::string_view csv(reinterpret_cast<const char*>(data), size);
    const RosterCsvResult r = RosterFileFromCsv(csv, base);
    if (r.error) {
        const auto lines = 1 + std::count(csv.begin(), csv.end(), '\n');
        fuzz::Check(r.error->line >= 1 && r.error->line <= std::max<std::ptrdiff_t>(lines, 1));
        fuzz::Check(r.error->column >= 1);
        fuzz::Check(r.file.empty());
        return 0;
    }
    fuzz::Check(r.file.size() == base.size());
    fuzz::Check(r.count >= kMinRosterCount && r.count <= kMaxRosterCount);
    const RosterCsvResult again = RosterFileFromCsv(RosterFileToCsv(r.file, r.count, ExportRange::kAll), base);
    fuzz::Check(!again.error && again.file == r.file && again.count == r.count);
    return 0;
}
