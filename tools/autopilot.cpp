// Plays the game by itself for years, in-process under the streaming headless
// back end, and checks the rules that hold between events after every event.
//
//   autopilot [--seed N] [--years N] [--events N] [--promotion ECW|WWF|WCW|FED|random]
//             [--dir FOLDER] [--from FOLDER] [--long-names] [--panel] [--trace FILE] [--record FILE] [--quiet]
//   autopilot --monkey [--seed N] [--runs N] [--inputs N] [--dir FOLDER]
//   either: [--hang-seconds N]  (the bound on the time between two inputs)
//
// --from copies the files of a data folder (starter rosters, say) into the
// fresh working folder first; without it the game starts from the files it
// builds itself, the plain reset's test dummies. --long-names starts instead
// from roster files whose every text is as long as the file allows, types every
// name as long as the game takes (the fantasy promotion's whole identity at
// its setup) and looks round the screens more: the run that holds every
// screen to keeping its texts on the screen. --events ends the play after that
// many events. --record writes the player's inputs as a script (with the seed
// first) that the game program replays from the same files; it covers the
// first game only, as a program started again is not part of a script.
// --panel shows the companion panel all along, as the window does by default:
// it is drawn at every wait from the state as it stands (its lines go to the
// --trace file, not to the player, who sees only the game's screen).
//
// The player decides only by what the current screen shows: the transcript
// lines since the last clear (texts, framed boxes, console lines and the kind
// of wait). It knows the captions of the screens it plays on purpose (the main
// screen, the booking screens, the menus); on any other screen it clicks a
// NEXT, BACK or EXIT-like box, or a box the screen drew.
//
// Play prints one CSV line per event (date, event, card word, rate, money,
// points, roster size) and a summary; any broken rule is printed with the event
// and the run fails (exit code 1). A text drawn even partly off the screen is
// such a rule, checked at every input, so after every text drawn. The monkey clicks at random, biased to the
// drawn boxes, and types random lines; it reports crashes (the run dies),
// hangs (no wait within a bound), halts other than the quit's, the data files
// that lost their exact sizes and texts drawn off the screen.
#include <unistd.h>

#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <streambuf>
#include <thread>
#include <string>
#include <vector>

#include "checks/invariants.h"
#include "checks/long_names.h"
#include "data/game_state.h"
#include "frame/program.h"
#include "panel/panel.h"
#include "platform/options.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------------------
// The watchdog: the game must ask for input within a bound, or it hangs. A
// crash is reported with the run it happened in.

std::atomic<std::int64_t> lastInputMillis{0};
std::atomic<std::uint32_t> currentSeed{0};
std::atomic<int> hangBoundSeconds{20};

std::int64_t NowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void NoteInput() { lastInputMillis = NowMillis(); }

void StartWatchdog() {
    NoteInput();
    std::thread([] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (NowMillis() - lastInputMillis.load() > hangBoundSeconds.load() * 1000LL) {
                std::fprintf(stderr, "HANG: seed %u: no wait for input within %d s\n", currentSeed.load(),
                             hangBoundSeconds.load());
                std::_Exit(3);
            }
        }
    }).detach();
}

extern "C" void OnCrash(int signal) {
    std::fprintf(stderr, "CRASH: seed %u: signal %d\n", currentSeed.load(), signal);
    std::_Exit(4);
}

// ---------------------------------------------------------------------------
// The screen as the transcript shows it.

struct ScreenText {
    int x = 0, y = 0, colour = 0;
    bool small = false;
    std::string text;
};

struct ScreenBox {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool button = false;  // a red frame around a blue one
    std::vector<std::string> labels;
    int labelColour = -1;
    int CentreX() const { return (x1 + x2) / 2; }
    int CentreY() const { return (y1 + y2) / 2; }
    bool Holds(int x, int y) const { return x1 < x && x < x2 && y1 < y && y < y2; }
    std::string Label() const {
        std::string s;
        for (const auto& l : labels) s += (s.empty() ? "" : " ") + l;
        return s;
    }
};

struct Rect {
    int x1, y1, x2, y2, c;
};

// The first `count` whole numbers of a transcript line, after its first word.
std::array<int, 5> Numbers(std::string_view line, int count) {
    std::array<int, 5> out{};
    std::size_t at = line.find(' ');
    for (int i = 0; i < count && at != std::string_view::npos; ++i) {
        ++at;
        std::from_chars(line.data() + at, line.data() + line.size(), out[static_cast<std::size_t>(i)]);
        at = line.find_first_of(" /", at);
    }
    return out;
}

