#pragma once
// Turns a face name and a style into a font file through fontconfig. Any name resolves to the
// best installed match ("Tahoma" and "MS Sans Serif" become the system's sans-serif face).
// For tests the resolution can be pinned to a fixed set of files, so that metrics do not
// depend on what a machine has installed; the environment variable VANTRELL_FONT_DIR pins it
// to the fonts of one folder.

#include <string>
#include <vector>

namespace vantrell {

struct ResolvedFace {
    std::string file;
    int index = 0;  // face index inside the file
    std::string family;
    int weight = 400;     // of the face found, on the 100..900 scale
    bool italic = false;  // the face found is italic or oblique
};

class FontResolver {
public:
    // weight on the 100..900 scale (0 means normal).
    static ResolvedFace Resolve(const std::string& face, int weight, bool italic);

    // Only these files are considered from now on (an empty list restores the system fonts).
    // Cached fonts are dropped.
    static void PinToFiles(const std::vector<std::string>& files);
    // Pins the DejaVu Sans regular and bold faces of Debian's fonts-dejavu-core.
    static void PinForTests();
    static bool IsPinned();
};

}  // namespace vantrell
