#include "platform/options.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <vector>

namespace bn {

namespace {

Options& OptionsSlot() {
    static Options options = PlainOptions();
    return options;
}

// Longer files are read up to here: a real one is a few hundred bytes.
constexpr std::size_t kMostBytes = 64 * 1024;

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A value as the file may write it, for the report: printable, not too long.
std::string Shown(std::string_view s) {
    std::string out;
    for (char c : s.substr(0, 40)) out += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    if (s.size() > 40) out += "...";
    return out;
}

bool ParseSwitch(const std::string& value, bool& out) {
    if (value == "on" || value == "yes" || value == "true" || value == "1") {
        out = true;
        return true;
    }
    if (value == "off" || value == "no" || value == "false" || value == "0") {
        out = false;
        return true;
    }
    return false;
}

bool ParseScale(const std::string& value, ScaleMode& out) {
    if (value == "integer") {
        out = ScaleMode::Integer;
        return true;
    }
    if (value == "fit") {
        out = ScaleMode::Fit;
        return true;
    }
    return false;
}

// One key of the file: its name, the comment written above it in a new file,
// the values it takes (for the report of a bad one), how a value is read and
// how the default is written.
struct OptionKey {
    const char* name;
    const char* comment;
    const char* values;
    bool (*read)(const std::string& value, Options& options);
    std::string (*write)(const Options& options);
};

std::string Switch(bool on) { return on ? "on" : "off"; }

const OptionKey kKeys[] = {
    {"panel", "The companion panel beside the game's screen: on or off.", "on or off",
     [](const std::string& v, Options& o) { return ParseSwitch(v, o.panel); },
     [](const Options& o) { return Switch(o.panel); }},
    {"scale",
     "How the picture fills the window: integer (whole-number scaling, letter-boxed, crisp) or fit (the largest "
     "picture that fits, smoothly scaled).",
     "integer or fit", [](const std::string& v, Options& o) { return ParseScale(v, o.scale); },
     [](const Options& o) { return std::string(o.scale == ScaleMode::Fit ? "fit" : "integer"); }},
    {"fullscreen", "Start in full screen (Alt+Enter or F11 switches at any time): on or off.", "on or off",
     [](const std::string& v, Options& o) { return ParseSwitch(v, o.fullscreen); },
     [](const Options& o) { return Switch(o.fullscreen); }},
    {"fast",
     "Fast mode: every pause is cut to a tenth, and a click or a key ends a pause at once; the game itself stays "
     "the same: on or off.",
     "on or off", [](const std::string& v, Options& o) { return ParseSwitch(v, o.fast); },
     [](const Options& o) { return Switch(o.fast); }},
    {"autosave",
     "Save the game after every event into AUTOSAVE.SAV, AUTOSAVE.HIS and AUTOSAVE.BHI (bn4400 --continue goes "
     "back to it; the four save slots are never touched): on or off.",
     "on or off", [](const std::string& v, Options& o) { return ParseSwitch(v, o.autosave); },
     [](const Options& o) { return Switch(o.autosave); }},
};

}  // namespace

Options PlainOptions() {
    Options options;
    options.autosave = false;
    return options;
}

const Options& CurrentOptions() { return OptionsSlot(); }
void SetOptions(const Options& options) { OptionsSlot() = options; }

std::string DefaultOptionsText() {
    std::string text =
        "# Bruiser Nation 4400 options: one \"key = value\" a line; a line that starts with # is a comment.\n"
        "# The defaults below play the game exactly as it always was. Delete this file to get them back.\n";
    const Options defaults;
    for (const OptionKey& key : kKeys) {
        text += "\n# ";
        text += key.comment;
        text += "\n";
        text += key.name;
        text += " = " + key.write(defaults) + "\n";
    }
    return text;
}

Options ParseOptions(std::string_view text, std::string_view fileName, std::ostream& problems) {
    Options options;
    // A byte-order mark written by some editors.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;
        const auto report = [&](const std::string& what) {
            problems << fileName << ":" << number << ": " << what << " (ignored)\n";
        };
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos || Trim(line.substr(0, eq)).empty()) {
            report("expected \"key = value\", found \"" + Shown(line) + "\"");
            continue;
        }
        const std::string name = Lower(Trim(line.substr(0, eq)));
        const std::string_view value = Trim(line.substr(eq + 1));
        const auto key = std::find_if(std::begin(kKeys), std::end(kKeys),
                                      [&](const OptionKey& k) { return name == k.name; });
        if (key == std::end(kKeys)) {
            report("unknown key \"" + Shown(name) + "\"");
            continue;
        }
        if (!key->read(Lower(value), options)) {
            report("bad value \"" + Shown(value) + "\" for " + key->name + ", expected " + key->values);
        }
    }
    return options;
}

Options LoadOptionsFile(const std::string& path, std::ostream& problems) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << DefaultOptionsText();
        out.flush();
        if (!out) problems << path << ": cannot write the default options (ignored)\n";
        return Options{};
    }
    // Only a plain file is opened: a pipe or a device could hold the start up.
    if (!S_ISREG(info.st_mode)) {
        problems << path << ": not a plain file, the default options are used\n";
        return Options{};
    }
    std::ifstream in(path, std::ios::binary);
    std::string text(kMostBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad() || (!in && !in.eof())) {
        problems << path << ": cannot be read, the default options are used\n";
        return Options{};
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMostBytes) {
        problems << path << ": longer than " << kMostBytes << " bytes, the rest is ignored\n";
        text.resize(kMostBytes);
    }
    return ParseOptions(text, path, problems);
}

}  // namespace bn