class ScreenModel {
public:
    void Feed(const std::string& line) {
        if (line == "clear") {
            texts_.clear();
            rects_.clear();
            console_.clear();
            ++clears_;
            return;
        }
        if (line.starts_with("wait ")) {
            wait_ = line.substr(5);
            ++waits_;
            return;
        }
        if (line.starts_with("Draw")) {
            // DrawText X Y COLOUR/SHADOW JUSTIFY "TEXT"
            ScreenText t;
            const auto numbers = Numbers(line, 3);
            t.x = numbers[0];
            t.y = numbers[1];
            t.colour = numbers[2];
            t.small = line.starts_with("DrawSmallText");
            const auto q = line.find('"');
            if (q != std::string::npos && line.size() >= q + 2) t.text = line.substr(q + 1, line.size() - q - 2);
            for (auto& old : texts_) {
                if (old.x == t.x && old.y == t.y) {
                    old = t;
                    ++textLines_;
                    return;
                }
            }
            texts_.push_back(t);
            lastText_ = t.text;
            ++textLines_;
            return;
        }
        if (line.starts_with("rect ") || line.starts_with("bar ")) {
            const auto n = Numbers(line, 5);
            const Rect r{n[0], n[1], n[2], n[3], n[4]};
            if (line[0] == 'r') {
                rects_.push_back(r);
            } else {
                // A filled bar covers what was drawn under it.
                std::erase_if(texts_, [&](const ScreenText& t) {
                    return r.x1 <= t.x && t.x <= r.x2 && r.y1 <= t.y && t.y <= r.y2;
                });
                std::erase_if(rects_, [&](const Rect& o) {
                    return r.x1 <= o.x1 && o.x2 <= r.x2 && r.y1 <= o.y1 && o.y2 <= r.y2;
                });
            }
            return;
        }
        if (line.starts_with("console ")) {
            const auto q = line.find('"');
            if (q != std::string::npos && line.size() >= q + 2) {
                console_.push_back(line.substr(q + 1, line.size() - q - 2));
                lastText_ = console_.back();
            }
        }
    }

    // The framed boxes, with the texts inside them as their labels.
    std::vector<ScreenBox> Boxes() const {
        std::vector<ScreenBox> boxes;
        for (const Rect& r : rects_) {
            bool inner = false;
            for (const Rect& o : rects_) {
                if (o.x1 + 4 == r.x1 && o.y1 + 4 == r.y1 && o.x2 - 4 == r.x2 && o.y2 - 4 == r.y2) inner = true;
            }
            if (inner) continue;
            bool duplicate = false;
            for (const auto& b : boxes) {
                if (b.x1 == r.x1 && b.y1 == r.y1 && b.x2 == r.x2 && b.y2 == r.y2) duplicate = true;
            }
            if (duplicate) continue;
            ScreenBox b{r.x1, r.y1, r.x2, r.y2, r.c == 12, {}, -1};
            for (const auto& t : texts_) {
                if (b.Holds(t.x, t.y)) {
                    b.labels.push_back(t.text);
                    b.labelColour = t.colour;
                }
            }
            boxes.push_back(b);
        }
        return boxes;
    }

    bool HasText(std::string_view piece) const {
        for (const auto& t : texts_) {
            if (t.text.find(piece) != std::string::npos) return true;
        }
        return false;
    }
    const ScreenText* TextAt(int x, int y) const {
        for (const auto& t : texts_) {
            if (t.x == x && t.y == y) return &t;
        }
        return nullptr;
    }
    const std::vector<ScreenText>& Texts() const { return texts_; }
    const std::string& Wait() const { return wait_; }
    const std::string& LastText() const { return lastText_; }
    std::uint64_t Waits() const { return waits_; }
    std::uint64_t Clears() const { return clears_; }
    std::uint64_t TextLines() const { return textLines_; }
    // A short fingerprint of the screen, to notice a player going round in circles.
    std::string Signature() const {
        std::string s = wait_;
        for (std::size_t i = 0; i < texts_.size() && i < 6; ++i) s += "|" + texts_[i].text;
        return s;
    }

private:
    std::vector<ScreenText> texts_;
    std::vector<Rect> rects_;
    std::vector<std::string> console_;
    std::string wait_;
    std::string lastText_;
    std::uint64_t waits_ = 0;
    std::uint64_t clears_ = 0;
    std::uint64_t textLines_ = 0;
};

// The transcript stream: every whole line goes to the screen model (and to a
// file when asked).
class ScreenBuf final : public std::streambuf {
public:
    explicit ScreenBuf(ScreenModel& model) : model_(model) {}
    std::ostream* copy = nullptr;

protected:
    int overflow(int c) override {
        if (c == EOF) return 0;
        if (c == '\n') {
            if (copy) {
                *copy << line_ << '\n';
                if (line_.starts_with("wait")) copy->flush();
            }
            model_.Feed(line_);
            line_.clear();
        } else {
            line_ += static_cast<char>(c);
        }
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        for (std::streamsize i = 0; i < n; ++i) overflow(static_cast<unsigned char>(s[i]));
        return n;
    }

private:
    ScreenModel& model_;
    std::string line_;
};

// ---------------------------------------------------------------------------
// Random numbers of the player, apart from the game's own.

class Dice {
public:
    explicit Dice(std::uint64_t seed) : s_(seed * 0x9e3779b97f4a7c15ull + 1) {}
    std::uint32_t Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return static_cast<std::uint32_t>(s_ >> 11);
    }
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }

private:
    std::uint64_t s_;
};

