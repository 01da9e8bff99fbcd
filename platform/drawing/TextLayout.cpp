/*
 * Turns a text, a rectangle and DT_ flags into placed lines, without drawing anything. LayOutText
 * cuts the text into paragraphs, resolves prefixes, breaks words if asked, then shortens, measures
 * and aligns each resulting line. Prefixes go first so that a hidden '&' adds no width, and
 * shortening comes before measuring so that alignment uses the text finally shown. The mnemonic
 * indexes are adjusted along the way, so they refer to the finished line and not to the caller's
 * text.
 */
#include "platform/drawing/TextLayout.h"

#include <algorithm>

#include "platform/drawing/DeviceContext.h"
#include "platform/drawing/GdiTypes.h"

namespace vantrell {

std::vector<int> StripPrefixes(std::string_view text, std::string& shown) {
    shown.clear();
    shown.reserve(text.size());
    std::vector<int> mnemonics;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            shown.push_back(text[i]);
            continue;
        }
        if (i + 1 >= text.size())
            break;  // a trailing prefix shows nothing
        ++i;
        // The index is taken before the push, so it is where the character will land in shown:
        // "a&bc" gives "abc" and index 1.
        if (text[i] != '&')
            mnemonics.push_back(static_cast<int>(shown.size()));
        shown.push_back(text[i]);
    }
    return mnemonics;
}

namespace {

struct RawLine {
    std::string text;
    std::vector<int> mnemonics;
};

// Splits one paragraph into lines no wider than maxWidth, breaking after blanks. A word wider
// than the line stays whole on a line of its own.
void BreakWords(FontInstance& font, const RawLine& para, int maxWidth, std::vector<RawLine>& out) {
    // An empty paragraph skips the inner loop and still yields one empty line, so blank lines keep
    // their height.
    const std::string& t = para.text;
    std::size_t start = 0;
    while (true) {
        std::size_t pos = start;
        std::size_t lastFit = std::string::npos;  // end of the last word that fits
        int width = 0;
        while (pos < t.size()) {
            // The next word with the blanks before it.
            std::size_t wordEnd = pos;
            while (wordEnd < t.size() && t[wordEnd] == ' ')
                ++wordEnd;
            while (wordEnd < t.size() && t[wordEnd] != ' ')
                ++wordEnd;
            const int w = font.TextWidth(std::string_view(t).substr(pos, wordEnd - pos));
            // With every character 10 wide and maxWidth 60, "ab cde fg" adds 20, then 40 for "
            // cde", which just fits; " fg" would make 90, so the line ends after "cde". The test
            // on lastFit lets the first word in whatever its width, so each line takes at least
            // one word and the outer loop advances.
            if (width + w > maxWidth && lastFit != std::string::npos)
                break;
            width += w;
            lastFit = wordEnd;
            pos = wordEnd;
            if (width > maxWidth)
                break;  // a lone overlong word
        }
        if (lastFit == std::string::npos)
            lastFit = t.size();
        RawLine line;
        line.text = t.substr(start, lastFit - start);
        while (!line.text.empty() && line.text.back() == ' ')
            line.text.pop_back();
        // Indexes count from the start of the paragraph; those inside this line are rebased to it,
        // and the others belong to another line or to blanks cut off above.
        for (int m : para.mnemonics) {
            const int local = m - static_cast<int>(start);
            if (local >= 0 && local < static_cast<int>(line.text.size()))
                line.mnemonics.push_back(local);
        }
        out.push_back(std::move(line));
        start = lastFit;
        // Blanks at a break are dropped, so the next line starts with a word; blanks that open the
        // paragraph stay.
        while (start < t.size() && t[start] == ' ')
            ++start;
        if (start >= t.size())
            break;
    }
}

// Shortens a line that is too wide to the longest start that fits followed by "...".
void FitWithEllipsis(FontInstance& font, RawLine& line, int maxWidth) {
    if (font.TextWidth(line.text) <= maxWidth)
        return;
    const int dots = font.TextWidth("...");
    std::size_t keep = line.text.size();
    int width = font.TextWidth(line.text);
    // With characters and dots 10 wide each and maxWidth 60, "abcdefgh" shrinks from 80 to 30 and
    // becomes "abc...". If the dots alone are too wide, keep reaches 0 and only "..." remains.
    while (keep > 0 && width + dots > maxWidth) {
        --keep;
        width -= font.Advance(static_cast<unsigned char>(line.text[keep]));
    }
    line.text.resize(keep);
    line.text += "...";
    // Underlines on characters that were cut would otherwise fall on the dots or past the end.
    std::erase_if(line.mnemonics, [&](int m) { return m >= static_cast<int>(keep); });
}

// Advances with every tab reaching the next stop; stops are eight average characters apart,
// counted from the start of the line.
std::vector<int> TabbedAdvances(FontInstance& font, const std::string& text) {
    // At least 1, because the stop is a divisor below.
    const int stop = std::max(1, 8 * font.Metrics().aveCharWidth);
    std::vector<int> advances;
    advances.reserve(text.size());
    long long pos = 0;
    for (char c : text) {
        // With a stop of 56, a tab at 60 advances 52 to reach 112; a tab exactly on a stop
        // advances a full 56.
        const int a = c == '\t' ? static_cast<int>(stop - pos % stop)
                                : font.Advance(static_cast<unsigned char>(c));
        advances.push_back(a);
        pos += a;
    }
    return advances;
}

}  // namespace

