#include "frame/program.h"

#include "screen/kit.h"

namespace bn {

void RunProgram() {
    // Until the start-up sequence lands: the banner and the quit question.
    InitGraphics();
    for (;;) {
        if (AskYesNo("ARE YOU SURE YOU WANT TO QUIT?")) {
            ClearDevice();
            HaltProgram(1);
        }
    }
}

}  // namespace bn
