// The finishing moves of the starter rosters, read from the shipped CSVs: each
// regular wrestler's primary finisher is his own, a tag finisher is shared only
// by the partners of one tag team, and every commentary line that quotes a
// finisher reads well with each of them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/game_state.h"
#include "harness.h"
#include "match/finishers.h"
#include "match/lines.h"
#include "match/narrate.h"
#include "match_test_util.h"

namespace bn {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// One line of a CSV as its cells (quoted cells with doubled quotes allowed).
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (quoted && ch == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            cells.back() += '"';
            ++i;
        } else if (ch == '"') {
            quoted = !quoted;
        } else if (ch == ',' && !quoted) {
            cells.emplace_back();
        } else if (ch != '\r') {
            cells.back() += ch;
        }
    }
    return cells;
}

struct Starter {
    std::string name, team, primary, secondary, tag;
};

// The regular wrestlers (not the training prospects) of a promotion's CSV.
std::vector<Starter> Regulars(const std::string& code) {
    std::istringstream in(ReadFile(fs::path(BN_SOURCE_DIR) / "rosters" / (code + ".csv")));
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = Cells(line);
    std::vector<Starter> starters;
    while (std::getline(in, line)) {
        const std::vector<std::string> cells = Cells(line);
        std::map<std::string, std::string> row;
        for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i) row[header[i]] = cells[i];
        if (std::stoi(row["record"]) >= kFirstProspectRecord) continue;
        starters.push_back({row["name"], row["teamName"], row["primaryFinisher"], row["secondaryFinisher"],
                            row["tagFinisher"]});
    }
    return starters;
}

constexpr const char* kCodes[] = {"ECW", "WWF", "WCW", "FED"};

TEST(StarterFinishers, EveryRegularWrestlerHasAPrimaryFinisherOfHisOwn) {
    for (const char* code : kCodes) {
        const std::vector<Starter> starters = Regulars(code);
        ASSERT_GE(starters.size(), 23u) << code;
        std::map<std::string, std::string> owner;
        for (const Starter& w : starters) {
            const auto [at, fresh] = owner.emplace(w.primary, w.name);
            EXPECT_TRUE(fresh) << code << ": " << at->second << " and " << w.name << " share " << w.primary;
        }
    }
}

TEST(StarterFinishers, OnlyThePartnersOfATagTeamShareATagFinisher) {
    for (const char* code : kCodes) {
        std::map<std::string, std::vector<const Starter*>> users;
        const std::vector<Starter> starters = Regulars(code);
        for (const Starter& w : starters) users[w.tag].push_back(&w);
        int shared = 0;
        for (const auto& [move, who] : users) {
            if (who.size() < 2) continue;
            ++shared;
            EXPECT_EQ(who.size(), 2u) << code << ": " << move;
            EXPECT_NE(who[0]->team, "X") << code << ": " << who[0]->name << " shares " << move;
            for (const Starter* w : who) {
                EXPECT_EQ(w->team, who[0]->team) << code << ": " << w->name << " and " << who[0]->name << " share "
                                                 << move;
            }
        }
        // The teams do share theirs.
        EXPECT_GE(shared, 3) << code;
    }
}

// The word that stands for a move while the lines are built.
constexpr const char* kPrimary = "PRIMARYMOVE";
constexpr const char* kSecondary = "SECONDARYMOVE";
constexpr const char* kTag = "TAGMOVE";

// Every line the match engine builds around a finishing move, with the move
// left as its marker word: each finisher mode, every combination of the
// moves' flags and of the victim's, and enough draws for each variant.
std::set<std::string> MatchLines() {
    std::set<std::string> lines;
    auto keep = [&lines] {
        for (const std::string& line : test::Commentary()) lines.insert(line);
        test::FreshMatch();
    };
    const char* nicknames[] = {"", "HOUND", "BARON", "SAINT", "TORCH"};
    for (int i = 1; i <= 4; ++i) {
        MatchParticipant& p = game.matchParticipants[static_cast<std::size_t>(i)];
        p.name = std::string(nicknames[i]) + " SMITH";
        p.nickname = nicknames[i];
        p.teamName = "SALT MINERS";
        p.weapon = "NONE";
        p.managerName = "NONE";
        p.primaryFinisher = kPrimary;
        p.secondaryFinisher = kSecondary;
        p.tagFinisher = kTag;
    }
    game.feudHero = "NOBODY ELSE";  // no run-ins
    for (int flags = 0; flags < 64; ++flags) {
        for (int i = 1; i <= 2; ++i) {
            MatchParticipant& p = game.matchParticipants[static_cast<std::size_t>(i)];
            p.primaryFinisherSubmission = flags & 1;
            p.primaryFinisherTopRope = (flags >> 1) & 1;
            p.secondaryFinisherSubmission = (flags >> 2) & 1;
            p.tagFinisherSubmission = (flags >> 3) & 1;
            p.tapsOut = (flags >> 4) & 1;
            p.brawling = (flags >> 5) & 1 ? 9 : 5;
        }
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            test::Seed(seed);
            test::FreshMatch();
            for (const int mode : {kPrimaryFinisher, kSecondaryFinisher, kTagFinisher, kStreetfightBlast}) {
                FinisherLine(mode, 1, 2);
                keep();
            }
            for (int winner = 1; winner <= 2; ++winner) {
                game.matchResult = game.matchParticipants[static_cast<std::size_t>(winner)].name;
                RunInFinish();
                keep();
            }
        }
    }
    lines.insert(Say(kLadderFinisherLine, 1, 2, kPrimary));
    for (const DissensionRow& row : kDissensionLines) {
        lines.insert(Say(row.first, 0, 0, kPrimary));
        if (row.firstWithoutDq) lines.insert(Say(row.firstWithoutDq, 0, 0, kPrimary));
    }
    return lines;
}

