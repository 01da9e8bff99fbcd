#pragma once
// Fonts realised at one pixel size: metrics in whole pixels and a glyph cache indexed by the
// single-byte character, so measuring and drawing text are table look-ups after the first use.
// Instances are shared by every font object with the same resolved face, size and style, and
// live until the cache is cleared. The drawing services run on the one user-interface thread.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing/GdiTypes.h"

namespace vantrell {

struct Glyph {
    int advance = 0;  // whole pixels
    int left = 0;     // bitmap offset from the pen position
    int top = 0;      // bitmap rows above the baseline
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;  // width x height, 0..255
};

struct FontMetrics {
    int ascent = 0;
    int descent = 0;
    int height = 0;  // ascent + descent: the line height
    int internalLeading = 0;
    int externalLeading = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
    int underlineOffset = 1;  // rows below the baseline
    int underlineThickness = 1;
    int strikeOffset = 0;  // rows above the baseline
    int weight = FW_NORMAL;
    bool italic = false;
};

class FontInstance {
public:
    virtual ~FontInstance() = default;
    const FontMetrics& Metrics() const { return m_metrics; }
    const std::string& Family() const { return m_family; }
    const Glyph& GlyphFor(unsigned char ch) {
        if (!m_loaded[ch])
            Load(ch);
        return m_glyphs[ch];
    }
    int Advance(unsigned char ch) { return GlyphFor(ch).advance; }
    int TextWidth(std::string_view text) {
        int w = 0;
        for (char c : text)
            w += Advance(static_cast<unsigned char>(c));
        return w;
    }

protected:
    virtual void Render(unsigned char ch, Glyph& glyph) = 0;
    FontMetrics m_metrics;
    std::string m_family;

private:
    void Load(unsigned char ch) {
        Render(ch, m_glyphs[ch]);
        m_loaded[ch] = true;
    }
    std::array<Glyph, 256> m_glyphs{};
    std::array<bool, 256> m_loaded{};
};

class FontEngine {
public:
    // Never null: a face that cannot be loaded gives a fallback instance with box glyphs.
    static FontInstance* InstanceFor(const LOGFONT& logFont);
    // Drops every instance (after the resolver is re-pinned). Font objects re-resolve lazily.
    static void Clear();
    // Bumped by Clear, so that holders of instance pointers know to look them up again.
    static unsigned Generation();
};

// The Unicode code point shown for a single-byte character (code page 1252 text).
char32_t CodePointOf(unsigned char ch);

}  // namespace vantrell
