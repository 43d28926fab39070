// The options file: any text gives options and a report of one line per
// problem, each naming the file and its line and printable throughout.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::ostringstream problems;
    bn::ParseOptions(text, "F", problems);
    const std::string report = problems.str();
    std::size_t lines = 0;
    for (std::size_t at = 0; at < report.size();) {
        const std::size_t end = report.find('\n', at);
        if (end == std::string::npos || !std::string_view(report).substr(at).starts_with("F:")) __builtin_trap();
        for (std::size_t i = at; i < end; ++i) {
            const auto c = static_cast<unsigned char>(report[i]);
            if (c < 0x20 || c > 0x7e) __builtin_trap();
        }
        ++lines;
        at = end + 1;
    }
    // At most one report a line of the file.
    std::size_t fileLines = 1;
    for (char c : text) fileLines += c == '\n';
    if (lines > fileLines) __builtin_trap();
    return 0;
}