std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y); }
std::string Click(const ScreenBox& b) { return Click(b.CentreX(), b.CentreY()); }

bool Contains(const std::string& s, std::string_view piece) { return s.find(piece) != std::string::npos; }

const ScreenBox* BoxLabelled(const std::vector<ScreenBox>& boxes, std::string_view piece) {
    for (const auto& b : boxes) {
        if (Contains(b.Label(), piece)) return &b;
    }
    return nullptr;
}

// The roster-grid boxes: 22 boxes of 270 x 25 in two columns.
bool IsGridBox(const ScreenBox& b) { return b.x2 - b.x1 == 270 && b.y2 - b.y1 == 25; }

// ---------------------------------------------------------------------------
// The sensible player.

struct PlayOptions {
    std::uint32_t seed = 1;
    int years = 1;
    std::string promotion = "random";
    bool quiet = false;
    bool longNames = false;
    bool panel = false;
    std::string tracePath;
    int events = 0;  // 0: no bound
    std::string recordPath;
};

class Player {
public:
    Player(const PlayOptions& o, ScreenModel& screen) : o_(o), screen_(screen), dice_(o.seed) {
        static const char* kPromotions[4] = {"ECW", "WWF", "WCW", "FANTASY FED"};
        promotion_ = o.promotion == "random" ? kPromotions[dice_.Below(4)]
                     : o.promotion == "FED"  ? "FANTASY FED"
                                             : o.promotion;
    }

    std::optional<std::string> Next() {
        ++inputs_;
        if (screen_.Signature() == lastSignature_) {
            ++repeats_;
        } else {
            repeats_ = 0;
            lastSignature_ = screen_.Signature();
        }
        if (screen_.Wait() != "pointer") return TypedLine();
        const auto boxes = screen_.Boxes();
        if (repeats_ > 40) {
            // Going round in circles: anything drawn, then anywhere.
            if (!boxes.empty() && dice_.Chance(80)) return Click(boxes[static_cast<std::size_t>(dice_.Below(static_cast<int>(boxes.size())))]);
            return Click(dice_.Below(640), dice_.Below(480));
        }
        if (auto c = NewPromoter()) return c;
        if (auto c = MainScreen(boxes)) return c;
        if (auto c = Booking(boxes)) return c;
        if (auto c = Menus(boxes)) return c;
        if (auto c = Hiring(boxes)) return c;
        if (auto c = Question(boxes)) return c;
        return Fallback(boxes);
    }

    // Whether the main screen is up: the moment between events.
    bool AtMainScreen() const { return screen_.HasText("MAIN SCREEN"); }
    void GameLoaded() { loaded_ = true; }
    const std::string& Promotion() const { return promotion_; }
    void NewProgram() {
        started_ = false;
        intent_ = Intent::None;
        savedSlot_ = -1;
        gaveUp_ = false;
        triedLoadAfterGameOver_ = false;
        promoterBoxes_ = 0;
        promoterLines_ = 0;
    }
    // Whether the player quit because the game could not go on.
    bool GaveUp() const { return gaveUp_; }
    bool TakeLoaded() { const bool l = loaded_; loaded_ = false; return l; }
    std::uint64_t Inputs() const { return inputs_; }
    int RosterSeen() const { return rosterSeen_; }

private:
    // With long names, the new-promoter screen of a new game: every box of its
    // first page (the fantasy promotion's initials and full name too) and
    // every line of its second, once each, then NEXT.
    std::optional<std::string> NewPromoter() {
        if (!o_.longNames) return std::nullopt;
        if (screen_.HasText("CLICK A RED BOX TO EDIT")) {
            static constexpr int kBoxes[9][2] = {{65, 65},   {365, 65},  {165, 130}, {475, 130}, {320, 195},
                                                 {165, 260}, {475, 260}, {165, 340}, {475, 340}};
            if (promoterBoxes_ == 0 && promotion_ != "FANTASY FED") promoterBoxes_ = 2;
            if (promoterBoxes_ < 9) {
                const auto& b = kBoxes[promoterBoxes_++];
                return Click(b[0], b[1]);
            }
            return Click(577, 422);
        }
        if (screen_.HasText("TV SHOWS") && screen_.HasText("JANUARY")) {
            if (promoterLines_ < 13) return Click(335, 62 + 30 * promoterLines_++);
            return Click(577, 422);
        }
        return std::nullopt;
    }

