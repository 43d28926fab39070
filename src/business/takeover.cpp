/*
 * Builds the magazine article that opens a game with a preset promotion and draws it on one
 * screen. TakeoverArticleLines reads the promoter's name and the name of monthlyEvents[1] from
 * game, chooses one of three fixed texts by promotionCode and splices both names into it.
 * TakeoverArticle draws two headings, then each line in the colours of its kind, and waits for
 * NEXT. A promotion code outside the three presets yields no lines, so only the headings appear.
 */
#include "business/takeover.h"

#include "data/game_state.h"
#include "kit/kit.h"

namespace bn {

namespace {

// Shorthands that tag each line with the kind TakeoverArticle picks its colours by; every
// separator line reads the same three dots.
ArticleLine Body(std::string text) { return {ArticleLine::Body, std::move(text)}; }
ArticleLine Separator() { return {ArticleLine::Separator, "..."}; }
ArticleLine Byline(std::string text) { return {ArticleLine::Byline, std::move(text)}; }

// Nineteen lines, one more than either of the other two texts. The promoter goes in the second
// line and the event in the fifteenth. Names are joined into fixed lines, so a long name lengthens
// its line instead of moving words onto the next.
std::vector<ArticleLine> EcwArticle(const std::string& promoter, const std::string& event) {
    return {
        Body("IN A SHOCK MOVE THAT HAS STUNNED THE WRESTLING WORLD, THE OWNER OF ECW HAS"),
        Body("HANDED THE RUNNING OF HIS PROMOTION OVER TO AN UNKNOWN, " + promoter + "."),
        Body("THE HARDCORE FAITHFUL IN THE BINGO HALLS ARE ALREADY ASKING WHETHER THE"),
        Body("NEWCOMER CAN KEEP THE EXTREME SPIRIT ALIVE ON A SHOESTRING BUDGET."),
        Separator(),
        Body("THE MAJOR PROMOTIONS HAVE GREETED THE NEWS WITH AMUSEMENT. ONE EXECUTIVE"),
        Body("TOLD US HE GIVES THE NEW MAN SIX MONTHS BEFORE THE MONEY RUNS DRY, WHILE"),
        Body("ANOTHER SAID ECW HAS ALWAYS BEEN ONE BAD NIGHT AWAY FROM RUIN."),
        Separator(),
        Body("THE LOCKER ROOM IS SAID TO BE NERVOUS. SEVERAL WRESTLERS ARE WORKING ON"),
        Body("EXPIRING DEALS AND THE BIGGER COMPANIES ARE CIRCLING, CHEQUE BOOKS OPEN."),
        Body("THE NEW BOSS HAS PROMISED THAT NOBODY WILL BE SOLD OFF WITHOUT A FIGHT."),
        Separator(),
        Body("ALL EYES NOW TURN TO THE FIRST SHOW UNDER THE NEW REGIME. THE PAY-PER-VIEW"),
        Body("EVENT IS CALLED " + event + "."),
        Body("TICKETS ARE SELLING FAST, AND THE FANS WILL BE LOUD WHATEVER HAPPENS."),
        Body("IF THE NEW MAN GETS IT WRONG, THEY WILL TELL HIM SO FROM THE FRONT ROW."),
        Body("WE WILL BE THERE TO SEE WHETHER THE GAMBLE PAYS OFF."),
        Byline("- FROM OUR PHILADELPHIA DESK, JANUARY 2000"),
    };
}

// Eighteen lines, with the promoter in the third and the event in the sixteenth.
std::vector<ArticleLine> WwfArticle(const std::string& promoter, const std::string& event) {
    return {
        Body("THE WRESTLING WORLD WAS ROCKED THIS WEEK WHEN THE CHAIRMAN OF THE WWF,"),
        Body("THE MAN WHO BUILT THE COMPANY INTO A GLOBAL GIANT, QUIETLY HANDED FULL"),
        Body("CONTROL OF THE COMPANY OVER TO " + promoter + "."),
        Body("NOBODY IN THE BUSINESS SEEMS TO KNOW WHERE THE NEW PROMOTER CAME FROM."),
        Separator(),
        Body("THE MOOD AT WCW HEADQUARTERS IS SAID TO BE ONE OF OPEN DELIGHT. ONE OF"),
        Body("THEIR OFFICIALS TOLD US THAT THE MONDAY NIGHT WAR IS AS GOOD AS WON, AND"),
        Body("THAT THE BIGGEST STARS OF THE WWF WILL SOON BE KNOCKING ON THEIR DOOR."),
        Body("ECW, AS EVER, SAID NOTHING AND WENT BACK TO WORK."),
        Separator(),
        Body("INSIDE THE WWF THE WRESTLERS ARE WAITING TO SEE WHO WILL BE PUSHED AND"),
        Body("WHO WILL BE LEFT BEHIND. THE CHAMPIONS HAVE BEEN TOLD THAT THEIR BELTS"),
        Body("ARE SAFE FOR NOW, BUT NOBODY IS TAKING ANYTHING FOR GRANTED."),
        Separator(),
        Body("THE NEW BOSS FACES HIS FIRST TEST AT THE COMPANY'S NEXT PAY-PER-VIEW,"),
        Body("ENTITLED " + event + ". A HUGE BUY RATE IS EXPECTED."),
        Body("IF IT FAILS TO DELIVER, THE BOARD MAY NOT WAIT LONG TO ACT."),
        Byline("- FROM OUR NEW YORK DESK, JANUARY 2000"),
    };
}

// Eighteen lines; the promoter's name appears twice, in the fourth and eleventh, and the event in
// the twelfth.
std::vector<ArticleLine> WcwArticle(const std::string& promoter, const std::string& event) {
    return {
        Body("WCW HAS A NEW MAN AT THE TOP. IN A MOVE THAT CAUGHT EVEN ITS OWN STAFF"),
        Body("OFF GUARD, THE PARENT COMPANY HAS PUT THE WHOLE PROMOTION IN THE HANDS"),
        Body("OF A YOUNG PROMOTER FROM OUTSIDE THE BUSINESS, A SHARP-SUITED NEWCOMER"),
        Body("CALLED " + promoter + ", WHO HAS NEVER BOOKED A SHOW IN HIS LIFE."),
        Separator(),
        Body("THE REACTION FROM THE WWF WAS SWIFT. A SPOKESMAN SAID THE RATINGS WAR"),
        Body("IS OVER AND THAT WCW HAS JUST HANDED THEM THE KEYS TO THE KINGDOM."),
        Body("ECW MADE IT KNOWN THAT ITS DOORS ARE OPEN TO ANY WCW STAR WHO WANTS OUT."),
        Separator(),
        Body("THE LOCKER ROOM IS FURIOUS. ONE VETERAN CALLED IT MADNESS TO GIVE THE TOP"),
        Body("JOB TO AN UNKNOWN LIKE " + promoter + ". THE YOUNG BOSS WILL GET TO MAKE HIS"),
        Body("FIRST MARK TONIGHT, AT " + event + "."),
        Body("WHETHER HE SINKS OR SWIMS, THE WHOLE INDUSTRY WILL BE WATCHING."),
        Separator(),
        Body("THE SMART MONEY SAYS HE WILL NOT LAST THE YEAR. THE FANS, FOR THEIR PART,"),
        Body("SEEM HAPPY TO GIVE HIM A CHANCE, AS LONG AS HE GIVES THEM A SHOW."),
        Body("WE WILL BRING YOU THE RESULTS, AND THE FALLOUT, IN NEXT MONTH'S ISSUE."),
        Byline("- FROM OUR ATLANTA DESK, JANUARY 2000"),
    };
}

}  // namespace

// Both names are read once, before any text is chosen. promotionCode is then compared with each
// preset code in turn, and a code matching none returns an empty list.
std::vector<ArticleLine> TakeoverArticleLines() {
    const std::string promoter = game.promoterName.Str();
    const std::string event = game.monthlyEvents[1].name.Str();
    if (game.promotionCode == "ECW") return EcwArticle(promoter, event);
    if (game.promotionCode == "WWF") return WwfArticle(promoter, event);
    if (game.promotionCode == "WCW") return WcwArticle(promoter, event);
    return {};
}

void TakeoverArticle() {
    ClearWithBanner();
    // Both headings are drawn at x = 320: first the initials followed by MAGAZINE, then the
    // headline built from the promoter and promotion names.
    DrawLargeText(320, 60, kLightBlue, kBlue, game.initials + " MAGAZINE");
    DrawSmallText(320, 90, kLightRed, kRed, game.promoterName + " TAKES OVER " + game.promotionName + "!");
    // Set after the headings, so each article line is anchored at its top-left corner at x = 20.
    SetTextJustify(HJustify::Left, VJustify::Top);
    // Lines start at y = 110 and step 15 apiece, so the 19-line text ends at y = 110 + 18 * 15 =
    // 380 and an 18-line text at 365.
    int y = 110;
    for (const ArticleLine& line : TakeoverArticleLines()) {
        // The switch covers all three kinds, so every line is drawn; only the colour pair differs.
        switch (line.kind) {
            case ArticleLine::Body: DrawSmallText(20, y, kLightBlue, kBlue, line.text); break;
            case ArticleLine::Separator: DrawSmallText(20, y, kLightGreen, kGreen, line.text); break;
            case ArticleLine::Byline: DrawSmallText(20, y, kLightRed, kRed, line.text); break;
        }
        y += 15;
    }
    // Blocks until NEXT is chosen, so the caller resumes only after the player has seen the whole
    // article.
    WaitForNext("NEXT");
}

}  // namespace bn
