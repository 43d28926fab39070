/*
 * Draws the staff meeting as one page of four reports. A single Minutes cursor is passed through
 * the finance, booking, training and marketing reports in that order, so each report begins on the
 * line after the previous one ends. The finance and training reports call ReadRecord, which loads
 * roster records into game.record; otherwise the meeting only reads game state.
 */
#include "business/staff_meeting.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "business/corporate_texts.h"
#include "business/statistics.h"
#include "data/game_state.h"
#include "data/roster.h"
#include "kit/kit.h"

namespace bn {

namespace {

constexpr int kLineStep = 20;

// The wage bill above which the finance head worries, and the one at which he
// despairs; neither while the bank holds 50,000,000 dollars or more.
constexpr std::int64_t kHighWageBill = 3000000;
constexpr std::int64_t kCripplingWageBill = 3500000;
constexpr std::int64_t kComfortableMoney = 50000000;
// A merchandise total at or below this loss is called far too costly, while smaller losses prompt
// advice to advertise.
constexpr std::int64_t kFarTooCostly = -1000000;

struct Minutes {
    // The y of the next line, moved down by 20 on every Line.
    int y = 90;

    void Line(int colour, int shadow, const std::string& text) {
        DrawSmallText(40, y, colour, shadow, text);
        y += kLineStep;
    }
    // What a head of department says, in quotation marks.
    void Speech(const std::string& words) { Line(kLightBlue, kBlue, "* \"" + words + "\""); }
};

// "$" and the amount, or "-$" and its magnitude.
std::string Dollars(std::int64_t amount) {
    // -2500 becomes -$2500 and 2500 becomes $2500.
    return (amount < 0 ? "-$" : "$") + std::to_string(std::llabs(amount));
}

int RosterCount() { return std::clamp<int>(game.rosterEnd, 1, kRosterRows + 1) - 1; }

std::int64_t WageBill() {
    std::int64_t bill = 0;
    for (int r = 1; r <= RosterCount(); ++r) {
        // Each row's record is read into game.record in turn, so its wage is taken before the next
        // read replaces it.
        ReadRecord(game.roster[static_cast<std::size_t>(r)].recordNumber);
        bill += game.record.wage;
    }
    return bill;
}

void FinanceReport(Minutes& m) {
    m.Line(kLightGreen, kGreen, "HEAD OF FINANCE : CURRENT MONEY : " + Dollars(game.money));
    // With nobody on the roster, the wage lines are left out and only the money line shows.
    if (RosterCount() > 0) {
        const std::int64_t bill = WageBill();
        m.Speech("WE CURRENTLY SPEND $" + std::to_string(bill) + " ON WAGES EVERY PAY-PER-VIEW");
        if (game.money < kComfortableMoney) {
            if (bill > kHighWageBill && bill < kCripplingWageBill) {
                m.Speech("OUR WAGE BILL IS QUITE HIGH, AND MAY BECOME A PROBLEM");
            } else if (bill > kCripplingWageBill) {
                m.Speech("OUR WAGE BILL IS FINANCIALLY CRIPPLING US!");
            }
        }
    }
    m.Line(kLightRed, kRed, "* END OF FINANCIAL REPORT");
}

void BookingReport(Minutes& m) {
    m.Line(kLightGreen, kGreen, "ASSISTANT BOOKER : NUMBER OF WRESTLERS : " + std::to_string(game.rosterEnd - 1));
    if (!game.bestPpv.description.Empty()) {
        m.Speech("OUR BEST PAY-PER-VIEW RATING IS " + FormatRate(game.bestPpv.value) + " WITH " +
                 game.bestPpv.description.Str());
    }
    if (!game.bestTv.description.Empty()) {
        m.Speech("OUR BEST TV RATING IS " + FormatRate(game.bestTv.value) + " IN " + game.bestTv.label.Str());
    }
    // 'N' skips the streak line; 'W' marks our own streak and 'C' the rival's.
    if (game.headToHeadState != 'N') {
        // The line keeps its place even when there is nothing to say on it.
        const std::string streak = std::to_string(game.headToHeadStreak);
        std::string rival;
        // Only WWF and WCW have a named rival; for any other promotion, the rival's streak line
        // stays blank.
        if (game.promotionCode == "WWF") rival = "WCW";
        else if (game.promotionCode == "WCW") rival = "WWF";
        if (game.headToHeadState == 'W') {
            DrawSmallText(40, m.y, kLightBlue, kBlue, "* \"WE HAVE WON THE LAST " + streak + " TV HEAD-TO-HEADS\"");
        } else if (game.headToHeadState == 'C' && !rival.empty()) {
            DrawSmallText(40, m.y, kLightBlue, kBlue,
                          "* \"" + rival + " HAVE WON THE LAST " + streak + " TV HEAD-TO-HEADS\"");
        }
        m.y += kLineStep;
    }
    m.Line(kLightRed, kRed, "* END OF BOOKING REPORT");
}

void TrainingReport(Minutes& m) {
    m.Line(kLightGreen, kGreen, "HEAD TRAINER : " + std::string(HeadTrainer(game.promotionCode)));
    if (game.prospectCountdown > 0) {
        // The slot is held to 1..10, so slot 1 reads record kFirstProspectRecord and slot 10 reads
        // the ninth record after it.
        ReadRecord(kFirstProspectRecord - 1 + std::clamp<int>(game.prospectSlot, 1, 10));
        m.Speech("OUR LATEST PROSPECT IS A WRESTLER NAMED " + game.record.name.Str());
        // A countdown of 1 reads as next month, and larger counts give the number of months.
        if (game.prospectCountdown > 1) {
            m.Speech("I THINK HE IS ABOUT " + std::to_string(game.prospectCountdown) + " MONTHS AWAY FROM BEING READY");
        } else {
            m.Speech("HE'LL BE READY NEXT MONTH");
        }
    } else {
        m.Speech("WE DON'T HAVE ANY MORE PROSPECTS AVAILABLE");
    }
    m.Line(kLightRed, kRed, "* END OF TRAINING REPORT");
}

void MarketingReport(Minutes& m) {
    std::int64_t total = 0;
    // Sums the figures that MonthlyMerchandiseSales left, including zeros for products not
    // stocked.
    for (int k = 1; k <= 18; ++k) total += game.merchandise[static_cast<std::size_t>(k)].lastMonth;
    m.Line(kLightGreen, kGreen, "HEAD OF MARKETING : LAST MONTHS MERCHANDISE SALES WERE " + Dollars(total));
    if (game.currentSponsor == 0) m.Speech("YOU SHOULD GET A SPONSOR IMMEDIATELY");
    // A total of -1..-999,999 asks for advertising, -1,000,000 or lower calls the costs far too
    // high, and zero or a profit draws no comment.
    if (total < 0 && total > kFarTooCostly) {
        m.Speech("ADVERTISING WOULD REALLY HELP SELL MORE MERCHANDISE");
    } else if (total <= kFarTooCostly) {
        m.Speech("OUR MERCHANDISING COSTS ARE FAR TOO HIGH");
    }
    m.Line(kLightRed, kRed, "* END OF MARKETING REPORT");
}

}  // namespace

// The order of these calls sets the order of the reports down the page.
void StaffMeeting() {
    ClearWithBanner();
    DrawText(320, 60, kLightBlue, kBlue, game.initials + " STAFF MEETING");
    SetTextJustify(HJustify::Left, VJustify::Top);
    Minutes m;
    FinanceReport(m);
    BookingReport(m);
    TrainingReport(m);
    MarketingReport(m);
    WaitForNext("NEXT");
}

}  // namespace bn