    std::optional<std::string> MainScreen(const std::vector<ScreenBox>& boxes) {
        if (!AtMainScreen()) return std::nullopt;
        hiresLeft_ = hiresLeft_ < 0 ? 0 : hiresLeft_;
        if (BoxLabelled(boxes, "GAME OVER")) {
            // Too few fit wrestlers and no money: no event can be staged and
            // nobody can be hired. Load the last save once in a game when
            // there is one, else give the game up and start a new one.
            if (savedSlot_ >= 0 && !triedLoadAfterGameOver_) {
                triedLoadAfterGameOver_ = true;
                intent_ = Intent::Load;
                if (const ScreenBox* b = BoxLabelled(boxes, "GAME OPTIONS")) return Click(*b);
            }
            intent_ = Intent::Quit;
            gaveUp_ = true;
            if (const ScreenBox* b = BoxLabelled(boxes, "EXIT")) return Click(*b);
        }
        const ScreenBox* next = BoxLabelled(boxes, "NEXT EVENT");
        const int roll = dice_.Below(100);
        if (rosterSeen_ < 16 && hireTries_ < 4) {
            ++hireTries_;
            if (const ScreenBox* hire = BoxLabelled(boxes, "HIRE A WRESTLER")) return Click(*hire);
        }
        hireTries_ = 0;
        if (roll < 3) {
            intent_ = dice_.Chance(60) ? Intent::Save : Intent::Load;
            if (const ScreenBox* b = BoxLabelled(boxes, "GAME OPTIONS")) return Click(*b);
        }
        if (roll < 8) {
            intent_ = Intent::Company;
            companyVisits_ = 0;
            if (const ScreenBox* b = BoxLabelled(boxes, "COMPANY DETAILS")) return Click(*b);
        }
        if (roll < 10) {
            if (const ScreenBox* b = BoxLabelled(boxes, "HIRE A WRESTLER")) return Click(*b);
        }
        if (o_.longNames && roll < 16) {
            // Looking round: the office, and the champions with their histories.
            intent_ = roll < 13 ? Intent::Company : Intent::Champions;
            companyVisits_ = 0;
            if (const ScreenBox* b = BoxLabelled(boxes, roll < 13 ? "COMPANY DETAILS" : "GAME OPTIONS")) return Click(*b);
        }
        intent_ = Intent::None;
        if (next) return Click(*next);
        return std::nullopt;
    }

    // How many wrestlers a match type on the menu needs.
    static int Needs(const std::string& label) {
        if (Contains(label, "SIX MAN") || Contains(label, "THREE WAY TAG")) return 6;
        if (Contains(label, "TAG TEAM")) return 4;
        if (Contains(label, "TRIANGLE") || Contains(label, "TRIPLE")) return 3;
        return 2;
    }

    std::optional<std::string> Booking(const std::vector<ScreenBox>& boxes) {
        std::vector<const ScreenBox*> free, taken;
        for (const auto& b : boxes) {
            if (!IsGridBox(b) || b.labels.empty()) continue;
            (b.labelColour == 9 ? free : taken).push_back(&b);
        }
        if (!free.empty() || !taken.empty()) rosterSeen_ = static_cast<int>(free.size() + taken.size());
        if (screen_.HasText("CHOOSE THE MATCH TYPE")) {
            std::vector<const ScreenBox*> fits;
            for (const auto& b : boxes) {
                if (!b.labels.empty() && Needs(b.Label()) <= freeOnCard_) fits.push_back(&b);
            }
            if (fits.empty()) {
                for (const auto& b : boxes) {
                    if (!b.labels.empty()) fits.push_back(&b);
                }
            }
            if (fits.empty()) return std::nullopt;
            return Click(*fits[static_cast<std::size_t>(dice_.Below(static_cast<int>(fits.size())))]);
        }
        if (free.empty() && taken.empty()) return std::nullopt;
        const ScreenBox* exitBox = BoxLabelled(boxes, "EXIT");
        const ScreenBox* backUp = BoxLabelled(boxes, "BACK UP!");
        if (exitBox && backUp) {
            // The pick-match screen: go on, now and then back up a slot.
            freeOnCard_ = static_cast<int>(free.size());
            if (backUp->labelColour == 12 && dice_.Chance(3)) return Click(*backUp);
            for (const auto& b : boxes) {
                if (&b != exitBox && &b != backUp && !IsGridBox(b) && !b.labels.empty()) return Click(b);
            }
            return std::nullopt;
        }
        // A grid to pick from: the interviewee, a position of a match, a
        // wrestler to replace or release.
        // A grid with a way back (viewing, releasing, replacing) is left more
        // often than not.
        if (dice_.Chance(60)) {
            if (const ScreenBox* back = BoxLabelled(boxes, "BACK")) return Click(*back);
        }
        if (!free.empty()) return Click(*free[static_cast<std::size_t>(dice_.Below(static_cast<int>(free.size())))]);
        if (const ScreenBox* back = BoxLabelled(boxes, "BACK")) return Click(*back);
        return Click(*taken[static_cast<std::size_t>(dice_.Below(static_cast<int>(taken.size())))]);
    }

