/*
 * Draws the card screen: the event heading, the interview line, then a header and a names line for
 * each match slot, climbing from the first slot to slot 5 at the top. AnnounceCard copies each
 * slot's match type and six participant words into game state and dispatches on the type. The
 * intros share introY for placement, announcedSlot for the title lookup and vacantTagMatches for
 * vacant tag belts. A primary-title singles main event also calls SetUpFeud, which picks the feud
 * cast and story. After the NEXT click the crowd level is reset from the venue.
 */
#include "show/announce.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "data/match_types.h"
#include "data/game_state.h"
#include "match/participants.h"
#include "match/title_rules.h"
#include "kit/kit.h"
#include "platform/platform.h"

namespace bn {

namespace {

// Y of the next intro line. Each match moves 20 down for its header, then 70 up after its names,
// so it nets 50 up. A pay-per-view starts at 350, which puts slot 0 at 350/370 and slot 5 at
// 100/120. A TV show starts at 260, which puts slot 2 at 260 and slot 5 at 110.
int introY = 0;
// Counts the tag-type matches seen on a pay-per-view while the tag belts are vacant. It is reset
// at the start of each card, so the value 1 marks the first such match.
int vacantTagMatches = 0;
int announcedSlot = 0;

bool Ppv() { return game.eventKind == 1; }
std::string P(int i) { return RowOf(game.participants[static_cast<std::size_t>(i)]).name.Str(); }
std::string Team(int i) { return game.matchParticipants[static_cast<std::size_t>(i)].teamName.Str(); }
std::string FullName(int title) { return game.titleNames[static_cast<std::size_t>(title)].fullName.Str(); }
bool Vacant(const Text<20>& holder) { return holder == "VACANT"; }
bool Holds(const std::string& name, const Text<20>& holder) { return holder == name; }
// True only when each tag champion is a or b, in either order; one champion alone in the match is
// not enough.
bool ChampionsAmong(const std::string& a, const std::string& b) {
    return (game.tagChampion1 == a || game.tagChampion1 == b) && (game.tagChampion2 == a || game.tagChampion2 == b);
}

void IntroHeader(int colour, int shadow, std::string_view text) {
    DrawSmallText(320, introY, colour, shadow, text);
    introY += 20;
}

void IntroNames(std::string_view text) {
    DrawSmallText(320, introY, kLightBlue, kBlue, text);
    introY -= 70;
}

void TitleHeader(SinglesTitle title, const Text<20>& holder) {
    if (Vacant(holder)) {
        IntroHeader(kLightGreen, kGreen, "FOR THE VACANT " + game.initials + " " + FullTitleName(title) + " TITLE!");
    } else {
        IntroHeader(kLightGreen, kGreen, game.initials + " " + FullTitleName(title) + " TITLE MATCH!");
    }
}

// Loads the slot's wrestlers for the side names of the intros.
void Load() { LoadParticipants(game.participants); }

void IntroBattleRoyal() {
    // The match's name depends on basedOn. The title is mentioned only while the primary title is
    // vacant.
    const std::string name = game.basedOn == "WWF" ? "ROYAL RUMBLE" : "BATTLE ROYAL";
    if (!Vacant(game.primaryChampion)) {
        IntroHeader(kLightGreen, kGreen, name + "!");
    } else {
        IntroHeader(kLightGreen, kGreen, name + " FOR THE " + FullName(0) + " TITLE!!");
    }
    IntroNames("INVOLVING EVERY MAN IN THE PROMOTION!");
}

void IntroTournamentFinal() {
    if (!Vacant(game.primaryChampion)) {
        IntroHeader(kLightRed, kRed, "TOURNAMENT FINAL!");
    } else {
        IntroHeader(kLightGreen, kGreen, "TOURNAMENT FINAL FOR THE " + FullName(0) + " TITLE!!!");
    }
    IntroNames("? vs ?");
}

void IntroSemiFinal() {
    IntroHeader(kLightRed, kRed, "TOURNAMENT SEMI-FINAL!");
    IntroNames(P(1) + " vs " + P(2));
}

// The title a singles-type or three-man match is announced for is the one its
// runner will put at stake.
SinglesTitle AnnouncedTitle(std::initializer_list<std::string_view> names) {
    return SinglesTitleFor(Ppv(), announcedSlot, names);
}

void IntroSingles() {
    const std::string p1 = P(1), p2 = P(2);
    const SinglesTitle title = AnnouncedTitle({p1, p2});
    if (title == kNoTitle) {
        IntroHeader(kLightRed, kRed, "SINGLES MATCH");
        IntroNames(p1 + " vs " + p2);
        return;
    }
    const Text<20>& holder = Holder(title);
    TitleHeader(title, holder);
    // Only a primary-title match in slot 5, the top of the card, sets up the feud; SetUpFeud
    // reloads the participants itself.
    if (title == kPrimaryTitle && announcedSlot == 5) SetUpFeud();
    IntroNames(Holds(p1, holder) ? p1 + " vs " + p2 : p2 + " vs " + p1);
}

// Counts the card's tag-type matches while the belts are vacant on a
// pay-per-view; only the first is announced for them.
void CountVacantTagMatch() {
    if (Ppv() && game.tagTeamName == "VACANT") ++vacantTagMatches;
}

void IntroTag() {
    Load();
    CountVacantTagMatch();
    // On TV vacantTagMatches stays 0, so only champions in the match make it a title match. On a
    // pay-per-view with vacant belts, only the card's first tag-type match qualifies; later ones
    // push the count to 2 or more.
    const bool forTitles = ChampionsAmong(P(1), P(2)) || ChampionsAmong(P(3), P(4)) || vacantTagMatches == 1;
    if (!forTitles) {
        IntroHeader(kLightRed, kRed, "TAG TEAM MATCH");
        IntroNames(Team(1) + " vs " + Team(3));
        return;
    }
    if (vacantTagMatches == 1) {
        IntroHeader(kLightGreen, kGreen, "FOR THE VACANT " + game.initials + " " + FullName(3) + " TITLES!");
    } else {
        IntroHeader(kLightGreen, kGreen, game.initials + " " + FullName(3) + " TITLE MATCH!");
    }
    // The sides are participants 1-2 and 3-4, each named by its first man's team, and the
    // champions' side goes first.
    IntroNames(IsTagChampion(P(1)) ? Team(1) + " vs " + Team(3) : Team(3) + " vs " + Team(1));
}

void IntroThreeWayTag() {
    Load();
    CountVacantTagMatch();
    const bool forTitles = ChampionsAmong(P(1), P(2)) || ChampionsAmong(P(3), P(4)) || ChampionsAmong(P(5), P(6)) ||
                           vacantTagMatches == 1;
    const std::string a = Team(1), b = Team(3), c = Team(5);
    if (!forTitles) {
        IntroHeader(kLightRed, kRed, "THREE WAY DANCE");
        IntroNames(a + " vs " + b + " vs " + c);
        return;
    }
    if (vacantTagMatches == 1) {
        IntroHeader(kLightGreen, kGreen, "FOR THE VACANT " + game.initials + " TAG TEAM TITLES!");
    } else {
        IntroHeader(kLightGreen, kGreen, game.initials + " TAG TEAM TITLE MATCH!");
    }
    const std::string p1 = P(1), p2 = P(2), p3 = P(3), p4 = P(4);
    // Sides a, b and c are participants 1-2, 3-4 and 5-6, and the champions lead. A holder at 1
    // gives a b c, a holder at 3 gives b a c, and when tagChampion1 is none of the first four, the
    // third side leads as c b a.
    if (IsTagChampion(p1)) {
        IntroNames(a + " vs " + b + " vs " + c);
    } else if (IsTagChampion(p3)) {
        IntroNames(b + " vs " + a + " vs " + c);
    } else if (game.tagChampion1 != p1 && game.tagChampion1 != p2 && game.tagChampion1 != p3 &&
               game.tagChampion1 != p4) {
        IntroNames(c + " vs " + b + " vs " + a);
    } else {
        // The first champion stands in position 2 or 4 with his partner
        // elsewhere: the sides in card order.
        IntroNames(a + " vs " + b + " vs " + c);
    }
}

void IntroSixMan() {
    Load();
    IntroHeader(kLightRed, kRed, "SIX MAN TAG TEAM MATCH");
    // The sides are participants 1-3 and 4-6; a six-man match is never announced for a title.
    IntroNames(Team(1) + " vs " + Team(4));
}

void IntroTriangle() {
    const std::string p1 = P(1), p2 = P(2), p3 = P(3);
    const SinglesTitle title = AnnouncedTitle({p1, p2, p3});
    if (title == kNoTitle) {
        IntroHeader(kLightRed, kRed, game.matchType == SINGLES_TRIANGLE ? "TRIANGLE MATCH" : "TRIPLE THREAT MATCH");
        IntroNames(p1 + " vs " + p2 + " vs " + p3);
        return;
    }
    const Text<20>& holder = Holder(title);
    TitleHeader(title, holder);
    // The holder goes first and the others keep their card order after him: a holder at 2 gives p2
    // p1 p3, a holder at 3 gives p3 p2 p1.
    if (Holds(p2, holder)) {
        IntroNames(p2 + " vs " + p1 + " vs " + p3);
    } else if (Holds(p3, holder)) {
        IntroNames(p3 + " vs " + p2 + " vs " + p1);
    } else {
        IntroNames(p1 + " vs " + p2 + " vs " + p3);
    }
}

void DrawEventHeading() {
    ClearWithBanner();
    if (Ppv()) {
        DrawLargeText(323, 50, kLightRed, kRed, game.eventName);
        const int s = game.currentSponsor;
        // Only sponsor indices 1..15 are read; any other value, including 0, leaves the sponsor
        // line out.
        if (s >= 1 && s <= 15) {
            DrawSmallText(320, 75, kLightBlue, kBlue,
                          "THIS EVENT IS SPONSORED BY " + game.sponsors[static_cast<std::size_t>(s)].name);
        }
    } else {
        DrawLargeText(323, 50, kLightBlue, kBlue, game.eventName);
        DrawSmallText(320, 75, kLightRed, kRed, "A " + game.initials + " TELEVISION SHOW");
    }
}

}  // namespace

void AnnounceCard() {
    AdvanceCalendar();
    // A pay-per-view announces slots 0..5, six matches; a TV show announces only slots 2..5, four
    // matches.
    const int first = Ppv() ? 0 : 2;
    introY = Ppv() ? 350 : 260;
    DrawEventHeading();
    DrawSmallText(320, introY + 50, kLightRed, kRed,
                  "PLUS AN INTERVIEW WITH " + RowOf(game.card.interviewee).name);
    vacantTagMatches = 0;
    for (int slot = first; slot <= 5; ++slot) {
        const MatchSlot& s = game.card.slots[static_cast<std::size_t>(slot)];
        // words[0] is the match type and words[1..6] are the participants. After the loop,
        // matchType and participants hold slot 5's values.
        game.matchType = s.words[0];
        for (int i = 1; i <= 6; ++i) game.participants[static_cast<std::size_t>(i)] = s.words[static_cast<std::size_t>(i)];
        announcedSlot = slot;
        switch (game.matchType) {
            case BATTLE_ROYAL: IntroBattleRoyal(); break;
            case TOURNAMENT: slot == 5 ? IntroTournamentFinal() : IntroSemiFinal(); break;
            case SINGLES: case SINGLES_STREETFIGHT: case RANDOM_GIMMICK: IntroSingles(); break;
            case TAG_TEAM: case TAG_TEAM_STREETFIGHT: IntroTag(); break;
            case THREE_WAY_TAG: IntroThreeWayTag(); break;
            case SIX_MAN_TAG: IntroSixMan(); break;
            case SINGLES_TRIANGLE: case TRIPLE_THREAT: IntroTriangle(); break;
            default: break;
        }
    }
    WaitForNext("NEXT");
    const int venue = game.currentVenue;
    // The crowd starts at the venue's popularity for venues 1..24 and at 0 otherwise.
    game.crowdLevel = venue >= 1 && venue <= 24 ? game.venuePopularity[static_cast<std::size_t>(venue)] : 0;
}

// The cast is left untouched unless the champion is on the favoured side and the other man is not.
// On TV a face champion becomes the hero; on a pay-per-view a heel champion becomes the villain
// against the challenger.
void SetUpFeud() {
    LoadParticipants(game.participants);
    const MatchParticipant& a = game.matchParticipants[1];
    const MatchParticipant& b = game.matchParticipants[2];
    auto cast = [](const MatchParticipant& hero, const MatchParticipant& villain) {
        game.feudHero = hero.name;
        game.feudVillain = villain.name;
        game.heroSpeaks = hero.speaks;
        game.villainSpeaks = villain.speaks;
    };
    if (!Ppv()) {
        if (a.name == game.primaryChampion && a.disposition == "FACE" && b.disposition != "FACE") cast(a, b);
        if (b.name == game.primaryChampion && b.disposition == "FACE" && a.disposition != "FACE") cast(b, a);
        // The story's range depends on heroSpeaks, which keeps an earlier value when no cast was
        // set here. TellChapter draws nothing for a story outside 1..10.
        game.feudStory = static_cast<std::int16_t>(1 + (game.heroSpeaks == 1 ? Random(10) : Random(4)));
    } else {
        if (a.name == game.primaryChampion && a.disposition == "HEEL" && b.disposition != "HEEL") cast(b, a);
        if (b.name == game.primaryChampion && b.disposition == "HEEL" && a.disposition != "HEEL") cast(a, b);
        // On a pay-per-view the range depends on whether the villain speaks instead.
        game.feudStory = static_cast<std::int16_t>(1 + (game.villainSpeaks == 1 ? Random(10) : Random(5)));
        if (game.heroSpeaks == 0) game.feudHero = "";
    }
}

}  // namespace bn
