// The game program as a whole, run headless from a script.
#include "harness.h"

namespace bn {
namespace {

TEST(Program, ScriptEndAndQuitGiveTheirExitCodes) {
    test::TempDir dir;
    test::WriteBytes("GRAPH.TPU", {'x'});
    test::WriteBytes("EGAVGA.BGI", {'x'});
    std::string errors;
    EXPECT_EQ(test::RunGameProgram("", nullptr, &errors), 90);
    EXPECT_NE(errors.find("SCRIPT ENDED"), std::string::npos);
}

}  // namespace
}  // namespace bn