    std::optional<std::string> Menus(const std::vector<ScreenBox>& boxes) {
        if (screen_.HasText("NEW GAME") && BoxLabelled(boxes, "HIGH SCORES") && BoxLabelled(boxes, "RESET OPTIONS")) {
            if (!started_) {
                started_ = true;
                if (const ScreenBox* b = BoxLabelled(boxes, promotion_)) return Click(*b);
            }
            if (const ScreenBox* b = BoxLabelled(boxes, "BACK")) return Click(*b);
        }
        if (screen_.HasText("GAME OPTIONS") && BoxLabelled(boxes, "LOAD GAME")) {
            if (intent_ == Intent::Save) {
                intent_ = Intent::Saving;
                return Click(*BoxLabelled(boxes, "SAVE GAME"));
            }
            if (intent_ == Intent::Load && savedSlot_ >= 0) {
                intent_ = Intent::Loading;
                return Click(*BoxLabelled(boxes, "LOAD GAME"));
            }
            if ((intent_ == Intent::Load && dice_.Chance(50)) || intent_ == Intent::Champions) {
                intent_ = Intent::None;
                if (const ScreenBox* b = BoxLabelled(boxes, "CHAMPIONS")) return Click(*b);
            }
            intent_ = Intent::None;
            return Click(*BoxLabelled(boxes, "BACK"));
        }
        if (BoxLabelled(boxes, "SLOT 1") && BoxLabelled(boxes, "SLOT 4")) {
            if (intent_ == Intent::Saving) {
                intent_ = Intent::None;
                savedSlot_ = dice_.Below(4);
                return Click(*BoxLabelled(boxes, "SLOT " + std::to_string(savedSlot_ + 1)));
            }
            if (intent_ == Intent::Loading) {
                intent_ = Intent::None;
                loaded_ = true;
                return Click(*BoxLabelled(boxes, "SLOT " + std::to_string(savedSlot_ + 1)));
            }
            return Click(*BoxLabelled(boxes, "BACK"));
        }
        if (screen_.HasText("COMPANY DETAILS") && BoxLabelled(boxes, "VIEW ROSTER")) {
            if (intent_ == Intent::Company && companyVisits_++ < 2) {
                static const char* kChoices[] = {"CORPORATE BUSINESS", "CORPORATE BUSINESS", "VIEW ROSTER", "CALENDAR",
                                                 "RANKINGS"};
                if (const ScreenBox* b = BoxLabelled(boxes, kChoices[dice_.Below(5)])) return Click(*b);
            }
            intent_ = Intent::None;
            return Click(*BoxLabelled(boxes, "BACK"));
        }
        return std::nullopt;
    }

    std::optional<std::string> Hiring(const std::vector<ScreenBox>&) {
        if (!screen_.HasText("SELECT WRESTLER")) return std::nullopt;
        // The pool list: names in three columns of 23 lines, no frames.
        std::vector<const ScreenText*> names;
        for (const auto& t : screen_.Texts()) {
            if (t.small && t.y >= 45 && t.y < 400 && !t.text.empty() && t.text != " ") names.push_back(&t);
        }
        if (names.empty() || hireTries_ > 3 || dice_.Chance(5)) return Click(577, 422);
        const ScreenText* t = names[static_cast<std::size_t>(dice_.Below(static_cast<int>(names.size())))];
        return Click(t->x + 4, t->y + 4);
    }

    std::optional<std::string> Question(const std::vector<ScreenBox>& boxes) {
        const ScreenBox* yes = BoxLabelled(boxes, "YES");
        const ScreenBox* no = BoxLabelled(boxes, "NO");
        if (!yes || !no) return std::nullopt;
        // Never end the game or wipe anything; otherwise say yes now and then,
        // to a signing and a hire more often.
        if (intent_ == Intent::Quit && screen_.HasText("QUIT")) return Click(*yes);
        static const char* kNever[] = {"QUIT", "RESET", "NEW GAME", "DELETE", "START AGAIN"};
        for (const char* word : kNever) {
            if (screen_.HasText(word)) return Click(*no);
        }
        if (screen_.HasText("SIGN THIS WRESTLER")) return Click(*yes);
        if (screen_.HasText("WANTS $")) return Click(dice_.Chance(30) ? *yes : *no);
        return Click(dice_.Chance(35) ? *yes : *no);
    }

    std::optional<std::string> Fallback(const std::vector<ScreenBox>& boxes) {
        static const char* kOnward[] = {"NEXT", "CONTINUE", "DONE", "OK", "BACK", "EXIT"};
        if (!dice_.Chance(o_.longNames ? 50 : 10)) {
            for (const char* word : kOnward) {
                for (const auto& b : boxes) {
                    if (b.Label() == word) return Click(b);
                }
            }
        }
        std::vector<const ScreenBox*> labelled;
        for (const auto& b : boxes) {
            if (!b.labels.empty()) labelled.push_back(&b);
        }
        if (!labelled.empty()) return Click(*labelled[static_cast<std::size_t>(dice_.Below(static_cast<int>(labelled.size())))]);
        if (!boxes.empty()) return Click(boxes[static_cast<std::size_t>(dice_.Below(static_cast<int>(boxes.size())))]);
        // A screen without frames waits for a click anywhere.
        return Click(577, 422);
    }

