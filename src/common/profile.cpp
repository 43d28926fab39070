// The wrestler profile.
#include "common/profile.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/contract_lines.h"
#include "kit/kit.h"

namespace bn {

std::string LoyaltyText(const WrestlerRecord& record) {
    if (!(record.stableName == "X")) return record.stableName.Str();
    if (!(record.teamName == "X")) return record.teamName.Str();
    return "NONE";
}

ProfileSubject ProfileOf(const RosterEntry& row, int form) {
    ProfileSubject s;
    s.name = game.record.name.Str();
    s.form = form;
    s.contractMonths = form == kRosterForm ? row.contractMonths : 0;
    s.wage = game.record.wage;
    s.push = row.push;
    s.primaryTitles = row.primaryTitles;
    s.secondaryTitles = row.secondaryTitles;
    s.tagTitles = row.tagTitles;
    s.tertiaryTitles = row.tertiaryTitles;
    s.singlesWins = row.singlesWins;
    s.singlesDraws = row.singlesDraws;
    s.singlesLosses = row.singlesLosses;
    s.tagWins = row.tagWins;
    s.tagDraws = row.tagDraws;
    s.tagLosses = row.tagLosses;
    s.loyalTo = LoyaltyText(game.record);
    return s;
}

std::string ProfileHeading(const RosterEntry& row) {
    return game.record.name + " (" + row.disposition + ")";
}

std::int64_t HalfWage(std::int32_t wage) { return std::llround(static_cast<double>(wage) / 2.0); }

namespace {

std::string Signed(int value) {
    std::string text = value > 0 ? "+" : "";
    text += std::to_string(value);
    return text;
}

std::string MonthsText(std::string_view lead, int months) {
    if (months == 1) return std::string(lead) + "ONE MONTH";
    return std::string(lead) + std::to_string(months) + " MONTHS";
}

void DrawSkillBars(const ProfileSubject& subject) {
    const WrestlerRecord& r = game.record;
    // Bars stay inside their 0..10 boxes whatever the record holds.
    const int values[4] = {std::clamp<int>(r.brawling, 0, 10), std::clamp<int>(r.technical, 0, 10),
                           std::clamp<int>(r.speed, 0, 10), std::clamp(r.drawingPower + subject.push, 0, 10)};
    for (int i = 0; i < 4; ++i) {
        SetColour(kWhite);
        Rectangle(199, 95 + 40 * i, 601, 122 + 40 * i);
        SetFillStyle(FillPattern::Solid, kLightBlue);
        Bar(200, 96 + 40 * i, 600, 121 + 40 * i);
    }
    SetFillStyle(FillPattern::Solid, kRed);
    for (int k = 0; k <= 10; ++k) {
        if (k > 0) Delay(350);
        for (int i = 0; i < 4; ++i) Bar(200, 96 + 40 * i, 200 + 40 * std::min(k, values[i]), 121 + 40 * i);
    }
}

}  // namespace

void ShowProfile(bool nameBarIsButton, std::string_view heading, const ProfileSubject& subject) {
    ClearWithBanner();
    if (subject.name.empty() || subject.name == " ") {
        DrawText(320, 90, kLightRed, kRed, "CHARACTER DELETED");
        return;
    }
    const bool injured = game.injuredName == subject.name;
    const bool onLeave = !injured && game.onLeaveName == subject.name;
    const bool away = injured || onLeave;

    if (away) {
        DrawText(320, 55, kLightGrey, kDarkGrey, heading);
    } else {
        DrawText(320, 55, kLightBlue, kBlue, heading);
    }
    if (nameBarIsButton) DrawButtonFrame(20, 35, 620, 71);
    ChampionLine(subject.form, subject.name);

    if (!away) {
        SetTextJustify(HJustify::Left, VJustify::Top);
        static constexpr std::string_view kLabels[5] = {"BRAWLING", "TECHNICAL", "SPEED", "CROWD", "LOYAL TO"};
        for (int i = 0; i < 5; ++i) DrawText(40, 102 + 40 * i, kLightRed, kRed, kLabels[i]);
        DrawText(205, 262, kLightBlue, kBlue, subject.loyalTo);
    } else {
        SetTextJustify(HJustify::Centre, VJustify::Centre);
        if (injured) {
            DrawText(320, 140, kLightRed, kRed, "CURRENTLY INJURED");
            DrawText(320, 180, kLightGreen, kGreen, game.injuryText);
            DrawText(320, 220, kLightRed, kRed, MonthsText("OUT FOR ", game.injuryMonths));
        } else {
            DrawText(320, 140, kLightRed, kRed, "CURRENTLY ON LEAVE");
            DrawText(320, 180, kLightGreen, kGreen, game.leaveReason);
            DrawText(320, 220, kLightRed, kRed, MonthsText("BACK IN ", game.leaveMonths));
        }
    }

    SetTextJustify(HJustify::Left, VJustify::Top);
    const int titleCounts[4] = {subject.primaryTitles, subject.secondaryTitles, subject.tagTitles,
                                subject.tertiaryTitles};
    static constexpr int kTitleIndex[4] = {0, 1, 3, 2};  // primary, secondary, tag, tertiary
    for (int i = 0; i < 4; ++i) {
        const int y = 310 + 20 * i;
        DrawSmallText(40, y, kLightBlue, kBlue, game.titleNames[kTitleIndex[i]].shortName + " TITLES - ");
        DrawSmallText(205, y, kLightBlue, kBlue, std::to_string(titleCounts[i]));
    }

    static constexpr std::string_view kSingles[4] = {"SINGLES WINS  - ", "SINGLES DRAW  - ", "SINGLES LOSS  - ",
                                                     "CAREER        - "};
    static constexpr std::string_view kTag[3] = {"TAG WINS  - ", "TAG DRAW  - ", "TAG LOSS  - "};
    const int singles[3] = {subject.singlesWins, subject.singlesDraws, subject.singlesLosses};
    const int tag[3] = {subject.tagWins, subject.tagDraws, subject.tagLosses};
    for (int i = 0; i < 4; ++i) DrawSmallText(260, 310 + 20 * i, kLightBlue, kBlue, kSingles[i]);
    for (int i = 0; i < 3; ++i) {
        DrawSmallText(400, 310 + 20 * i, kLightBlue, kBlue, std::to_string(singles[i]));
        DrawSmallText(450, 310 + 20 * i, kLightBlue, kBlue, kTag[i]);
        DrawSmallText(550, 310 + 20 * i, kLightBlue, kBlue, std::to_string(tag[i]));
    }
    DrawSmallText(400, 370, kLightRed, kRed, Signed(subject.singlesWins - subject.singlesLosses));
    DrawSmallText(550, 370, kLightRed, kRed, Signed(subject.tagWins - subject.tagLosses));

    std::string terms;
    if (subject.form == kRosterForm) {
        terms = "CONTRACTED FOR " + std::to_string(subject.contractMonths) +
                (subject.contractMonths == 1 ? " MONTH AT $" : " MONTHS AT $");
    } else {
        terms = "HE WILL SIGN FOR $";
    }
    terms += std::to_string(subject.wage) + " PER PAY-PER-VIEW,$" + std::to_string(HalfWage(subject.wage)) +
             " PER TV SHOW.";
    DrawSmallText(40, 290, kLightGreen, kGreen, terms);

    if (!away) DrawSkillBars(subject);
}

}  // namespace bn
