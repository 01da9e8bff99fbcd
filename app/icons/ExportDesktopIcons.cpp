// Draws the desktop icons at build time: export-desktop-icons <theme folder> <size>...

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/DesktopIcons.h"

// Hands the sizes to WriteDesktopIcons and exits with 0 on success, 1 when drawing or writing
// fails and 2 when arguments are missing.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s THEME-FOLDER SIZE...\n", argv[0]);
        return 2;
    }
    std::vector<int> sizes;
    // Text without a leading number becomes 0, which DrawDesktopIcon refuses.
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    std::string error;
    if (!vantrell::WriteDesktopIcons(argv[1], sizes, &error)) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
        return 1;
    }
    return 0;
}