    std::optional<std::string> TypedLine() {
        const std::string& prompt = screen_.LastText();
        const bool yesNo = Contains(prompt, "(Y");
        if (screen_.Wait() == "key") return std::string(yesNo && dice_.Chance(50) ? "key Y" : "key N");
        if (repeats_ > 40) return "type " + std::to_string(dice_.Below(1000));  // the answers so far did not do
        if (yesNo) return std::string(dice_.Chance(50) ? "type Y" : "type N");
        // The widest number an event's edition can have.
        if (o_.longNames && Contains(prompt, "WHAT NUMBER WILL IT BE")) return std::string("type -32768");
        if (Contains(prompt, "NUMBER") || Contains(prompt, "PAY") || Contains(prompt, "HOW MANY")) {
            return "type " + std::to_string(1 + dice_.Below(20));
        }
        if (Contains(prompt, "CHEAT")) return std::string("type ");
        // Longer than any limit: the game keeps as much as it takes.
        if (o_.longNames) return "type " + bn::LongTypedText(typed_++, 40);
        if (Contains(prompt, "INITIALS")) return std::string("type APX");
        static const char* kWords[] = {"IRON", "STEEL", "NIGHT", "THUNDER", "RIOT", "BLAZE", "STORM", "RAGE"};
        return "type " + std::string(kWords[dice_.Below(8)]) + " " + kWords[dice_.Below(8)];
    }

    enum class Intent { None, Save, Saving, Load, Loading, Company, Champions, Quit };

    const PlayOptions& o_;
    ScreenModel& screen_;
    Dice dice_;
    std::string promotion_;
    std::string lastSignature_;
    int repeats_ = 0;
    std::uint64_t inputs_ = 0;
    bool started_ = false;
    int rosterSeen_ = 0;
    int freeOnCard_ = 6;
    int hireTries_ = 0;
    int hiresLeft_ = 0;
    Intent intent_ = Intent::None;
    bool gaveUp_ = false;                   // quit a game that could not go on
    bool triedLoadAfterGameOver_ = false;
    int companyVisits_ = 0;
    int savedSlot_ = -1;
    bool loaded_ = false;
    int promoterBoxes_ = 0;   // new-promoter boxes and lines edited (long names)
    int promoterLines_ = 0;
    int typed_ = 0;
};

// ---------------------------------------------------------------------------
// Running the game in a folder of its own.

// The data files to start from (starter rosters, a saved game): copied into
// the fresh folder; the game rebuilds whatever is missing.
fs::path startFiles;

void PrepareFolder(const fs::path& dir, bool fresh) {
    if (fresh) fs::remove_all(dir);
    fs::create_directories(dir);
    if (fresh && !startFiles.empty()) {
        for (const auto& entry : fs::directory_iterator(startFiles)) {
            if (entry.is_regular_file()) fs::copy_file(entry.path(), dir / entry.path().filename());
        }
    }
    fs::current_path(dir);
    for (const char* f : {"GRAPH.TPU", "EGAVGA.BGI"}) {
        if (!fs::exists(f)) std::ofstream(f) << "BN4400 GRAPHICS STAMP\n";
    }
}

std::string Csv(std::string s) {
    for (char& c : s) {
        if (c == ',' || c == '"') c = ' ';
    }
    return s;
}

struct Outcome {
    int exitCode = 0;
    bool halted = false;
};

