// Bruiser Nation 4400: the program's entry point. Chooses the back end and
// turns every end of the program into its exit code.
#include <csignal>
#include <iostream>
#include <string>

#include "command_line.h"
#include "frame/program.h"
#include "panel/panel.h"
#include "platform/platform.h"
#ifdef BN_HAVE_WINDOW
#include "platform/window.h"
#endif
#ifdef __EMSCRIPTEN__
#include "web_page.h"
#endif

int main(int argc, char** argv) {
    // SIGTERM and SIGINT end the game at once in whatever state it is, waiting
    // or not; a save in progress is completed or undone at the next start.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    bn::CommandLine options;
    if (const auto code = bn::ApplyCommandLine(argc, argv, options)) return *code;
    try {
        const bool scripted = bn::ConfigurePlatformFromEnvironment();
        const std::string optionsFile = bn::OptionsFileOfRun(scripted);
        if (const auto code = bn::EnterDataFolder(options)) return *code;
        bn::ApplyOptions(optionsFile, options, scripted);
        // Before the window or the page opens, which sizes itself to the
        // picture shown.
        bn::InstallCompanionPanel();
        if (!scripted) {
#ifdef BN_HAVE_WINDOW
            auto window = bn::MakeWindowBackend();
            if (!window) return 1;
            bn::SetBackend(std::move(window));
#elif defined(__EMSCRIPTEN__)
            if (!bn::OpenWebPage()) {
                std::cerr << "This build plays in the browser's page; under node set BN4400_SCRIPT to a script file.\n";
                return 1;
            }
#else
            std::cerr << "This build has no window: set BN4400_SCRIPT to a script file.\n";
            return 1;
#endif
        }
        bn::RunProgram(options.continueGame);
        return 0;
    } catch (const bn::Halt& halt) {
        return halt.code;
    }
}
