#pragma once
// Where DrawText puts each line: prefix characters resolved, lines broken, every line aligned
// in the formatting rectangle. Pure arithmetic over advance widths, so it is tested directly.

#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing/CRect.h"
#include "platform/drawing/FontEngine.h"

namespace vantrell {

struct TextLine {
    std::string text;  // as shown: prefix characters removed
    int x = 0;         // top-left of the line's cell
    int y = 0;
    int width = 0;
    std::vector<int> mnemonics;  // indexes in text of the underlined characters
    std::vector<int> advances;   // per character when tabs were expanded, else empty
};

struct TextLayout {
    std::vector<TextLine> lines;
    int width = 0;   // widest line
    int height = 0;  // all lines
    int result = 0;  // what DrawText returns
};

TextLayout LayOutText(FontInstance& font, std::string_view text, const CRect& rect,
                      unsigned format);

// Removes prefix characters: "&x" shows x underlined, "&&" shows one "&", a final "&" shows
// nothing. Returns the indexes in shown of the underlined characters.
std::vector<int> StripPrefixes(std::string_view text, std::string& shown);

}  // namespace vantrell