TextLayout LayOutText(FontInstance& font, std::string_view text, const CRect& rect,
                      unsigned format) {
    const bool single = (format & DT_SINGLELINE) != 0;
    const bool prefix = (format & DT_NOPREFIX) == 0;
    std::vector<std::string_view> paragraphs;
    if (single) {
        paragraphs.push_back(text);
    } else {
        std::size_t start = 0;
        // The loop runs one step past the last character so that the end of the text closes the
        // last paragraph.
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
                paragraphs.push_back(text.substr(start, i - start));
                // A "\r\n" pair counts as one break; a lone '\r' or '\n' is a break too.
                if (i < text.size() && text[i] == '\r' && i + 1 < text.size() &&
                    text[i + 1] == '\n')
                    ++i;
                start = i + 1;
            }
        }
        // A final line break opens no further line.
        if (paragraphs.size() > 1 && paragraphs.back().empty())
            paragraphs.pop_back();
    }

    std::vector<RawLine> raw;
    for (std::string_view p : paragraphs) {
        RawLine para;
        if (prefix) {
            para.mnemonics = StripPrefixes(p, para.text);
        } else {
            para.text.assign(p);
        }
        // DT_SINGLELINE wins over DT_WORDBREAK.
        if ((format & DT_WORDBREAK) && !single) {
            BreakWords(font, para, rect.Width(), raw);
        } else {
            raw.push_back(std::move(para));
        }
    }

    const FontMetrics& m = font.Metrics();
    const int lineHeight = m.height + ((format & DT_EXTERNALLEADING) ? m.externalLeading : 0);
    TextLayout layout;
    layout.height = Coord(static_cast<long long>(lineHeight) * static_cast<long long>(raw.size()));
    int y = rect.top;
    if (single && (format & DT_VCENTER)) {
        y = rect.top + (rect.Height() - lineHeight) / 2;
    } else if (single && (format & DT_BOTTOM)) {
        y = rect.bottom - lineHeight;
    }
    layout.result = (single && (format & (DT_VCENTER | DT_BOTTOM))) ? (y - rect.top) + lineHeight
                                                                    : layout.height;
    for (RawLine& r : raw) {
        if (format & DT_END_ELLIPSIS)
            FitWithEllipsis(font, r, rect.Width());
        TextLine line;
        if ((format & DT_EXPANDTABS) && r.text.find('\t') != std::string::npos) {
            line.advances = TabbedAdvances(font, r.text);
            long long sum = 0;
            for (int a : line.advances)
                sum += a;
            line.width = Coord(sum);
        } else {
            line.width = font.TextWidth(r.text);
        }
        // The text is moved out only now, after the measuring above has read it.
        line.text = std::move(r.text);
        line.mnemonics = std::move(r.mnemonics);
        line.y = y;
        if (format & DT_CENTER) {
            line.x = rect.left + (rect.Width() - line.width) / 2;
        } else if (format & DT_RIGHT) {
            line.x = rect.right - line.width;
        } else {
            line.x = rect.left;
        }
        layout.width = std::max(layout.width, line.width);
        y = Coord(0LL + y + lineHeight);
        layout.lines.push_back(std::move(line));
    }
    return layout;
}

}  // namespace vantrell