int Play(const PlayOptions& o, const fs::path& dir) {
    PrepareFolder(dir, true);
    if (o.longNames) bn::WriteLongNameFiles();
    ScreenModel screen;
    ScreenBuf buf(screen);
    std::ostream traceStream(&buf);
    std::ofstream traceFile;
    if (!o.tracePath.empty()) {
        traceFile.open(o.tracePath);
        buf.copy = &traceFile;
    }
    bn::ResetPlatform();
    bn::SetFixedClock(o.seed);
    if (o.panel) {
        bn::InstallCompanionPanel();
        bn::Options shown = bn::CurrentOptions();
        shown.panel = true;
        bn::SetOptions(shown);
    }
    bn::SetTrace(&traceStream);
    std::ofstream recordFile;
    if (!o.recordPath.empty()) {
        recordFile.open(o.recordPath, std::ios::trunc);
        recordFile << "seed " << o.seed << "\n";
        bn::SetRecording(&recordFile);
    }

    currentSeed = o.seed;
    Player player(o, screen);
    bn::Census census;
    bool censusTaken = false;
    std::string censusPromotion;
    int events = 0;
    int findings = 0;
    std::int16_t lastYear = -1;
    double lastMonth = 0.0;
    std::string rate = "-";
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    const int endYear = o.years;
    int yearsDone = 0;
    int games = 1;
    bool done = false;

    if (!o.quiet) std::cout << "date,event,card,rate,money,points,roster\n";
    auto afterEvent = [&]() {
        const bn::GameState& g = bn::game;
        if (player.TakeLoaded()) censusTaken = false;
        // A change of job (a rival's offer taken) brings another promotion's
        // wrestlers: the count of who is where starts again.
        if (g.promotionCode.View() != censusPromotion) censusTaken = false;
        if (g.yearIndex == lastYear && g.month == lastMonth) return;
        const bool first = lastYear < 0;
        if (!first && g.yearIndex > lastYear) yearsDone += g.yearIndex - lastYear;
        lastYear = g.yearIndex;
        lastMonth = g.month;
        if (!censusTaken) {
            census = bn::Census{};
            bn::CheckWrestlers(g, census);
            censusTaken = true;
            censusPromotion = std::string(g.promotionCode.View());
        }
        if (first) return;
        ++events;
        const std::string name = Csv(std::string(g.eventName.View()));
        if (!o.quiet) {
            std::cout << g.calendarYear << "-" << g.month << "," << name << "," << Csv(std::string(g.cardRatingWord.View()))
                      << "," << rate << "," << g.money << "," << g.points << "," << (g.rosterEnd - 1) << "\n";
        }
        for (const std::string& m : bn::CheckInvariants(g, census)) {
            ++findings;
            std::cerr << "INVARIANT after event " << events << " \"" << name << "\" (" << g.calendarYear << " month "
                      << g.month << "): " << m << "\n";
        }
        if (yearsDone >= endYear || (o.events > 0 && events >= o.events)) done = true;
    };

    // Every text drawn since the last input lies on the screen.
    const std::uint64_t textsBefore = bn::TextCounts().texts;
    std::uint64_t outsideSeen = bn::TextCounts().outside;
    auto textsOnScreen = [&]() {
        const bn::DrawnTextCounts& counts = bn::TextCounts();
        if (counts.outside == outsideSeen) return true;
        std::cerr << "TEXT OFF THE SCREEN after input " << player.Inputs() << " (" << counts.outside - outsideSeen
                  << " texts, the last " << counts.lastOutside << "); screen: " << screen.Signature() << "\n";
        outsideSeen = counts.outside;
        ++findings;
        return false;
    };

    bn::SetBackend(bn::MakeStreamingBackend(
        [&]() -> std::optional<std::string> {
            NoteInput();
            if (!textsOnScreen()) return std::nullopt;
            if (const auto* t = screen.TextAt(180, 160)) rate = Csv(t->text);
            if (player.AtMainScreen()) {
                afterEvent();
                if (done || findings > 0) return std::nullopt;
            }
            if (player.Inputs() > 5'000'000) return std::nullopt;
            return player.Next();
        },
        "autopilot"));

    Outcome out;
    for (;;) {
        try {
            bn::RunProgram();
        } catch (const bn::Halt& h) {
            out.halted = true;
            out.exitCode = h.code;
        }
        // Fired at the end of a year: the game is over, and the player starts
        // the program again on the same files with a new game.
        // A game given up at "GAME OVER" ends the same way.
        if (out.exitCode != 1 || !(screen.HasText("GAME OVER") || player.GaveUp()) || done || findings > 0) break;
        if (lastYear >= 0) yearsDone += 1;
        if (yearsDone >= endYear) {
            done = true;
            out.exitCode = 90;
            break;
        }
        ++games;
        lastYear = -1;
        censusTaken = false;
        static const auto fresh = std::make_unique<bn::GameState>();
        bn::game = *fresh;
        bn::ResetPlatform();
        bn::SetFixedClock(o.seed + 7919u * static_cast<std::uint32_t>(games));
        bn::SetRecording(nullptr);
        player.NewProgram();
    }
    bn::SetTrace(nullptr);
    bn::SetRecording(nullptr);
    textsOnScreen();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const bool finished = done && out.exitCode == 90;
    if (!finished && findings == 0) {
        std::cerr << "autopilot stopped early: exit code " << out.exitCode << " after " << events << " events, "
                  << player.Inputs() << " inputs; last screen: " << screen.Signature() << "\n";
        ++findings;
    }
    std::cout << "summary: promotion " << player.Promotion() << ", seed " << o.seed << ", events " << events
              << ", years " << yearsDone << ", games " << games << ", inputs " << player.Inputs() << ", seconds " << seconds
              << ", cpu seconds " << cpu << ", events per second " << (seconds > 0 ? events / seconds : 0.0)
              << ", screens " << screen.Clears() << ", text lines " << screen.TextLines() << ", texts drawn "
              << bn::TextCounts().texts - textsBefore << ", findings " << findings << "\n";
    return findings == 0 ? 0 : 1;
}

// ---------------------------------------------------------------------------
// The monkey.

struct MonkeyOptions {
    std::uint32_t seed = 1;
    int runs = 10;
    int inputs = 2000;
};

std::string RandomLine(Dice& dice) {
    switch (dice.Below(6)) {
        case 0: return "";
        case 1: return std::string(static_cast<std::size_t>(260 + dice.Below(200)), static_cast<char>('A' + dice.Below(26)));
        case 2: return std::to_string(dice.Next()) + std::to_string(dice.Next());
        case 3: return "-" + std::to_string(dice.Below(100000));
        case 4: {
            std::string s;
            for (int i = dice.Below(30); i > 0; --i) s += "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ "[dice.Below(33)];
            return s;
        }
        default: {
            std::string s;
            for (int i = 1 + dice.Below(30); i > 0; --i) s += static_cast<char>(128 + dice.Below(128));
            return s;
        }
    }
}

