// What the player is doing, as the frame around the screens knows it: at the
// main screen, or in one of the things its menu starts. The screens do not
// set it; the frame does, around each branch of the main screen. Anything
// around the game (the companion panel) may read it.
#pragma once

#include <cstdint>

namespace bn {

enum class Activity : std::uint8_t {
    Starting,     // before the main screen: the start menu and the setup of a game
    MainScreen,   // at the main screen's menu
    Event,        // the next event: booking it, running it, its results and news
    Company,      // the company details and everything in them
    Hiring,       // hiring a wrestler
    GameOptions,  // the game options (new game, load, save, champions, glare)
    FileOptions,  // the file options (the roster file editor)
};

Activity CurrentActivity();
// Counts every activity begun so far: a change tells the next activity from
// the same one again.
std::uint64_t ActivitySerial();

// The activity of the main screen's choice letter ('A'..'F', 'O' the banner).
Activity ActivityOfMainChoice(char choice);

// Sets the activity for as long as it lives, then puts the one before back.
class ActivityScope {
public:
    explicit ActivityScope(Activity activity);
    ~ActivityScope();
    ActivityScope(const ActivityScope&) = delete;
    ActivityScope& operator=(const ActivityScope&) = delete;

private:
    Activity before_;
};

}  // namespace bn
