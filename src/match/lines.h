// The tables of commentary lines the match engine picks from, and the one
// formatter that fills a line's names in.
//
// A line is kept as a template in which a few markers stand for the names of
// the match being told:
//   {A} {D} {G}  nickname of the first wrestler the caller names (attacker,
//                dominant wrestler, aggressor)
//   {B} {O} {V}  nickname of the second (victim, opponent)
//   {TA}         team name of the first
//   {1}..{6}     nickname of that position of matchParticipants
//   {T1}..{T6}   team name of that position
//   {X}          a text the caller gives (a finisher, a weapon, a place)
// Everything else in a template is shown exactly as written.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace bn {

using LineTemplate = const char*;

// Fills in the markers of a template for the wrestlers at positions a and b.
std::string Say(std::string_view tmpl, int a = 0, int b = 0, std::string_view extra = {});

// Singles account: three early lines for each style of the dominant wrestler
// (index style - 1), and the comeback line for each pair of styles
// [dominant - 1][opponent - 1].
extern const std::array<std::array<LineTemplate, 3>, 10> kEarlyLines;
extern const std::array<std::array<LineTemplate, 10>, 10> kComebackLines;

// Team accounts and the handicap finishes.
struct TeamLines {
    std::array<LineTemplate, 3> tagFirst;          // {G} aggressor, {V} victim
    std::array<LineTemplate, 3> tagSecond;
    std::array<LineTemplate, 2> handicapOneSingleAhead;
    std::array<LineTemplate, 2> handicapOnePairAhead;
    std::array<LineTemplate, 2> handicapTwoPairAhead;
    std::array<LineTemplate, 2> handicapTwoTrioAhead;
    std::array<LineTemplate, 2> sixManSecondSideAhead;   // {X} the isolated wrestler
    std::array<LineTemplate, 2> sixManFirstSideAhead;
    std::array<LineTemplate, 3> handicapOneSingleWins;    // before the single wrestler's finisher
    std::array<LineTemplate, 3> handicapOnePairWins;      // before the pair's finisher
    LineTemplate handicapTwoTrioVictimDown;               // {V} the victim
    LineTemplate handicapTwoTrioInControl;
    LineTemplate handicapTwoPairVictimInTrouble;
    LineTemplate handicapTwoPairOnFire;
};
extern const TeamLines kTeamLines;

// The draw finishes: two lines for each way a match is drawn, then the
// closing line, in one column per match kind.
enum DrawColumn { kDrawSingles, kDrawTag, kDrawSixMan, kDrawOneOnTwo, kDrawTwoOnThree, kDrawColumns };
enum DrawOutcome { kDoubleCountOut, kDoubleDisqualification, kTimeLimit, kNoContest, kDrawOutcomes };
struct DrawLines {
    std::array<std::array<std::array<LineTemplate, 2>, kDrawColumns>, kDrawOutcomes> outcome;
    std::array<LineTemplate, kDrawColumns> closing;
};
extern const DrawLines kDrawLines;

// Dissension of the losing tag team: by its side and the dispositions of its
// two members X and Y ("" for Y: any disposition other than X's).
struct DissensionRow {
    int firstLoser;             // 3 when the losers are positions 3 and 4, 1 when 1 and 2
    const char* x;
    const char* y;
    LineTemplate first;
    LineTemplate second;
    LineTemplate firstWithoutDq;  // the first line of a match without DQ, when it differs
};
extern const std::array<DissensionRow, 8> kDissensionLines;
// The accidental chair shot: [0] side A won, [1] side B won.
extern const std::array<std::array<LineTemplate, 2>, 2> kAccidentalChairLines;

// Finishing-move embellishments and spots.
extern const std::array<LineTemplate, 5> kWeaponShotLines;      // {B} victim, {X} weapon
extern const std::array<LineTemplate, 5> kManagerLines;         // {B} victim, {X} manager
extern const std::array<LineTemplate, 5> kStreetfightSpotLines; // {B} victim, {X} a location
extern const std::array<LineTemplate, 7> kOutOfRingLocations;

// The gruesome-deaths cheat: a death line and its exclamation for d = 1..11.
struct DeathLine {
    LineTemplate death;
    LineTemplate exclamation;
};
extern const std::array<DeathLine, 11> kDeathLines;

// Gimmick finishes by the winner's best skill.
enum SkillColumn { kBaseColumn, kTechnicalColumn, kSpeedColumn, kSkillColumns };
using GimmickRow = std::array<LineTemplate, kSkillColumns>;
extern const std::array<GimmickRow, 4> kLadderLines;     // r = 1, 2, 3, 4 and 5
extern const LineTemplate kLadderFinisherLine;            // {X} the winner's top-rope finisher
struct FirstBloodLine {
    int lastDraw;               // the line of draws up to this value (of 0..79)
    LineTemplate line;
};
extern const std::array<FirstBloodLine, 4> kFirstBloodLines;
extern const std::array<GimmickRow, 3> kStretcherLines;
extern const std::array<GimmickRow, 3> kCellLines;
extern const std::array<GimmickRow, 3> kStairwayLines;

}  // namespace bn
