// The player's options: a small text file of "key = value" lines, read once at
// start-up into one struct. The game's screens never look at it; the window,
// the pause and the frame around the game do.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace bn {

enum class ScaleMode {
    Integer,  // whole-number scaling, letter-boxed: crisp
    Fit,      // the largest picture that fits the window, smoothly scaled
};

// The defaults are those written into a new options file.
struct Options {
    bool panel = true;       // the companion panel beside the screen
    ScaleMode scale = ScaleMode::Integer;
    bool fullscreen = false;
    bool fast = false;       // pauses cut to a tenth; a click or key ends one
    bool autosave = true;    // the game saved after every event, for --continue
};

// The options of a run that reads no options file (a headless run without
// BN4400_OPTIONS, a test): the game exactly as it is, with nothing added
// around it, so no autosave either.
Options PlainOptions();

// The options in force; PlainOptions() until set, and again after ResetPlatform.
const Options& CurrentOptions();
void SetOptions(const Options& options);

// The options file's name in the data folder.
constexpr std::string_view kOptionsFileName = "BN4400.CFG";

// The text of a new options file: every key with its default, each after a
// comment line that says what it does.
std::string DefaultOptionsText();

// Reads an options file's text over the defaults. Each unknown key, bad value
// or line that is not "key = value" is written on `problems` as
// "FILE:LINE: what (ignored)" and changes nothing.
Options ParseOptions(std::string_view text, std::string_view fileName, std::ostream& problems);

// Reads the options file at path; when there is none, writes the defaults
// there first. A file that cannot be read or written is reported on `problems`
// and the defaults are used: options never stop the game.
Options LoadOptionsFile(const std::string& path, std::ostream& problems);

// The options file of this run, where a change made while playing (F1 for the
// panel) is written back; empty when the run reads none. ResetPlatform
// empties it.
void SetOptionsFile(std::string path);
const std::string& OptionsFile();

// The text of an options file with `key` set to `value`: the last line that
// sets the key (the one that wins) gets the new value, keeping its spacing
// and any comment after it; without such a line, "key = value" is added at
// the end. Every other line, comment and blank stays as it was.
std::string WithOption(std::string_view text, std::string_view key, std::string_view value);
// Writes one key's value into the options file of the run (see WithOption),
// replacing the file as a whole. Nothing is written when the run has no
// options file; a file that cannot be read or written is reported on
// `problems` and left alone. True when the file now holds the value.
bool SaveOption(std::string_view key, std::string_view value, std::ostream& problems);

}  // namespace bn
