/*
 * Builds the news page shown after each event and carries out what it reports. Every message goes
 * through Say, which advances a shared Page cursor and starts a fresh page after NEXT when the
 * screen is full. NewsScreen checks the finances and the show's reaction, charges the arena,
 * security and yearly taxes, and releases a due prospect. It then warns of contracts, sponsorship,
 * injuries and leaves ending, draws new leave, injury and morale events, and lists unhappy
 * wrestlers and keen pool talent. Later messages read state that earlier steps have just changed,
 * so their order matters.
 */
#include "business/news.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/game_state.h"
#include "data/roster.h"
#include "kit/kit.h"

namespace bn {

namespace {

// Lines fall at 75, 95, …, 435, 455, 475; the first one past kLastLineY is 475, which Say moves to
// a new page instead.
constexpr int kFirstLineY = 75;
constexpr int kLineStep = 20;
// The lists of unhappy wrestlers and interested talent stop at this line.
constexpr int kListEndY = 450;
// The last line position that still fits above the bottom of the screen.
constexpr int kLastLineY = 460;

// Carries the next line's y from one Say call to the next, so a screen's messages stack; a page
// break resets it for every message that follows.
struct Page {
    int y = kFirstLineY;
};

void Header() {
    ClearWithBanner();
    DrawText(320, 50, kLightRed, kRed, "COMPANY INFORMATION FOR " + game.initials);
    SetTextJustify(HJustify::Left, VJustify::Top);
}

// One message line. A month busy enough to fill the screen goes on over a
// fresh page after NEXT, rather than writing below its bottom.
void Say(Page& page, int colour, int shadow, const std::string& text) {
    if (page.y > kLastLineY) {
        WaitForNext("NEXT");
        Header();
        page.y = kFirstLineY;
    }
    SetTextJustify(HJustify::Left, VJustify::Top);
    DrawSmallText(25, page.y, colour, shadow, text);
    page.y += kLineStep;
}

// The cost is widened before negating, so the charge is applied as a 64-bit amount.
void Charge(std::int32_t cost, MoneyCause cause) { AddToMoney(-static_cast<std::int64_t>(cost), cause); }

// rosterEnd is one past the last used row; clamped, it yields 0..kRosterRows wrestlers, and an
// empty roster gives 0.
int RosterCount() { return std::clamp<int>(game.rosterEnd, 1, kRosterRows + 1) - 1; }

RosterEntry& RandomRosterWrestler() {
    // Expects at least one wrestler; its callers check RosterCount() or the search guard first.
    return game.roster[static_cast<std::size_t>(Random(RosterCount()) + 1)];
}

// A random roster wrestler whose name differs from `excluded`; nullptr when
// the roster has nobody else, so that the search cannot go on for ever.
RosterEntry* RandomRosterWrestlerOtherThan(const Text<20>& excluded) {
    bool anyone = false;
    for (int r = 1; r <= RosterCount(); ++r) anyone = anyone || game.roster[static_cast<std::size_t>(r)].name != excluded;
    if (!anyone) return nullptr;
    for (;;) {
        RosterEntry& row = RandomRosterWrestler();
        if (row.name != excluded) return &row;
    }
}

void LowerMorale(RosterEntry& row, int amount) { row.morale = static_cast<std::int16_t>(std::max(row.morale - amount, 0)); }

// Picks the press or board line for the rating word. VERY POOR and WORST CARD OF ALL TIME use the
// same line after a TV show as after a pay-per-view.
std::string_view ReactionToTheShow(std::string_view word, bool afterPpv) {
    struct Reaction {
        std::string_view word, ppv, tv;
    };
    static constexpr Reaction kReactions[] = {
        {"ULTIMATE", "* THE PRESS ARE HAILING THE LAST PAY PER VIEW AS A MASTERPIECE!",
         "* OUR LAST TV SHOW IS BEING CALLED THE BEST EVER!"},
        {"SUPERB", "* THE PRESS LOVED OUR LAST PAY PER VIEW!", "* TV CRITICS HAVE APPLAUDED THE LAST TV SHOW."},
        {"GOOD", "* OUR LAST PAY PER VIEW GOT A GOOD RESPONSE.", "* OUR LAST TV SHOW WON LOTS OF PRAISE."},
        {"AVERAGE", "* THE BOARD EXPECT BETTER QUALITY FROM OUR PAY PER VIEWS.",
         "* THE BOARD WANT BETTER QUALITY ON OUR TV SHOWS."},
        {"SUB-STANDARD", "* THE BOARD ARE NOT HAPPY WITH OUR LAST PPV.", "* OUR TV SHOW WAS SLATED FOR ITS POOR QUALITY."},
        {"POOR", "* THE CRITICS SLAUGHTERED OUR LAST PAY PER VIEW.", "* THE PRESS CALLED OUT LAST SHOW 'ABYSMAL'."},
        {"VERY POOR", "* THE BOARD ARE FURIOUS ABOUT OUR PAY PER VIEW DEBACLE.",
         "* THE BOARD ARE FURIOUS ABOUT OUR PAY PER VIEW DEBACLE."},
        {"WORST CARD OF ALL TIME", "* OUR LAST PPV HAS BECOME A PUBLIC JOKE.", "* OUR LAST PPV HAS BECOME A PUBLIC JOKE."},
    };
    for (const Reaction& r : kReactions) {
        if (r.word == word) return afterPpv ? r.ppv : r.tv;
    }
    // A word not in the table gives no line, and NewsScreen then skips the message.
    return {};
}

}  // namespace

std::string_view InjuryText(int months) {
    static constexpr std::string_view kTexts[] = {
        "BROKEN FINGERS", "DISLOCATED SHOULDER", "BROKEN RIBS",   "LIGAMENT DAMAGE",    "TORN BICEP",       "SHATTERED ELBOW",
        "BROKEN ANKLE",   "TENDON DAMAGE",       "BROKEN LEG",    "DESTROYED KNEE-CAP", "DAMAGED VERTEBRAE",
    };
    // Two months give BROKEN FINGERS and twelve give DAMAGED VERTEBRAE; the 2..12 range matches
    // the Random(11) + 2 draw in NewsScreen.
    if (months < 2 || months > 12) return {};
    return kTexts[months - 2];
}

std::string_view LeaveReason(int months) {
    static constexpr std::string_view kReasons[] = {
        "NEEDS SOME TIME OFF", "NEEDS TO RECHARGE", "FAMILY PROBLEMS", "CHECKED INTO REHAB"};
    // The 2..5 range matches the Random(4) + 2 leave draw: 2 gives NEEDS SOME TIME OFF and 5 gives
    // CHECKED INTO REHAB.
    if (months < 2 || months > 5) return {};
    return kReasons[months - 2];
}

void NewsScreen() {
    Header();
    // Only the part after the whole month tells which event just ran; a fraction of 0.25 selects
    // the pay-per-view wording.
    const double fraction = game.month - std::floor(game.month);
    Page page;

    if (game.money < 0) Say(page, kLightRed, kRed, "* THE BOARD HAVE EXPRESSED CONCERN OVER OUR FINANCIAL POSITION.");
    if (game.money > 20000000) Say(page, kLightRed, kRed, "* THE BOARD CONGRATULATE YOU ON OUR FINANCIAL POSITION.");

    const std::string_view reaction = ReactionToTheShow(game.cardRatingWord.View(), fraction == 0.25);
    if (!reaction.empty()) Say(page, kLightBlue, kBlue, std::string(reaction));

    // Random(3) is 0..2, so the arena costs 100,000, 400,000 or 700,000 dollars, charged as soon
    // as it is reported.
    const std::int32_t arena = Random(3) * 300000 + 100000;
    Say(page, kLightRed, kRed, "* HIRING THE ARENA FOR OUR LAST SHOW COST $" + std::to_string(arena) + ".");
    Charge(arena, MoneyCause::Arena);
    // Security costs 100,000, 150,000 or 200,000 dollars.
    const std::int32_t security = Random(3) * 50000 + 100000;
    Say(page, kLightRed, kRed, "* SECURITY FOR OUR LAST SHOW COST $" + std::to_string(security) + ".");
    Charge(security, MoneyCause::Security);

    // Tested after both charges, so the show's own costs can push the money below 200,000 and
    // bring on this line.
    if (game.money < 200000) Say(page, kLightGreen, kGreen, "* THE WRESTLERS ARE UNHAPPY THAT PAY CHEQUES HAVE BEEN BOUNCING!");

    // Runs only when the calendar stands exactly on January; taxes run from 1,000,000 to 4,000,000
    // dollars in steps of a million.
    if (game.month == 1.0) {
        const std::int32_t taxes = Random(4) * 1000000 + 1000000;
        Say(page, kLightRed, kRed, "* TAXES AND LEGAL FEES THIS YEAR COST $" + std::to_string(taxes) + ".");
        Charge(taxes, MoneyCause::Taxes);
    }

    if (game.prospectCountdown == 0) {
        AddProspectToPool(game.prospectSlot);
        Say(page, kLightGreen, kGreen, "* " + game.record.name + " IS NOW AVAILABLE TO BE SIGNED.");
        // The next prospect is due in 6..25 months, and the slot advances only after this one is
        // announced.
        game.prospectCountdown = static_cast<std::int16_t>(Random(20) + 6);
        AdvanceProspectSlot();
    }

    for (int r = 1; r <= RosterCount(); ++r) {
        const RosterEntry& row = game.roster[static_cast<std::size_t>(r)];
        // Two or three months left give the renewal warning and one month gives the last-month
        // warning; any other value says nothing.
        if (row.contractMonths == 2 || row.contractMonths == 3) {
            Say(page, kLightRed, kRed, "* " + row.name + "'S CONTRACT IS COMING UP FOR RENEWAL.");
        } else if (row.contractMonths == 1) {
            Say(page, kLightRed, kRed, "* " + row.name + " HAS ONE MONTH OF HIS CONTRACT LEFT.");
        }
    }

    if (game.currentSponsor != 0 && game.sponsorMonthsLeft < 2) {
        Say(page, kLightRed, kRed, "* OUR SPONSORSHIP CONTRACT EXPIRES SOON.");
    }
    if (!game.injuredName.Empty() && game.injuryMonths < 2) {
        Say(page, kLightRed, kRed, "* " + game.injuredName + " WILL BE FIT FOR ACTION SOON.");
    }
    if (!game.onLeaveName.Empty() && game.leaveMonths == 1) {
        Say(page, kLightRed, kRed, "* " + game.onLeaveName + " WILL BE BACK IN ACTION SOON.");
    }

    // One chance in five of a new leave while nobody is away, then of a new
    // injury while nobody is hurt; never both for the same wrestler.
    int r = Random(5) + 1;
    // A forced 1 can never equal 5, which blocks a second leave while someone is already away.
    if (!game.onLeaveName.Empty()) r = 1;
    if (r == 5) {
        if (RosterEntry* row = RandomRosterWrestlerOtherThan(game.injuredName)) {
            game.onLeaveName = row->name;
            game.leaveMonths = static_cast<std::int16_t>(Random(4) + 2);
            game.leaveReason = LeaveReason(game.leaveMonths);
            Say(page, kLightRed, kRed, "* " + row->name + " IS TAKING SOME TIME OFF FROM WRESTLING.");
        }
    }
    r = Random(5) + 1;
    if (!game.injuredName.Empty()) r = 1;
    if (r == 5) {
        if (RosterEntry* row = RandomRosterWrestlerOtherThan(game.onLeaveName)) {
            game.injuredName = row->name;
            // An injury lasts 2..12 months and costs 0..19 morale.
            game.injuryMonths = static_cast<std::int16_t>(Random(11) + 2);
            LowerMorale(*row, Random(20));
            game.injuryText = InjuryText(game.injuryMonths);
            Say(page, kLightRed, kRed, "* " + row->name + " HAS SUSTAINED AN INJURY.");
        }
    }

    // Blows to morale need somebody on the roster to fall on.
    if (Random(6) == 2 && RosterCount() > 0) {
        RosterEntry& row = RandomRosterWrestler();
        Say(page, kLightRed, kRed, "* " + row.name + " IS UNHAPPY WITH YOUR ATTITUDE.");
        // Morale falls by 0..49 and never below 0.
        LowerMorale(row, Random(50));
    }
    if (Random(3) == 1 && RosterCount() > 0) {
        RosterEntry& row = RandomRosterWrestler();
        Say(page, kLightRed, kRed, "* " + row.name + " HAS HAD PROBLEMS WITH A " + game.initials + " OFFICIAL.");
        // Morale falls by 0..29.
        LowerMorale(row, Random(30));
    }

    // Both lists stop before y 450, so their last line lands at 435 at most and END OF MESSAGES
    // still fits at 455 on the same page.
    for (int k = 1; k <= RosterCount() && page.y < kListEndY; ++k) {
        const RosterEntry& row = game.roster[static_cast<std::size_t>(k)];
        if (row.morale <= 40) Say(page, kLightRed, kRed, "* " + row.name + " HAS STATED THAT HE WANTS TO LEAVE.");
    }
    // Clamped to the last valid pool row, so a stored poolLast beyond the array is not followed.
    const int poolLast = std::min<int>(game.poolLast, kPoolRows - 1);
    for (int p = 1; p <= poolLast && page.y < kListEndY; ++p) {
        const RosterEntry& row = game.pool[static_cast<std::size_t>(p)];
        // Only talent with morale of 95 or more is listed.
        if (row.morale > 94) Say(page, kLightBlue, kBlue, "* " + row.name + " IS INTERESTED IN A FULL-TIME POSITION.");
    }

    Say(page, kLightGreen, kGreen, "* END OF MESSAGES.");
    WaitForNext("NEXT");
}

}  // namespace bn