// The string literals of a source text, in order, as they are written
// (escapes kept).
std::vector<std::string> StringLiterals(const std::string& source) {
    std::vector<std::string> literals;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] != '"') continue;
        std::string text;
        std::size_t j = i + 1;
        for (; j < source.size() && source[j] != '"'; ++j) {
            if (source[j] == '\\' && j + 1 < source.size()) text += source[j++];
            text += source[j];
        }
        literals.push_back(text);
        i = j;
    }
    return literals;
}

// A line's markers filled in: the finisher markers ({IF}, {RF}, {CF}) with
// the finisher, every other marker ({NAME1}, {T2}, ...) with a name. Nothing
// when the line quotes no finisher.
std::optional<std::string> FillFinisherLine(const std::string& text) {
    std::string filled;
    bool quotesFinisher = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t close = text[i] == '{' ? text.find('}', i) : std::string::npos;
        const std::string marker = close == std::string::npos ? "" : text.substr(i + 1, close - i - 1);
        const bool isMarker = !marker.empty() && std::all_of(marker.begin(), marker.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        });
        if (!isMarker) {
            filled += text[i];
            continue;
        }
        const bool finisher = marker == "IF" || marker == "RF" || marker == "CF";
        quotesFinisher = quotesFinisher || finisher;
        filled += finisher ? kPrimary : "NAME";
        i = close;
    }
    if (!quotesFinisher) return std::nullopt;
    return filled;
}

// The segment lines that quote a wrestler's finisher: every text of the
// game's sources with the finisher markers, the markers of the names in them
// filled in with a name.
std::set<std::string> SegmentLines() {
    std::set<std::string> lines;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(BN_SOURCE_DIR) / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        for (const std::string& text : StringLiterals(ReadFile(entry.path()))) {
            if (auto line = FillFinisherLine(text)) lines.insert(*line);
        }
    }
    return lines;
}

bool IsArticle(const std::string& w) { return w == "A" || w == "AN" || w == "THE"; }

// What makes a line read badly, or an empty text: a word said twice in a
// row, two articles in a row, "A" before a vowel, a possessive before an
// article.
std::string Fault(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) {
        const auto first = w.find_first_not_of(".,!?:;\"");
        const auto last = w.find_last_not_of(".,!?:;\"");
        if (first != std::string::npos) words.push_back(w.substr(first, last - first + 1));
    }
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const std::string &w = words[i], &next = words[i + 1];
        if (w == next) return std::string("\"") + w + "\" twice";
        if (IsArticle(w) && IsArticle(next)) return "two articles";
        if (w == "A" && std::string("AEIOU").find(next[0]) != std::string::npos) return "\"A\" before a vowel";
        if (w.size() > 2 && w.ends_with("'S") && IsArticle(next)) return "a possessive before an article";
    }
    return "";
}

TEST(StarterFinishers, EveryLineThatQuotesAFinisherReadsWell) {
    test::Headless h;
    std::set<std::string> lines = MatchLines();
    const std::set<std::string> segments = SegmentLines();
    // Each kind of line was reached: the rare top-rope variant, the tag
    // submissions, the ladder and the segments.
    for (const std::string& expected :
         {std::string(kPrimary) + " OFF THE TOP ROPE ON BARON BY HOUND!", std::string("BARON GAVE UP TO THE ") + kTag + "!",
          std::string("BARON PASSED OUT, AFTER BEING HELD IN THE ") + kSecondary + "!",
          std::string("HOUND HIT A ") + kPrimary + " OFF THE LADDER!", std::string("A ") + kPrimary + " DOWNS THE REFEREE!"}) {
        EXPECT_TRUE(lines.count(expected) || segments.count(expected)) << expected;
    }
    lines.insert(segments.begin(), segments.end());

    std::map<std::string, std::set<std::string>> moves;  // by marker word
    for (const char* code : kCodes) {
        for (const Starter& w : Regulars(code)) {
            moves[kPrimary].insert(w.primary);
            moves[kSecondary].insert(w.secondary);
            moves[kTag].insert(w.tag);
        }
    }
    std::vector<std::string> faults;
    for (const std::string& shape : lines) {
        for (const auto& [marker, names] : moves) {
            const std::size_t at = shape.find(marker);
            if (at == std::string::npos) continue;
            for (const std::string& name : names) {
                std::string line = shape;
                line.replace(at, std::string(marker).size(), name);
                const std::string fault = Fault(line);
                if (!fault.empty() && faults.size() < 20) faults.push_back(line + "   (" + fault + ")");
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    // The check itself: the fault that started it.
    EXPECT_EQ(Fault("BARON PASSED OUT IN THE THE WISHBONE!"), "\"THE\" twice");
}

}  // namespace
}  // namespace bn
