// The wrestler editor.
#include "setup/wrestler_editor.h"

#include <string>

#include "data/game_state.h"
#include "kit/kit.h"

namespace bn {

namespace {

// ---------------------------------------------------------------------------
// Shared pieces of the editor's question screens.


// A question drawn centred in 12/4 at height y and answered by YES or NO in
// the pair of boxes below it.
bool Question(std::string_view question, int y) {
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    DrawText(320, y, kLightRed, kRed, question);
    // The answer pair sits 25 below the question, which is why the questions are placed at 95, 225
    // and 355 to leave room for their boxes.
    return PickOfTwo(y + 25, "YES", "NO");
}

// A typed text, asked again while it is empty or a single space and, where
// "X" stands for none, while it is a lower-case "x".
std::string AskEntry(std::string_view prompt, int y, int row, int maxLength, bool xForNone) {
    for (;;) {
        std::string answer = AskText(prompt, y, row, maxLength);
        if (!(answer.empty() || answer == " " || (xForNone && answer == "x"))) return answer;
        // Narrows the console to the answer's row and clears it, so the rejected text is gone when
        // the prompt is repeated.
        ConsoleWindow(7, row, 50, row + 1);
        ConsoleClear();
    }
}

// The first and second prompt places of the typed entries.
constexpr int kFirstPromptY = 60, kFirstRow = 6;
constexpr int kSecondPromptY = 107, kSecondRow = 9;

// Highest wage EditWage accepts, the top of its pay guide.
constexpr std::int32_t kMaxWage = 250000;

// ---------------------------------------------------------------------------
// The editor screen.

struct Field {
    // The letter EditWrestler switches on when this box is clicked.
    char letter;
    Box box;
};

constexpr Field kFields[] = {
    {'A', {30, 50, 610, 80}},
    {'B', {30, 90, 110, 150}},   {'C', {130, 90, 210, 150}},  {'D', {230, 90, 310, 150}},
    {'E', {330, 90, 410, 150}},  {'F', {430, 90, 510, 150}},  {'G', {530, 90, 610, 150}},
    {'H', {30, 160, 610, 190}},  {'I', {30, 200, 610, 230}},  {'J', {30, 240, 610, 270}},
    {'K', {30, 280, 110, 340}},  {'L', {130, 280, 210, 340}}, {'M', {230, 280, 310, 340}},
    {'N', {330, 280, 410, 340}}, {'O', {430, 280, 510, 340}}, {'P', {530, 280, 610, 340}},
    {'Q', {30, 350, 310, 380}},  {'R', {330, 350, 610, 380}},
    {'S', {30, 390, 310, 420}},  {'T', {330, 390, 510, 420}},
    {'V', {30, 430, 310, 460}},  {'W', {330, 430, 510, 460}},
    {'X', {530, 400, 624, 440}},
};
constexpr int kFieldCount = static_cast<int>(std::size(kFields));

// Team, stable, manager and weapon hold an upper-case "X" for none; this shows the given word in
// its place, e.g. a stableName of "X" is drawn as "NONE".
std::string NoneIfX(std::string_view text, std::string_view none) {
    return text == "X" ? std::string(none) : std::string(text);
}

// A box of the two rows of six: a label above the line, the value below it.
void NumberBox(const Box& b, int lineY, int labelY, int valueY, std::string_view label, const std::string& value) {
    SetColour(kLightBlue);
    Line(b.x1 + 4, lineY, b.x2 - 4, lineY);
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    // Label and value are centred on the box's middle, e.g. x = 70 for the box from 30 to 110.
    const int x = (b.x1 + b.x2) / 2;
    DrawSmallText(x, labelY, kLightBlue, kBlue, label);
    DrawSmallText(x, valueY, kLightRed, kRed, value);
}

// A long box: a label and its value, left-aligned.
void LongBox(int labelX, int valueX, int y, std::string_view label, std::string_view value) {
    SetTextJustify(HJustify::Left, VJustify::Centre);
    DrawSmallText(labelX, y, kLightBlue, kBlue, label);
    DrawSmallText(valueX, y, kLightRed, kRed, value);
}

// Joins the three habit flags into one line, e.g. speaks, no bumps and taps out give "SPEAKS,NO
// BUMPS & TAPS OUT".
std::string HabitsText(const WrestlerRecord& r) {
    std::string text = r.speaks ? "SPEAKS," : "SILENT,";
    text += r.takesBumps ? "BUMPS & " : "NO BUMPS & ";
    text += r.tapsOut ? "TAPS OUT" : "NO TAP OUTS";
    return text;
}

// Redraws the whole editor from game.record, so a field changed by an entry shows its new value
// the next time EditWrestler loops.
void DrawEditor() {
    const WrestlerRecord& r = game.record;
    ClearWithBanner();
    for (const Field& f : kFields) DrawButtonFrame(f.box);

    SetTextJustify(HJustify::Centre, VJustify::Centre);
    DrawSmallText(320, 66, kLightRed, kRed, r.name);

    static constexpr std::string_view kSkillLabels[6] = {"BRAWL", "SKILL", "SPEED", "DRAW", "SINGLES", "TAG"};
    // Same order as kSkillLabels and as boxes B..G, so skills[i] lands in kFields[1 + i].
    const int skills[6] = {r.brawling, r.technical, r.speed, r.drawingPower, r.singlesRating, r.tagRating};
    for (int i = 0; i < 6; ++i) {
        NumberBox(kFields[1 + i].box, 120, 108, 135, kSkillLabels[i], std::to_string(skills[i]));
    }

    LongBox(40, 210, 173, "PRIMARY FINISHER :", r.primaryFinisher);
    LongBox(40, 210, 213, "SECONDARY FINISHER :", r.secondaryFinisher);
    LongBox(40, 210, 253, "TAG TEAM FINISHER :", r.tagFinisher);

    static constexpr std::string_view kCareerLabels[6] = {"DISPO.", "WAGES", "PRIMARY", "SECOND", "THIRD", "TAG"};
    std::string wage = "$";
    wage += std::to_string(r.wage);
    // Matches kCareerLabels and boxes K..P; the wage is shown with a leading dollar sign and no
    // separators, e.g. "$75000".
    const std::string careerValues[6] = {std::string(r.disposition.View()), wage,
                                         std::to_string(r.primaryTitles),   std::to_string(r.secondaryTitles),
                                         std::to_string(r.tertiaryTitles),  std::to_string(r.tagTitles)};
    for (int i = 0; i < 6; ++i) {
        NumberBox(kFields[10 + i].box, 310, 298, 325, kCareerLabels[i], careerValues[i]);
    }

    LongBox(40, 95, 363, "TEAM :", NoneIfX(r.teamName, "NONE"));
    LongBox(340, 410, 363, "STABLE :", NoneIfX(r.stableName, "NONE"));
    LongBox(40, 120, 403, "MANAGER :", NoneIfX(r.managerName, "NONE"));

    SetTextJustify(HJustify::Centre, VJustify::Centre);
    DrawSmallText(420, 406, kLightRed, kRed, NoneIfX(r.weapon, "NO WEAPON"));
    DrawSmallText(170, 447, kLightRed, kRed, HabitsText(r));
    DrawSmallText(420, 447, kLightRed, kRed, StyleName(r.style));
    DrawSmallText(577, 422, kLightBlue, kBlue, "EXIT");  // small, like every text of this screen
    ButtonKeys("EXIT");
}

// Waits for a click on any field box and returns that field's letter rather than its index.
char WaitForField() {
    Box boxes[kFieldCount];
    for (int i = 0; i < kFieldCount; ++i) boxes[i] = kFields[i].box;
    return kFields[WaitForBox(boxes, kFieldCount)].letter;
}

// ---------------------------------------------------------------------------
// The entries.

void EditName() {
    WrestlerRecord& r = game.record;
    // Name and nickname are asked again while blank; a lower-case "x" is accepted here because
    // these entries have no none value.
    r.name = AskEntry("NAME (MAXIMUM OF 20 CHARACTERS)", kFirstPromptY, kFirstRow, 20, false);
    r.nickname = AskEntry("SHORTENED NAME\\NICKNAME (MAX 10 CHARACTERS)", kSecondPromptY, kSecondRow, 10, false);
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    DrawText(320, 355, kLightRed, kRed, "WHAT CATEGORY IS HE?");
    // PickOfThree's 0-based index is stored as the category: 0 opener, 1 mid carder, 2 super star.
    r.category = static_cast<std::int16_t>(PickOfThree(380, DrawSmallText, "OPENER", "MID CARDER", "SUPER STAR"));
}

void EditFinisher(char letter) {
    WrestlerRecord& r = game.record;
    if (letter == 'H') {
        r.primaryFinisher = AskText("WHAT IS HIS PRIMARY FINISHER?", kFirstPromptY, kFirstRow, 30);
        // Asked at 225 rather than 355 so the top-rope question can follow below it on the same
        // screen.
        r.primaryFinisherSubmission = Question("IS IT A SUBMISSION MOVE?", 225) ? 1 : 0;
        // A submission hold is never applied off the top rope.
        r.primaryFinisherTopRope = 0;
        if (!r.primaryFinisherSubmission) {
            r.primaryFinisherTopRope =
                Question("CAN IT BE BOOSTED OFF TOP ROPE?", 355) ? 1 : 0;
        }
    } else if (letter == 'I') {
        // Finishers are read with AskText directly, so unlike the AskEntry fields they are not
        // asked again when blank; up to 30 characters.
        r.secondaryFinisher = AskText("WHAT IS HIS SECONDARY FINISHER?", kFirstPromptY, kFirstRow, 30);
        r.secondaryFinisherSubmission = Question("IS IT A SUBMISSION MOVE?", 355) ? 1 : 0;
    } else {
        r.tagFinisher = AskText("WHAT IS HIS TAG TEAM FINISHER?", kFirstPromptY, kFirstRow, 30);
        r.tagFinisherSubmission = Question("IS IT A SUBMISSION MOVE?", 355) ? 1 : 0;
    }
}

void EditDisposition() {
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    DrawText(320, 95, kLightRed, kRed, "WHAT DISPOSITION IS HE?");
    static constexpr std::string_view kDispositions[3] = {"FACE", "BOTH", "HEEL"};
    // The picked index selects the stored word, so the record holds "FACE", "BOTH" or "HEEL"
    // exactly as DrawEditor shows it.
    game.record.disposition = kDispositions[PickOfThree(120, DrawSmallText, "FACE", "BOTH", "HEEL")];
}

void EditWage() {
    SetTextJustify(HJustify::Left, VJustify::Top);
    static constexpr std::string_view kAbout[5] = {
        "HOW MUCH ARE THEY PAID, PER SHOW.",
        "THIS IS THE AMOUNT THEY ARE PAID FOR EVERY PAY PER",
        "VIEW SHOW, WHETHER THEY WRESTLE OR NOT. THEY ARE",
        "PAID HALF AS MUCH IF THEY MAKE A TV APPEARANCE, BUT",
        "ARE ONLY PAID IF THEY MAKE SOME SORT OF APPEARANCE.",
    };
    for (int i = 0; i < 5; ++i) DrawSmallText(50, 120 + 20 * i, kLightBlue, kBlue, kAbout[i]);
    DrawSmallText(50, 240, kLightBlue, kBlue, "GUIDE TO PAY");
    static constexpr std::string_view kGuide[7] = {
        "$250,000-200,000 : WWF\\WCW WORLD FAMOUS SUPERSTARS",
        "$200,000-150,000 : WWF\\WCW REGULAR MAIN EVENTERS",
        "$150,000-100,000 : WWF\\WCW MAJOR STARS, ECW MAIN EVENTERS",
        "$100,000-75,000  : WWF\\WCW MIDCARDERS, ECW MAJOR STARS",
        "$75,000-30,000   : WWF\\WCW OPENERS, ECW MIDCARDERS",
        "$30,000-10,000   : ECW OPENERS",
        "LESS THE $10,000 : JOB BOYS",
    };
    for (int i = 0; i < 7; ++i) DrawSmallText(50, 260 + 20 * i, kLightRed, kRed, kGuide[i]);
    // The amount is asked again until it is a whole number from 0 to 250,000.
    for (;;) {
        const std::string text =
            AskText("PAY. PLEASE ENTER WITHOUT COMMA'S, MAXIMUM OF 250000.", kFirstPromptY, kFirstRow, 255);
        std::int64_t wage = 0;
        // The loop ends only when ParseWholeNumber accepts the text within 0..kMaxWage. The 64-bit
        // result then fits the 32-bit wage, since it is at most 250000. Otherwise the answer row
        // is cleared and the prompt repeats.
        if (ParseWholeNumber(text, 0, kMaxWage, wage)) {
            game.record.wage = static_cast<std::int32_t>(wage);
            return;
        }
        ConsoleWindow(7, kFirstRow, 50, kFirstRow + 1);
        ConsoleClear();
    }
}

void EditTitleCount(char letter) {
    WrestlerRecord& r = game.record;
    // The promotion's initials, and for M, N and O the full name of title 0, 1 or 2, build the
    // question. Any other letter, which from EditWrestler is 'P', asks for tag titles.
    const std::string who = "HOW MANY TIMES A " + game.initials;
    if (letter == 'M') {
        r.primaryTitles = static_cast<std::int16_t>(
            PickNumber20(who + " " + game.titleNames[0].fullName + " CHAMPION?"));
    } else if (letter == 'N') {
        r.secondaryTitles = static_cast<std::int16_t>(
            PickNumber20(who + " " + game.titleNames[1].fullName + " CHAMPION?"));
    } else if (letter == 'O') {
        r.tertiaryTitles = static_cast<std::int16_t>(
            PickNumber20(who + " " + game.titleNames[2].fullName + " CHAMPION?"));
    } else {
        r.tagTitles = static_cast<std::int16_t>(PickNumber20(who + " TAG TEAM CHAMPION?"));
    }
}

void EditManager() {
    WrestlerRecord& r = game.record;
    // Defaults are set before asking, so a manager of "X" leaves the record with category 'M' and
    // no interference.
    r.managerCategory = 'M';
    r.managerInterferes = 0;
    r.managerName = AskEntry("MANAGERS NAME (MAX.20 CHARACTERS, 'X' IF NONE.)", kFirstPromptY, kFirstRow, 20, true);
    if (r.managerName == "X") return;
    r.managerInterferes = Question("DO THEY INTERFERE IN MATCHES?", 225) ? 1 : 0;
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    DrawText(320, 355, kLightRed, kRed, "WHAT CATEGORY ARE THEY?");
    // One letter is stored per picked option: male 'M', female 'F', management team 'T'.
    static constexpr char kCategories[3] = {'M', 'F', 'T'};
    r.managerCategory = kCategories[PickOfThree(380, DrawSmallText, "MALE MANAGER", "FEMALE MANAGER", "MANAGEMENT TEAM")];
}

void EditWeapon() {
    SetTextJustify(HJustify::Left, VJustify::Top);
    DrawSmallText(50, 120, kLightBlue, kBlue, "FOR EXAMPLE: BIG BUCK BRODY CARRIES A \"2X4\", THE");
    DrawSmallText(50, 140, kLightBlue, kBlue, "NIGHTSTALKER A \"KENDO STICK\". ENTER IT WITHOUT");
    DrawSmallText(50, 160, kLightBlue, kBlue, "'THE' OR 'A'. E.G - \"GUITAR\" NOT \"A GUITAR\".");
    // Up to 15 characters; an upper-case "X" means none, and DrawEditor shows it as NO WEAPON.
    game.record.weapon = AskEntry("WHAT WEAPON DOES HE CARRY? 'X' IF NONE.", kFirstPromptY, kFirstRow, 15, true);
}

}  // namespace

// ---------------------------------------------------------------------------

std::string_view StyleName(int style) {
    static constexpr std::string_view kStyles[11] = {"",         "80'S BRAWLER", "ALL ROUNDER", "90'S BRAWLER",
                                                     "LUCHADORE", "HARDCORE",     "BIG MAN",     "SHOOTER",
                                                     "SUICIDAL",  "HIGH FLIER",   "SHOW STOPPER"};
    // Index 0 and anything outside 1..10 give an empty view, so a record with style 0 shows no
    // style text.
    return style >= 1 && style <= 10 ? kStyles[style] : std::string_view{};
}

// Loops draw, wait and edit until EXIT. Each pass clears the screen for the chosen entry, so the
// entry works on a blank screen, and its result appears when the editor is redrawn on the next
// pass.
void EditWrestler() {
    for (;;) {
        DrawEditor();
        const char letter = WaitForField();
        if (letter == 'X') {
            // Left/top justification is restored on leaving because DrawEditor ends with centred
            // text.
            SetTextJustify(HJustify::Left, VJustify::Top);
            return;
        }
        ClearWithBanner();
        ConsoleSetColours(kLightBlue, kBlack);
        WrestlerRecord& r = game.record;
        switch (letter) {
            case 'A': EditName(); break;
            // Each skill is a PickNumber10 result narrowed to the record's 16-bit field.
            case 'B': r.brawling = static_cast<std::int16_t>(PickNumber10("BRAWLING SKILLS OUT OF TEN")); break;
            case 'C': r.technical = static_cast<std::int16_t>(PickNumber10("TECHNICAL SKILLS OUT OF TEN")); break;
            case 'D': r.speed = static_cast<std::int16_t>(PickNumber10("SPEED SKILLS OUT OF TEN")); break;
            case 'E': r.drawingPower = static_cast<std::int16_t>(PickNumber10("DRAWING POWER OUT OF TEN")); break;
            case 'F': r.singlesRating = static_cast<std::int16_t>(PickNumber10("SINGLES RATING OUT OF TEN")); break;
            case 'G': r.tagRating = static_cast<std::int16_t>(PickNumber10("TAG TEAM RATING OUT OF TEN")); break;
            case 'H': case 'I': case 'J': EditFinisher(letter); break;
            case 'K': EditDisposition(); break;
            case 'L': EditWage(); break;
            case 'M': case 'N': case 'O': case 'P': EditTitleCount(letter); break;
            case 'Q':
                r.teamName = AskEntry("TEAM NAME (UPPER CASE 'X' IF NONE)", kFirstPromptY, kFirstRow, 20, true);
                break;
            case 'R':
                r.stableName = AskEntry("STABLE NAME (UPPER CASE 'X' IF NONE)", kFirstPromptY, kFirstRow, 20, true);
                break;
            case 'S': EditManager(); break;
            case 'T': EditWeapon(); break;
            case 'V': AskHabits(); break;
            case 'W': PickStyle(); break;
            // Every kFields letter other than 'X' has a case above; the default covers only
            // letters outside kFields.
            default: break;
        }
    }
}

void AskHabits() {
    WrestlerRecord& r = game.record;
    // The three questions sit at 95, 225 and 355 so all fit one screen; each flag is stored as 1
    // or 0.
    r.speaks = Question("DOES HE TALK?", 95) ? 1 : 0;
    r.takesBumps = Question("DOES HE TAKE INSANE BUMPS?", 225) ? 1 : 0;
    r.tapsOut = Question("DOES HE EVER TAP OUT?", 355) ? 1 : 0;
    SetTextJustify(HJustify::Left, VJustify::Top);
}

void PickStyle() {
    // Left column styles 1, 3, 5, 7, 9; right column 2, 4, 6, 8, 10.
    static constexpr std::string_view kCaptions[10] = {
        "80'S STYLE BRAWLER", "ALL ROUNDER",     "90'S STYLE BRAWLER", "LUCHADORE", "HARDCORE",
        "LIMITED BIG MAN",    "SHOOTER",         "SUICIDAL",           "U.S. STYLE HIGH FLIER", "SHOW STOPPER",
    };
    Box boxes[10];
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    for (int style = 1; style <= 10; ++style) {
        // Styles pair into rows: i is the row, odd styles go left and even styles right. For
        // example, style 4 gives i = 1 and a right box from (330,140) to (610,200), with its
        // caption at (470,170).
        const int i = (style - 1) / 2;
        const bool right = style % 2 == 0;
        const Box b = right ? Box{330, 60 + 80 * i, 610, 120 + 80 * i} : Box{30, 60 + 80 * i, 310, 120 + 80 * i};
        boxes[style - 1] = b;
        DrawButtonFrame(b);
        DrawSmallText(right ? 470 : 170, 90 + 80 * i, kLightBlue, kBlue, kCaptions[style - 1]);
    }
    // WaitForBox returns the 0-based box index and boxes[style-1] holds each style's box, so
    // adding 1 gives the style 1..10.
    game.record.style = static_cast<std::int16_t>(WaitForBox(boxes, 10) + 1);
    SetTextJustify(HJustify::Left, VJustify::Top);
}

}  // namespace bn
