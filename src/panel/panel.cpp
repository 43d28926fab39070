/*
 * Keeps one PanelState, reached through St, and repaints the whole picture each time the platform
 * starts to wait. Redraw records the wait, Follow updates the page from the player's activity, and
 * Draw clears and paints status, hint, tabs, the current page and footer, in that order. Key turns
 * F2 to F4, Tab and paging into state changes and repaints only when something changed. The card
 * and month snapshot taken when an activity begins lets EventUnderWay tell a newly booked event
 * from the last one. InstallCompanionPanel resets the state and registers Redraw and Key with the
 * platform.
 */
#include "panel/panel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "business/advertising.h"
#include "data/game_state.h"
#include "frame/activity.h"
#include "kit/kit.h"
#include "match/event_title.h"
#include "panel/canvas.h"
#include "panel/format.h"
#include "panel/hint.h"
#include "panel/pages.h"
#include "platform/options.h"
#include "platform/side_panel.h"

namespace bn {

namespace {

using namespace panel;

// The order must match the tab names in Tabs, because page numbers index them and Tab cycles by
// number modulo kPages.
enum class Page : std::uint8_t { Money, People, Season };
constexpr int kPages = 3;

struct PanelState {
    Page page = Page::Money;
    // Follow may force page to People; chosen is what it returns to afterwards.
    Page chosen = Page::Money;   // the page the player last chose by key
    int first = 0;               // the first row of the people table shown
    // Rows and rows per page from the last Draw, used by Page Up and Page Down.
    TableShape table;            // that table as last drawn
    InputWait wait = InputWait::Pointer;
    // What the panel saw when the player began what he is doing now.
    std::uint64_t activitySerial = ~std::uint64_t{0};
    Activity activity = Activity::Starting;
    Card cardAtStart;
    double monthAtStart = 0.0;
};

// A single function-local instance shared by every hook.
PanelState& St() {
    static PanelState state;
    return state;
}

constexpr int kLine = 11;
// The bands of the picture.
constexpr int kStatusTop = 6;
constexpr int kHintTop = 122;
constexpr int kTabsTop = 152;
constexpr int kPageTop = 170;
constexpr int kPageBottom = 466;

// Compares the two cards word by word over their 43 words.
bool SameCard(const Card& a, const Card& b) {
    for (int w = 0; w < 43; ++w) {
        if (a.Word(w) != b.Word(w)) return false;
    }
    return true;
}

// Follows what the player is doing: a new activity opens its own page.
void Follow() {
    PanelState& st = St();
    // An unchanged serial means nothing new, and the snapshot below stays as it was.
    if (ActivitySerial() == st.activitySerial) return;
    st.activitySerial = ActivitySerial();
    const Activity now = CurrentActivity();
    // A new serial with the same activity keeps the page, the table position and the snapshot.
    if (now == st.activity) return;
    st.activity = now;
    st.cardAtStart = game.card;
    st.monthAtStart = game.month;
    // Hiring and an event force the people page; any other activity brings back the page the
    // player last chose, from its first row.
    st.page = now == Activity::Hiring || now == Activity::Event ? Page::People : st.chosen;
    st.first = 0;
}

// The next event is booked or running once its card or the calendar has
// moved since the player chose NEXT EVENT; until then the card is the last one.
bool EventUnderWay() {
    const PanelState& st = St();
    // Right after the player chooses NEXT EVENT both the card and the month still equal the
    // snapshot, so the last event's card is not taken for the new one.
    return st.activity == Activity::Event && (!SameCard(game.card, st.cardAtStart) || game.month != st.monthAtStart);
}

// "JANUARY 2000, EVENT 1 OF 4" for a calendar position.
std::string DateLine(double month, int year) {
    // The fraction of the month is the event within it: month 3.5 gives lround(2.0) + 1 = 3,
    // "EVENT 3 OF 4".
    const double fraction = month - std::floor(month);
    const int number = static_cast<int>(std::lround(fraction * 4.0)) + 1;
    return MonthName(month) + std::to_string(year) + ", EVENT " + std::to_string(number) + " OF 4";
}

void Status() {
    const PanelState& st = St();
    int y = kStatusTop;
    // Before the main screen (the start-up check, the start menu, a new
    // game's setup) the state is not yet a game's: the check's resets leave a
    // promotion code behind, so the code alone does not tell.
    if (st.activity == Activity::Starting || game.promotionCode == "NON") {
        Write(kLeft, y, kYellow, kBrown, "BRUISER NATION 4400");
        Write(kLeft, y + kLine, kLightGreen, kGreen, "NO GAME IN PROGRESS YET");
        return;
    }
    // During the event: the event being booked or run; otherwise the next one.
    const bool during = st.activity == Activity::Event;
    // During an event the snapshot month is used, since game.month may move on while it is being
    // booked or run.
    const double month = during ? st.monthAtStart : game.month;
    // A whole month is a pay-per-view: 3.0 is one, 3.25 is a TV show.
    const bool ppv = month == std::floor(month);
    Write(kLeft, y, kYellow, kBrown, DateLine(month, game.yearIndex + 2000));
    y += kLine;
    const std::string kind = ppv ? "PAY-PER-VIEW" : "TV SHOW";
    Write(kLeft, y, kLightGreen, kGreen, (during ? "THIS EVENT: " : "NEXT EVENT: ") + kind);
    y += kLine;
    std::string name = EventTitleAt(month).value_or("");
    // The calendar's title is the default; the event's own name replaces it only once the event is
    // under way and the name is set.
    if (during && EventUnderWay() && !game.eventName.Empty()) name = game.eventName.Str();
    Write(kLeft + 8, y, kWhite, kLightGrey, name);
    y += kLine + 3;

    const bool broke = game.money <= 0;
    Write(kLeft, y, broke ? kLightRed : kLightGreen, broke ? kRed : kGreen, "MONEY " + Dollars(game.money));
    WriteRight(kRight, y, kLightBlue, kBlue, "POINTS " + std::to_string(game.points));
    y += kLine;
    // Roster rows start at 1, so rosterEnd - 1 is the head count.
    Write(kLeft, y, kLightBlue, kBlue, "ROSTER " + std::to_string(std::max(0, game.rosterEnd - 1)) + " OF 22");
    y += kLine;
    // The lambda moves the shared y down one line per row it writes.
    const auto away = [&](const char* what, const Text<20>& name, int months) {
        Write(kLeft, y, kLightBlue, kBlue, what);
        if (name.Empty()) {
            Write(86, y, kLightGrey, kDarkGrey, "NOBODY");
        } else {
            Write(86, y, kLightRed, kRed, name.View());
            WriteRight(kRight, y, kLightRed, kRed, Months(months));
        }
        y += kLine;
    };
    away("INJURED", game.injuredName, game.injuryMonths);
    away("ON LEAVE", game.onLeaveName, game.leaveMonths);
    Write(kLeft, y, kLightBlue, kBlue, "SPONSOR");
    // Only sponsor numbers 1 to 15 are read from the table; anything else shows NONE.
    if (game.currentSponsor >= 1 && game.currentSponsor <= 15) {
        WriteRight(kRight, y, kLightBlue, kBlue, Months(game.sponsorMonthsLeft) + " LEFT");
        y += kLine;
        Write(kLeft + 8, y, kWhite, kLightGrey, game.sponsors[static_cast<std::size_t>(game.currentSponsor)].name.View());
    } else {
        Write(86, y, kLightGrey, kDarkGrey, "NONE");
    }
    y += kLine;
    Write(kLeft, y, kLightBlue, kBlue, "ADVERTS");
    // An empty campaign name stands for no adverts.
    const std::string_view campaign = AdvertCampaignName(game.advertCampaign);
    Write(86, y, campaign.empty() ? kLightGrey : kWhite, campaign.empty() ? kDarkGrey : kLightGrey,
         campaign.empty() ? std::string_view("NONE") : campaign);
}

void Hint() {
    HorizontalLine(2, kWidth - 3, kHintTop - 5, kBlue);
    const std::string hint = WaitHint(St().wait, CurrentWaitDescriptor(), CurrentKeyClicks(), CurrentOptions().fast);
    int y = kHintTop;
    // Breaks the hint at words into lines of kLineChars characters, one kLine apart, between the
    // two blue rules.
    for (const std::string_view line : BreakAtWords(hint, static_cast<std::size_t>(kLineChars))) {
        Write(kLeft, y, kYellow, kBrown, line);
        y += kLine;
    }
    HorizontalLine(2, kWidth - 3, kTabsTop - 6, kBlue);
}

void Tabs() {
    static constexpr std::string_view kNames[kPages] = {"F2 MONEY", "F3 PEOPLE", "F4 SEASON"};
    int x = kLeft;
    for (int p = 0; p < kPages; ++p) {
        const bool current = static_cast<int>(St().page) == p;
        Write(x, kTabsTop, current ? kWhite : kLightGrey, current ? kLightBlue : kDarkGrey, kNames[p]);
        // The current tab is underlined across its text; each tab then starts 16 pixels after the
        // previous one's text.
        if (current) HorizontalLine(x, x + 8 * static_cast<int>(kNames[p].size()) - 1, kTabsTop + 10, kWhite);
        x += 8 * static_cast<int>(kNames[p].size()) + 16;
    }
    WriteRight(kRight, kTabsTop, kLightGrey, kDarkGrey, "TAB");
}

void Footer() { Write(kLeft, kHeight - 12, kDarkGrey, kBlack, "F1 HIDES THIS PANEL"); }

PeopleView PeopleNow() {
    const Activity a = St().activity;
    if (a == Activity::Hiring) return PeopleView::Hiring;
    if (a == Activity::Event && EventUnderWay()) return PeopleView::Card;
    return PeopleView::Roster;
}

void Draw() {
    PanelState& st = St();
    Clear();
    Frame(0, 0, kWidth - 1, kHeight - 1, kLightBlue);
    Status();
    Hint();
    Tabs();
    const Band band{kPageTop, kPageBottom - 10};
    // Only the people page sets a shape; on other pages the empty one leaves PageDown no rows to
    // move to.
    st.table = {};
    switch (st.page) {
        case Page::Money: DrawMoney(band); break;
        case Page::People: st.table = DrawPeople(band, PeopleNow(), st.first); break;
        case Page::Season: DrawSeason(band); break;
    }
    Footer();
}

void Redraw(InputWait wait) {
    St().wait = wait;
    Follow();
    // The state is followed even while hidden, so the panel is up to date when it is shown.
    if (PanelShown()) Draw();
}

bool Key(PanelKey key) {
    PanelState& st = St();
    const Page before = st.page;
    const int first = st.first;
    switch (key) {
        case PanelKey::F2: st.page = st.chosen = Page::Money; break;
        case PanelKey::F3: st.page = st.chosen = Page::People; break;
        case PanelKey::F4: st.page = st.chosen = Page::Season; break;
        case PanelKey::Tab: st.page = st.chosen = static_cast<Page>((static_cast<int>(st.page) + 1) % kPages); break;
        // Back one page of rows, never below row 0.
        case PanelKey::PageUp: st.first = std::max(0, st.first - st.table.perPage); break;
        case PanelKey::PageDown:
            // Forward only when a row lies beyond this page: with 22 rows, 10 a page and first 20,
            // 30 < 22 fails and nothing moves.
            if (st.first + st.table.perPage < st.table.rows) st.first += st.table.perPage;
            break;
    }
    // A new page starts its table at the top.
    if (st.page != before) st.first = 0;
    // False when nothing changed, so no repaint is made.
    if (st.page == before && st.first == first) return false;
    Draw();
    return true;
}

}  // namespace

void InstallCompanionPanel() {
    // The state is reset before the hooks can be called.
    St() = PanelState{};
    InstallPanel(PanelHooks{Redraw, Key});
}

}  // namespace bn
