/*
 * Holds the player's options and the options file's path in two function-local statics, which
 * CurrentOptions, SetOptions, SetOptionsFile and OptionsFile share. The kKeys table ties each key
 * name to one Options field through a read function and a write function. ParseOptions uses the
 * table to turn a file's lines into Options, and DefaultOptionsText uses it to write a new file.
 * LoadOptionsFile reads the file at start-up, or creates it when it is absent. SaveOption later
 * rewrites one key's value in place through WithOption, and it writes nothing until SetOptionsFile
 * has given it a path.
 */
#include "platform/options.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <vector>

namespace bn {

namespace {

// The static is built on the first call, so PlainOptions are in force before any SetOptions;
// ResetPlatform puts them back through SetOptions.
Options& OptionsSlot() {
    static Options options = PlainOptions();
    return options;
}

std::string& OptionsFileSlot() {
    static std::string path;
    return path;
}

// Longer files are read up to here: a real one is a few hundred bytes.
constexpr std::size_t kMostBytes = 64 * 1024;

// Only space, tab and CR are blanks: lines are already split at '\n', and the CR strips a Windows
// line end.
std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Each char goes through unsigned char first, because std::tolower is undefined for negative
// values other than EOF.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A value as the file may write it, for the report: printable, not too long.
std::string Shown(std::string_view s) {
    // For example, a 50-byte value shows as its first 40 bytes followed by "...", and each control
    // byte shows as '?'.
    std::string out;
    for (char c : s.substr(0, 40)) out += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    if (s.size() > 40) out += "...";
    return out;
}

// Callers pass a value already trimmed and lowercased, so "ON" and "Yes" match too; on false, out
// keeps its earlier value.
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
    // Returns false for a value it does not take and leaves the field as it was; write gives the
    // text of the field's value.
    bool (*read)(const std::string& value, Options& options);
    std::string (*write)(const Options& options);
};

std::string Switch(bool on) { return on ? "on" : "off"; }

// The order here is the order of the keys in a new file. Names must be lowercase, because
// ParseOptions compares them with a lowercased key.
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

// Differs from Options{} only in panel and autosave, which are both off.
Options PlainOptions() {
    Options options;
    options.panel = false;
    options.autosave = false;
    return options;
}

const Options& CurrentOptions() { return OptionsSlot(); }
void SetOptions(const Options& options) { OptionsSlot() = options; }

std::string DefaultOptionsText() {
    std::string text =
        "# Bruiser Nation 4400 options: one \"key = value\" a line; a line that starts with # is a comment.\n"
        "# The defaults below play the game exactly as it always was. Delete this file to get them back.\n";
    // The defaults come from Options{}, not PlainOptions, so a new file turns panel and autosave
    // on.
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
    // Starts from Options{}; when a key appears on several lines, each later line overwrites the
    // field, so the last one wins.
    Options options;
    // A byte-order mark written by some editors.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line with no '\n' is consumed whole; end + 1 skips the newline of every other
        // line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        // A '#' anywhere starts a comment, so no value can contain one.
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;
        const auto report = [&](const std::string& what) {
            problems << fileName << ":" << number << ": " << what << " (ignored)\n";
        };
        const std::size_t eq = line.find('=');
        // "= on" has no key and is refused here. "panel =" passes, and its empty value then fails
        // the key's read and is reported as a bad value.
        if (eq == std::string_view::npos || Trim(line.substr(0, eq)).empty()) {
            report("expected \"key = value\", found \"" + Shown(line) + "\"");
            continue;
        }
        // Key names are case-insensitive, so "Panel = ON" sets panel.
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

namespace {

// The text of the file at path, when it is a plain file that can be read
// (longer ones cut to kMostBytes); otherwise the reason on `problems`.
std::optional<std::string> ReadOptionsText(const std::string& path, std::ostream& problems) {
    std::ifstream in(path, std::ios::binary);
    // One byte beyond the limit is read, so that a file of exactly kMostBytes is not reported; a
    // 70000-byte file gives a gcount of 65537, is reported and is cut to 65536.
    std::string text(kMostBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A short read sets both failbit and eofbit and is accepted; a failure without eof, such as a
    // file that did not open, is refused.
    if (in.bad() || (!in && !in.eof())) {
        problems << path << ": cannot be read, the default options are used\n";
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMostBytes) {
        problems << path << ": longer than " << kMostBytes << " bytes, the rest is ignored\n";
        text.resize(kMostBytes);
    }
    return text;
}

}  // namespace

Options LoadOptionsFile(const std::string& path, std::ostream& problems) {
    struct stat info {};
    // A path that cannot be stat'ed is taken as absent. The defaults are written there and
    // returned directly; the new file is not read back.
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
    const std::optional<std::string> text = ReadOptionsText(path, problems);
    return text ? ParseOptions(*text, path, problems) : Options{};
}

void SetOptionsFile(std::string path) { OptionsFileSlot() = std::move(path); }
const std::string& OptionsFile() { return OptionsFileSlot(); }

std::string WithOption(std::string_view text, std::string_view key, std::string_view value) {
    const std::string wanted = Lower(key);
    // Each line with its end; the key's last line is the one that counts.
    std::vector<std::string_view> lines;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        const std::size_t size = end == std::string_view::npos ? rest.size() : end + 1;
        lines.push_back(rest.substr(0, size));
        rest.remove_prefix(size);
    }
    std::size_t found = lines.size();
    std::size_t valueStart = 0, valueEnd = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        // A byte-order mark can only start the first line; offset keeps its 3 bytes so that
        // positions map back onto lines[i].
        if (i == 0 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
        const std::size_t offset = lines[i].size() - line.size();
        const std::size_t hash = line.find('#');
        std::size_t stop = hash == std::string_view::npos ? line.size() : hash;
        while (stop > 0 && (line[stop - 1] == '\n' || line[stop - 1] == '\r')) --stop;
        const std::string_view content = line.substr(0, stop);
        const std::size_t eq = content.find('=');
        // The loop does not stop at a match, so found ends on the last line that sets the key,
        // which is the one ParseOptions obeys.
        if (eq == std::string_view::npos || Lower(Trim(content.substr(0, eq))) != wanted) continue;
        found = i;
        // For example, "scale = fit  # x\n" gives eq 6, a stop at the '#' (13), start 8 and end
        // 11; with "integer" the line becomes "scale = integer  # x\n".
        std::size_t start = eq + 1;
        while (start < stop && (content[start] == ' ' || content[start] == '\t')) ++start;
        std::size_t end = stop;
        while (end > start && (content[end - 1] == ' ' || content[end - 1] == '\t')) --end;
        valueStart = offset + start;
        valueEnd = offset + end;
        // An empty value gets a space after the '=' before the new one.
        if (start == end) valueStart = valueEnd = offset + eq + 1;
    }
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i != found) {
            out += lines[i];
            continue;
        }
        const std::string_view line = lines[i];
        out += line.substr(0, valueStart);
        if (valueStart == valueEnd && (valueStart == 0 || line[valueStart - 1] == '=')) out += ' ';
        out += value;
        out += line.substr(valueEnd);
    }
    // With no matching line, the pair is appended; a last line without '\n' gets one first. The
    // key is written as given, not lowercased.
    if (found == lines.size()) {
        if (!out.empty() && out.back() != '\n') out += '\n';
        out += std::string(key) + " = " + std::string(value) + "\n";
    }
    return out;
}

bool SaveOption(std::string_view key, std::string_view value, std::ostream& problems) {
    const std::string& path = OptionsFile();
    // A run with no options file returns false without a report.
    if (path.empty()) return false;
    std::string text;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) {
            problems << path << ": not a plain file, the option " << key << " is not saved\n";
            return false;
        }
        const std::optional<std::string> read = ReadOptionsText(path, problems);
        if (!read) return false;
        text = *read;
    } else {
        // A missing file starts from the default text, so the new file gets every commented
        // default as well as this change.
        text = DefaultOptionsText();
    }
    const std::string changed = WithOption(text, key, value);
    // The new text beside the file, then renamed over it: the file is never
    // left half written.
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << changed;
        out.flush();
        // A stream that has failed after the flush means the write did not complete; the partial
        // temporary file is closed and removed.
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            problems << path << ": cannot write the option " << key << " (ignored)\n";
            return false;
        }
    }
    // If the rename fails, the old file stays as it was and the temporary copy is removed.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        problems << path << ": cannot write the option " << key << " (ignored)\n";
        return false;
    }
    return true;
}

}  // namespace bn
