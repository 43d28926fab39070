/*
 * Turns the current wait into one plain-words line. WaitHint looks first at how the platform
 * waits: a typed line, a key or a pause each have a fixed text. Only a pointer wait goes on to the
 * kind the screen kit reported, and to that click it adds Enter and Escape only when KeyClicks
 * says those keys stand for clicks on this screen.
 */
#include "panel/hint.h"

namespace bn::panel {

namespace {

// At most how many letters, unless the limit is beyond any typing.
std::string AtMost(int maxLength) {
    // A limit of 0 or less, or 255 and up, adds nothing; 20 gives " (AT MOST 20 LETTERS)".
    if (maxLength <= 0 || maxLength >= 255) return {};
    return " (AT MOST " + std::to_string(maxLength) + (maxLength == 1 ? " LETTER)" : " LETTERS)");
}

std::string Typed(const WaitDescriptor& said) {
    switch (said.kind) {
        case WaitKind::TypedName: return "TYPE A NAME, ENTER TO END" + AtMost(said.maxLength);
        case WaitKind::TypedText: return "TYPE THE TEXT, ENTER TO END" + AtMost(said.maxLength);
        case WaitKind::TypedNumber: return "TYPE A NUMBER, ENTER TO END";
        case WaitKind::TypedYesNo: return "TYPE Y OR N, ENTER TO END";
        // Any other kind of typed wait gets the generic wording.
        default: return "TYPE THE ANSWER, ENTER TO END";
    }
}

// The click asked for, before what the keys add.
std::string Click(const WaitDescriptor& said) {
    switch (said.kind) {
        // A choice names what it asks for through its label.
        case WaitKind::Choice: return "CHOOSE " + said.label;
        case WaitKind::Menu: return "CLICK A CHOICE OF THE MENU";
        case WaitKind::RosterPick: return "CLICK A WRESTLER";
        case WaitKind::NamePick: return "CLICK A NAME IN THE LIST";
        case WaitKind::LinePick: return "CLICK A LINE OF THE LIST";
        case WaitKind::VenuePick: return "CLICK A VENUE";
        case WaitKind::NumberPick: return "CLICK A NUMBER";
        default: return "CLICK A BOX";
    }
}

}  // namespace

std::string WaitHint(InputWait wait, const WaitDescriptor& said, const KeyClicks& keys, bool fast) {
    switch (wait) {
        case InputWait::Line: return Typed(said);
        case InputWait::Key: return "PRESS A KEY";
        case InputWait::Pause: return fast ? "A PAUSE: A CLICK OR A KEY ENDS IT" : "A PAUSE: PLEASE WAIT";
        // Pointer falls out of the switch into the click hints below.
        case InputWait::Pointer: break;
    }
    if (said.kind == WaitKind::AnyClick) return "CLICK ANYWHERE OR PRESS SPACE TO GO ON";
    if (said.kind == WaitKind::Button) {
        if (said.label == "NEXT") return "CLICK NEXT OR PRESS ENTER TO GO ON";
        // Escape is named on a BACK or EXIT button only when the screen maps Escape to a click.
        if (keys.escape.set && (said.label == "BACK" || said.label == "EXIT")) {
            return "CLICK " + said.label + " OR PRESS ESCAPE";
        }
        return "CLICK " + said.label;
    }
    std::string hint = Click(said);
    // A roster pick with both keys set reads "CLICK A WRESTLER, OR PRESS ENTER TO GO ON, OR PRESS
    // ESCAPE FOR BACK".
    if (keys.enter.set) hint += ", OR PRESS ENTER TO GO ON";
    if (keys.escape.set) {
        // A menu names its way back (BACK, or EXIT at the main screen).
        const bool named = said.kind == WaitKind::Menu && !said.label.empty();
        hint += ", OR PRESS ESCAPE FOR " + (named ? said.label : std::string("BACK"));
    }
    return hint;
}

}  // namespace bn::panel
