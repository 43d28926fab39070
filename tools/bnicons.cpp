// Writes the game's icons for a desktop installation, drawn from the logo
// letters as the window's icon is: PNGs at 16, 32, 48, 64, 128 and 256 pixels
// and a scalable SVG, in the folders of an icon theme.
//
// Usage: bnicons THEME_DIR NAME
//   writes THEME_DIR/NxN/apps/NAME.png and THEME_DIR/scalable/apps/NAME.svg
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/logo.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bnicons THEME_DIR NAME\n";
        return 64;
    }
    const std::filesystem::path theme = argv[1];
    const std::string name = argv[2];
    std::error_code error;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const std::string square = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = theme / square / "apps";
        std::filesystem::create_directories(folder, error);
        if (!bn::WritePng(bn::LogoIcon(size), (folder / (name + ".png")).string())) {
            std::cerr << "bnicons: cannot write " << (folder / (name + ".png")).string() << "\n";
            return 1;
        }
    }
    const std::filesystem::path scalable = theme / "scalable" / "apps";
    std::filesystem::create_directories(scalable, error);
    std::ofstream svg(scalable / (name + ".svg"), std::ios::binary | std::ios::trunc);
    svg << bn::LogoSvg();
    svg.close();
    if (!svg) {
        std::cerr << "bnicons: cannot write " << (scalable / (name + ".svg")).string() << "\n";
        return 1;
    }
    return 0;
}
