/*
 * Holds one process-wide current activity and a serial, both in a function-local static created on
 * first use. Begin is the only writer: it sets the activity and raises the serial. ActivityScope
 * calls it on entry and again on exit to restore what it saved, so leaving a scope also counts as
 * a change.
 */
#include "frame/activity.h"

namespace bn {

namespace {

struct ActivityState {
    Activity now = Activity::Starting;
    std::uint64_t serial = 0;
};

ActivityState& A() {
    static ActivityState state;
    return state;
}

void Begin(Activity activity) {
    A().now = activity;
    ++A().serial;
}

}  // namespace

Activity CurrentActivity() { return A().now; }
std::uint64_t ActivitySerial() { return A().serial; }

Activity ActivityOfMainChoice(char choice) {
    switch (choice) {
        case 'A': return Activity::Event;
        case 'B': return Activity::Company;
        case 'C': return Activity::Hiring;
        case 'D': return Activity::GameOptions;
        case 'E': return Activity::FileOptions;
        default: return Activity::MainScreen;  // the quit question, the banner's cheats
    }
}

ActivityScope::ActivityScope(Activity activity) : before_(A().now) { Begin(activity); }

ActivityScope::~ActivityScope() { Begin(before_); }

}  // namespace bn