int Monkey(const MonkeyOptions& o, const fs::path& dir) {
    int problems = 0;
    const auto start = std::chrono::steady_clock::now();
    std::map<int, int> exits;
    std::uint64_t outside = bn::TextCounts().outside;
    for (int run = 0; run < o.runs; ++run) {
        const std::uint32_t seed = o.seed + static_cast<std::uint32_t>(run);
        // Each run starts from the files the last one left: damage carries over.
        PrepareFolder(dir, run == 0);
        ScreenModel screen;
        ScreenBuf buf(screen);
        std::ostream traceStream(&buf);
        bn::ResetPlatform();
        bn::SetFixedClock(seed);
        bn::SetTrace(&traceStream);
        static const auto fresh = std::make_unique<bn::GameState>();
        bn::game = *fresh;
        currentSeed = seed;
        NoteInput();
        Dice dice(seed);
        int given = 0;
        bn::SetBackend(bn::MakeStreamingBackend(
            [&]() -> std::optional<std::string> {
                NoteInput();
                if (given++ >= o.inputs) return std::nullopt;
                if (screen.Wait() != "pointer") {
                    if (screen.Wait() == "key") return "key " + std::string(1, static_cast<char>(33 + dice.Below(94)));
                    return "type " + RandomLine(dice);
                }
                const auto boxes = screen.Boxes();
                if (!boxes.empty() && dice.Chance(85)) {
                    const ScreenBox& b = boxes[static_cast<std::size_t>(dice.Below(static_cast<int>(boxes.size())))];
                    return Click(b.x1 + 1 + dice.Below(std::max(1, b.x2 - b.x1 - 1)),
                                 b.y1 + 1 + dice.Below(std::max(1, b.y2 - b.y1 - 1)));
                }
                if (dice.Chance(5)) return "type " + RandomLine(dice);
                return Click(dice.Below(640), dice.Below(480));
            },
            "monkey"));
        int code = 0;
        try {
            bn::RunProgram();
        } catch (const bn::Halt& h) {
            code = h.code;
        }
        bn::SetTrace(nullptr);
        ++exits[code];
        // 90: the inputs ran out; 1: the quit (or the graphics check).
        if (code != 90 && code != 1) {
            std::cerr << "monkey seed " << seed << ": exit code " << code << "\n";
            ++problems;
        }
        for (const std::string& m : bn::CheckFileSizes(bn::game)) {
            std::cerr << "monkey seed " << seed << ": " << m << "\n";
            ++problems;
        }
        if (bn::TextCounts().outside != outside) {
            std::cerr << "monkey seed " << seed << ": " << bn::TextCounts().outside - outside
                      << " texts off the screen, the last " << bn::TextCounts().lastOutside << "\n";
            outside = bn::TextCounts().outside;
            ++problems;
        }
        if (problems > 20) break;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "monkey files afterwards:";
    for (const auto& entry : fs::directory_iterator(fs::current_path())) {
        if (entry.is_regular_file()) std::cout << " " << entry.path().filename().string() << "=" << entry.file_size();
    }
    std::cout << "\n";
    std::cout << "monkey: runs " << o.runs << ", inputs per run " << o.inputs << ", seconds " << seconds << ", exits";
    for (const auto& [code, n] : exits) std::cout << " " << code << "x" << n;
    std::cout << ", problems " << problems << "\n";
    return problems == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    PlayOptions play;
    MonkeyOptions monkey;
    bool monkeyMode = false;
    fs::path dir = fs::temp_directory_path() / ("bn4400-autopilot-" + std::to_string(::getpid()));
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--seed") monkey.seed = play.seed = static_cast<std::uint32_t>(std::stoul(value()));
        else if (a == "--years") play.years = std::stoi(value());
        else if (a == "--events") play.events = std::stoi(value());
        else if (a == "--record") play.recordPath = fs::absolute(value()).string();
        else if (a == "--promotion") play.promotion = value();
        else if (a == "--dir") dir = value();
        else if (a == "--from") startFiles = fs::absolute(value());
        else if (a == "--trace") play.tracePath = fs::absolute(value()).string();
        else if (a == "--quiet") play.quiet = true;
        else if (a == "--long-names") play.longNames = true;
        else if (a == "--panel") play.panel = true;
        else if (a == "--monkey") monkeyMode = true;
        else if (a == "--runs") monkey.runs = std::stoi(value());
        else if (a == "--inputs") monkey.inputs = std::stoi(value());
        else if (a == "--hang-seconds") hangBoundSeconds = std::stoi(value());
        else {
            std::cerr << "usage: autopilot [--seed N] [--years N] [--events N] [--promotion ECW|WWF|WCW|FED|random] [--dir D]"
                         " [--from D] [--long-names] [--panel] [--trace FILE] [--record FILE] [--quiet] | --monkey [--seed N] [--runs N]"
                         " [--inputs N] [--dir D]\n";
            return 2;
        }
    }
    dir = fs::absolute(dir);
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, OnCrash);
    StartWatchdog();
    const int rc = monkeyMode ? Monkey(monkey, dir) : Play(play, dir);
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(dir);
    return rc;
}
