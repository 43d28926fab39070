// The people page: the roster, the hiring list or the card.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "booking/booking.h"
#include "data/files.h"
#include "data/game_state.h"
#include "data/match_types.h"
#include "data/records.h"
#include "data/text.h"
#include "kit/kit.h"
#include "panel/canvas.h"
#include "panel/format.h"
#include "panel/pages.h"

namespace bn::panel {

namespace {

constexpr int kLine = 10;       // a text line
// Two text lines of 10 pixels and a 2-pixel gap.
constexpr int kEntry = 22;      // a wrestler: two lines and a gap

// The wrestler records of the promotion's roster file as it stands, read
// without ever stopping the game: a record that cannot be read is missing.
class RosterFile {
public:
    // At most 1 MiB is read; an unreadable file leaves no bytes, so every Record then gives
    // nullopt.
    RosterFile() {
        constexpr std::size_t kMostBytes = 1 << 20;
        if (auto bytes = ReadFileIfReadable(game.rosterFileName.View(), kMostBytes)) bytes_ = std::move(*bytes);
    }
    std::optional<WrestlerRecord> Record(int k) const {
        // Record k needs (k + 1) whole records of bytes, so a short file's partial last record
        // counts as missing, as does a negative k.
        if (k < 0 || (static_cast<std::size_t>(k) + 1) * kWrestlerRecordSize > bytes_.size()) return std::nullopt;
        WrestlerBytes b{};
        // Copies the fixed-size slice starting k records in and decodes it.
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(k * kWrestlerRecordSize), b.size(), b.begin());
        return DecodeWrestlerRecord(b);
    }

private:
    Bytes bytes_;
};

// An empty name never matches, which stops it matching an empty holder slot.
bool Holds(const Text<20>& holder, const Text<20>& name) { return !name.Empty() && holder == name; }

// The belts a wrestler holds now, by their short names ("WORLD", "TAG").
std::string BeltsOf(const Text<20>& name) {
    std::string belts;
    // Joins the short names of held titles with '+', e.g. "WORLD+TAG"; indices 0 to 3 are primary,
    // secondary, tertiary and tag in titleNames.
    const auto add = [&](bool holds, int title) {
        if (!holds) return;
        if (!belts.empty()) belts += '+';
        belts += game.titleNames[static_cast<std::size_t>(title)].shortName.Str();
    };
    add(Holds(game.primaryChampion, name), 0);
    add(Holds(game.secondaryChampion, name), 1);
    add(Holds(game.tertiaryChampion, name), 2);
    // Holding either tag slot shows the one tag belt.
    add(Holds(game.tagChampion1, name) || Holds(game.tagChampion2, name), 3);
    return belts;
}

bool IsChampion(const Text<20>& name) { return !BeltsOf(name).empty(); }

// The emptiness checks keep an empty name from matching an empty injured or on-leave slot.
bool IsAway(const Text<20>& name) {
    return (!game.injuredName.Empty() && name == game.injuredName) ||
           (!game.onLeaveName.Empty() && name == game.onLeaveName);
}

std::string Skills(const WrestlerRecord& r) {
    return Joined("B", std::to_string(r.brawling)) + " T" + std::to_string(r.technical) + " S" +
           std::to_string(r.speed) + " DP" + std::to_string(r.drawingPower);
}

// The side's colours of a disposition: faces green, heels red.
void Disposition(int x, int y, std::string_view side) {
    // Any other disposition is drawn in grey.
    const bool face = side == "FACE";
    const bool heel = side == "HEEL";
    Write(x, y, face ? kLightGreen : heel ? kLightRed : kLightGrey, face ? kGreen : heel ? kRed : kDarkGrey, side);
}

// Rows first .. first + perPage - 1 of a table of `rows`, each drawn by `row`
// from y on; then where the table stands, when it is longer than the band.
template <typename DrawRow>
TableShape Table(Band band, int top, int rows, int& first, DrawRow row) {
    TableShape shape;
    shape.rows = rows;
    // The rows that fit between top and a line above the band's bottom: the roster's table starts
    // at 170 + 36 = 206, so (456 - 10 - 206) / 22 = 10 rows.
    shape.perPage = std::max(1, (band.bottom - kLine - top) / kEntry);
    // Keeps first from passing the start of the last page: 22 rows at 10 a page allow at most (21
    // / 10) * 10 = 20; no rows give 0.
    first = std::clamp(first, 0, std::max(0, rows - 1) / shape.perPage * shape.perPage);
    for (int i = first; i < std::min(rows, first + shape.perPage); ++i) row(i, top + (i - first) * kEntry);
    if (rows > shape.perPage) {
        // The page of first, and the page count rounded up: 22 rows at 10 a page make 3 pages.
        const int page = first / shape.perPage + 1;
        const int pages = (rows + shape.perPage - 1) / shape.perPage;
        Write(kLeft, band.bottom - 8, kLightGrey, kDarkGrey,
             "PAGE " + std::to_string(page) + " OF " + std::to_string(pages) + " - PAGE UP/DOWN SCROLL");
    }
    return shape;
}

TableShape Roster(Band band, int& first) {
    const RosterFile file;
    Write(kLeft, band.top, kLightGreen, kGreen, "ROSTER: " + std::to_string(std::max(0, game.rosterEnd - 1)) + " OF 22");
    WriteRight(kRight, band.top, kLightGrey, kDarkGrey, "P PUSH");
    Write(kLeft, band.top + kLine, kLightGrey, kDarkGrey, "B/T/S SKILLS, DP DRAW, M MORALE,");
    Write(kLeft, band.top + 2 * kLine, kLightGrey, kDarkGrey, "MO CONTRACT, WAGE A PPV, T TITLES WON");
    // Roster rows run from 1, so table row i shows roster row i + 1, and the count is held to
    // kRosterRows.
    const int rows = std::clamp<int>(game.rosterEnd - 1, 0, kRosterRows);
    return Table(band, band.top + 3 * kLine + 6, rows, first, [&](int i, int y) {
        const RosterEntry& e = game.roster[static_cast<std::size_t>(i + 1)];
        const std::string belts = BeltsOf(e.name);
        const bool away = IsAway(e.name);
        // Away wrestlers are grey, champions yellow, the rest blue.
        Write(kLeft, y, away ? kLightGrey : belts.empty() ? kLightBlue : kYellow,
             away ? kDarkGrey : belts.empty() ? kBlue : kBrown, e.name);
        Disposition(174, y, e.disposition.View());
        Write(214, y, kWhite, kLightGrey, Joined("P", Signed(e.push)));
        Write(238, y, kYellow, kBrown, Cut(belts, 9));
        // Titles won over all four kinds.
        const int titles = e.primaryTitles + e.secondaryTitles + e.tertiaryTitles + e.tagTitles;
        std::string line = " M" + std::to_string(e.morale) + ' ' + std::to_string(e.contractMonths) + "MO";
        // With a readable record the skills lead the line and the wage ends it; without one the
        // skills show as question marks and no wage is given.
        if (const auto r = file.Record(e.recordNumber)) {
            line = Skills(*r) + line + ' ' + Dollars(r->wage);
        } else {
            line = "B? T? S? DP?" + line;
        }
        Write(kLeft + 8, y + kLine, kLightCyan, kCyan, line + " T" + std::to_string(titles));
    });
}

TableShape Hiring(Band band, int& first) {
    const RosterFile file;
    // poolLast is the index of the last pool row, so the list holds poolLast + 1, from row 0.
    Write(kLeft, band.top, kLightGreen, kGreen, "HIRING LIST: " + std::to_string(std::max(0, game.poolLast + 1)));
    Write(kLeft, band.top + kLine, kLightGrey, kDarkGrey, "B/T/S SKILLS, DP DRAW, SR/TR RATINGS,");
    Write(kLeft, band.top + 2 * kLine, kLightGrey, kDarkGrey, "WAGE A PPV, INT INTEREST IN SIGNING");
    Write(kLeft, band.top + 3 * kLine, kLightRed, kRed, "(30 OR LESS: WANTS $500,000 TO SIGN)");
    const int rows = std::clamp<int>(game.poolLast + 1, 0, kPoolRows);
    return Table(band, band.top + 4 * kLine + 6, rows, first, [&](int i, int y) {
        const RosterEntry& e = game.pool[static_cast<std::size_t>(i)];
        Write(kLeft, y, kLightBlue, kBlue, e.name);
        Disposition(174, y, e.disposition.View());
        // An interest of 30 or less is shown in red, the threshold the header line names.
        const bool reluctant = e.morale <= 30;
        Write(214, y, reluctant ? kLightRed : kWhite, reluctant ? kRed : kLightGrey,
             "INT " + std::to_string(e.morale));
        std::string line = "B? T? S? DP?";
        if (const auto r = file.Record(e.recordNumber)) {
            line = Skills(*r) + " SR" + std::to_string(r->singlesRating) + " TR" + std::to_string(r->tagRating) + ' ' +
                   Dollars(r->wage);
        }
        Write(kLeft + 8, y + kLine, kLightCyan, kCyan, line);
    });
}

// The name of a match type on the card.
std::string_view TypeName(int type) {
    switch (type) {
        case SINGLES: return "SINGLES";
        case TAG_TEAM: return "TAG TEAM";
        case SINGLES_TRIANGLE: return "SINGLES TRIANGLE";
        case SINGLES_STREETFIGHT: return "SINGLES STREETFIGHT";
        case TAG_TEAM_STREETFIGHT: return "TAG TEAM STREETFIGHT";
        case TOURNAMENT: return "TOURNAMENT";
        case VACANT_TAG_TITLES: return "TAG TEAM, VACANT TITLES";
        case RANDOM_GIMMICK: return "RANDOM GIMMICK MATCH";
        case SIX_MAN_TAG: return "SIX MAN TAG TEAM";
        case BATTLE_ROYAL: return "BATTLE ROYAL";
        case THREE_WAY_TAG: return "THREE WAY TAG DANCE";
        case HANDICAP_ONE_ON_TWO: return "HANDICAP, ONE ON TWO";
        case HANDICAP_TWO_ON_THREE: return "HANDICAP, TWO ON THREE";
        case TRIPLE_THREAT: return "SINGLES TRIPLE THREAT";
        default: return "NOT CHOSEN YET";
    }
}

// How many wrestlers stand on each side of a match type.
std::vector<int> Sides(int type) {
    switch (type) {
        case SINGLES: case SINGLES_STREETFIGHT: case TOURNAMENT: case RANDOM_GIMMICK: return {1, 1};
        case TAG_TEAM: case TAG_TEAM_STREETFIGHT: case VACANT_TAG_TITLES: return {2, 2};
        case SINGLES_TRIANGLE: case TRIPLE_THREAT: return {1, 1, 1};
        case SIX_MAN_TAG: return {3, 3};
        case THREE_WAY_TAG: return {2, 2, 2};
        case HANDICAP_ONE_ON_TWO: return {1, 2};
        case HANDICAP_TWO_ON_THREE: return {2, 3};
        default: return {};
    }
}

// A card word as a name: the wrestler, marked "*" when he holds a title; "?"
// for a place not chosen yet.
std::string CardName(int word, int most) {
    // A card word is a roster row; 0, a negative or anything past the roster is a place not chosen
    // yet.
    if (word < 1 || word >= game.rosterEnd || word > kRosterRows) return "?";
    const Text<20>& name = game.roster[static_cast<std::size_t>(word)].name;
    // The cut applies to the name only, so the champion mark can add one character beyond most.
    return Cut(name.View(), most) + (IsChampion(name) ? "*" : "");
}

// The lines of one slot's wrestlers: the sides joined by VS on one line when
// it fits, else a side a line, its names cut to fit.
std::vector<std::string> SlotLines(const MatchSlot& slot) {
    const int type = slot.words[0];
    // A battle royal lists nobody by name; a tournament final with both places still 0 names the
    // semi-final winners instead.
    if (type == BATTLE_ROYAL) return {"THE WHOLE ROSTER"};
    if (type == TOURNAMENT && slot.words[1] == 0 && slot.words[2] == 0) return {"THE TWO SEMI-FINAL WINNERS"};
    const std::vector<int> sides = Sides(type);
    if (sides.empty()) return {};
    const auto side = [&](std::size_t s, int start, int most) {
        std::string text;
        for (int k = 0; k < sides[s]; ++k) {
            if (k > 0) text += k + 1 == sides[s] ? " & " : ", ";
            text += CardName(slot.words[static_cast<std::size_t>(start + k)], most);
        }
        return text;
    };
    std::vector<std::string> lines;
    std::string whole;
    // start is the first card word of side s: a tag team {2, 2} reads words 1 and 2, then 3 and 4.
    for (int start = 1, s = 0; s < static_cast<int>(sides.size()); start += sides[static_cast<std::size_t>(s)], ++s) {
        const std::string text = side(static_cast<std::size_t>(s), start, 20);
        whole += (s > 0 ? " VS " : "") + text;
        // Room for the side's names after the indent and "VS ", with their
        // joins and champion marks.
        const int n = sides[static_cast<std::size_t>(s)];
        // With 38 characters a line, two a side gives (38 - 4 - 3) / 2 - 1 = 14 per name and three
        // a side gives 8.
        const int most = (kLineChars - 4 - 3 * (n - 1)) / n - 1;
        lines.push_back((s > 0 ? "VS " : "   ") + side(static_cast<std::size_t>(s), start, most));
    }
    // The single VS line, built from names of up to 20 characters, is used only if it fits in
    // kLineChars - 2; otherwise the side-a-line version with shorter names.
    if (static_cast<int>(whole.size()) <= kLineChars - 2) return {whole};
    return lines;
}

TableShape Card(Band band) {
    // An event kind of 1 is a pay-per-view.
    const bool ppv = game.eventKind == 1;
    int y = band.top;
    Write(kLeft, y, kLightGreen, kGreen, "THE CARD: " + game.eventName.Str());
    y += kLine;
    Write(kLeft, y, kLightGrey, kDarkGrey, ppv ? "A PAY-PER-VIEW, * CHAMPION" : "A TV SHOW, * CHAMPION");
    y += kLine + 4;
    Write(kLeft, y, kLightRed, kRed, "INTERVIEW");
    Write(90, y, kWhite, kLightGrey, CardName(game.card.interviewee, 20));
    y += kLine + 4;
    // From the event's first slot through slot 5, stopping when the band has no room for another
    // line.
    for (int s = FirstSlotOfEvent(); s <= 5 && y + kLine <= band.bottom; ++s) {
        const MatchSlot& slot = game.card.slots[static_cast<std::size_t>(s)];
        std::string_view caption = PickMatchCaption(s);
        // Drops the 9-character "PICK THE " so the caption reads as the slot's name.
        if (caption.starts_with("PICK THE ")) caption.remove_prefix(9);
        Write(kLeft, y, kLightRed, kRed, caption);
        // The type name starts one character after the caption.
        Write(kLeft + 8 * static_cast<int>(caption.size() + 1), y, kLightBlue, kBlue, TypeName(slot.words[0]));
        y += kLine;
        for (const std::string& line : SlotLines(slot)) {
            if (y + kLine > band.bottom) break;
            Write(kLeft + 8, y, kWhite, kLightGrey, line);
            y += kLine;
        }
        y += 4;
    }
    // The card has no paging, so an empty shape leaves the paging keys nothing to do.
    return TableShape{};
}

}  // namespace

TableShape DrawPeople(Band band, PeopleView view, int& first) {
    switch (view) {
        case PeopleView::Hiring: return Hiring(band, first);
        case PeopleView::Card: return Card(band);
        case PeopleView::Roster: break;
    }
    // The roster is shown for the Roster view.
    return Roster(band, first);
}

}  // namespace bn::panel
