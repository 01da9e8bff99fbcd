/*
 * Turns a LOGFONT into a shared FontInstance and rasterises its characters with FreeType.
 * InstanceFor asks FontResolver for a file, looks the full request up by InstanceKey, and on a
 * miss opens the file through FaceFor and builds a FreeTypeInstance; if the file gives no face it
 * hands out a BoxInstance. Glyphs are rendered later, on first use, through the base class cache.
 * Instances borrow the FT_Face that EngineState keeps in its face table, so Clear drops both
 * together and bumps the generation that tells holders their pointers are dead.
 */
#include "platform/drawing/FontEngine.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

#include "platform/drawing/FontResolver.h"

namespace vantrell {

// Bytes outside 0x80..0x9F are their own code point; inside it, 0x80 gives kHigh[0], which is
// 0x20AC. Unassigned positions give the replacement character 0xFFFD.
char32_t CodePointOf(unsigned char ch) {
    // Code page 1252 differs from Latin-1 only in 0x80..0x9F.
    static constexpr char16_t kHigh[32] = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    if (ch >= 0x80 && ch < 0xA0)
        return kHigh[ch - 0x80];
    return ch;
}

namespace {

// FreeType positions are 26.6 fixed point, 64 units to the pixel. Adding 32 before the shift
// rounds to the nearest pixel: 95 gives 1 and 96 gives 2.
constexpr int RoundFixed(FT_Pos v) {
    return static_cast<int>((v + 32) >> 6);
}

// Initialised once on first call. A failure is remembered as null, after which FaceFile opens
// nothing and all text falls back to boxes.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0)
            lib = nullptr;
        return lib;
    }();
    return library;
}

// One open face per file and index. Sizes are set on it just before each glyph load, so
// several instances can share it.
class FaceFile {
public:
    FaceFile(const std::string& file, int index) {
        // On failure the object stays in the face table with a null face, so a bad file is not
        // tried again until the engine is cleared.
        if (Library() != nullptr && !file.empty() &&
            FT_New_Face(Library(), file.c_str(), index, &m_face) != 0) {
            m_face = nullptr;
        }
        // Render looks glyphs up by Unicode code point, so the Unicode map has to be the active
        // one.
        if (m_face != nullptr)
            FT_Select_Charmap(m_face, FT_ENCODING_UNICODE);
    }
    ~FaceFile() {
        if (m_face != nullptr)
            FT_Done_Face(m_face);
    }
    FaceFile(const FaceFile&) = delete;
    FaceFile& operator=(const FaceFile&) = delete;
    FT_Face Face() const { return m_face; }

private:
    FT_Face m_face = nullptr;
};

// Everything that can make two instances differ. The requested weight and slant count even when
// they resolve to the same file, because the metrics report them. The height keeps its sign, since
// -12 and 12 give different em sizes.
struct InstanceKey {
    std::string file;
    int index;
    int pixelHeight;  // the lfHeight asked for
    bool emboldenSynth;
    bool obliqueSynth;
    bool mono;
    int weight;
    bool italic;
    // A field added to the key must be listed here too, or instances that differ only in it would
    // be shared.
    auto Tie() const {
        return std::tie(file, index, pixelHeight, emboldenSynth, obliqueSynth, mono, weight,
                        italic);
    }
    bool operator<(const InstanceKey& o) const { return Tie() < o.Tie(); }
};

class FreeTypeInstance : public FontInstance {
public:
    FreeTypeInstance(FT_Face face, const InstanceKey& key, const std::string& family)
        : m_face(face), m_key(key) {
        m_family = family;
        // ComputeSize must run first: it reads the design units and sets the scale that
        // ComputeMetrics multiplies by.
        ComputeSize();
        ComputeMetrics();
    }

protected:
    void Render(unsigned char ch, Glyph& glyph) override {
        if (ch < 0x20)
            return;  // control characters take no room and show nothing
        // Another instance may have left the shared face at its own size.
        ApplySize();
        const FT_UInt index = FT_Get_Char_Index(m_face, CodePointOf(ch));
        // Embedded bitmaps are refused because the bold and oblique synthesis below works on
        // outlines only.
        FT_Int32 flags = FT_LOAD_NO_BITMAP;
        flags |= m_key.mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL;
        if (FT_Load_Glyph(m_face, index, flags) != 0)
            return;
        FT_GlyphSlot slot = m_face->glyph;
        FT_Pos advance = slot->advance.x;
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            if (m_key.emboldenSynth) {
                // Thickens horizontally only, so the ascent and descent stay valid; the advance
                // grows by the same amount to keep letters apart.
                FT_Outline_EmboldenXY(&slot->outline, m_boldStrength, 0);
                advance += m_boldStrength;
            }
            if (m_key.obliqueSynth) {
                // A 16.16 matrix that shifts x by about 0.21 of y (0x366A / 0x10000). Points on
                // the baseline stay put, so the advance needs no change.
                FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};
                FT_Outline_Transform(&slot->outline, &shear);
            }
        }
        // Stored before rasterising, so a glyph that fails to render still takes its room in the
        // line.
        glyph.advance = std::max(0, RoundFixed(advance));
        if (FT_Render_Glyph(slot, m_key.mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) {
            return;
        }
        const FT_Bitmap& bm = slot->bitmap;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.width = static_cast<int>(bm.width);
        glyph.height = static_cast<int>(bm.rows);
        glyph.coverage.assign(static_cast<std::size_t>(glyph.width) * glyph.height, 0);
        for (int y = 0; y < glyph.height; ++y) {
            // Rows are pitch bytes apart, which need not equal the width: rows can be padded, and
            // a mono row packs eight pixels into a byte.
            const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
            std::uint8_t* out = glyph.coverage.data() + static_cast<std::size_t>(y) * glyph.width;
            for (int x = 0; x < glyph.width; ++x) {
                if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
                    // The leftmost pixel is the highest bit: x = 10 tests bit 0x20 of byte 1. Set
                    // bits become full coverage, so callers see one format for both modes.
                    out[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
                } else {
                    out[x] = row[x];
                }
            }
        }
    }

private:
    // The em size in pixels that gives the height asked for: a negative height is the em
    // itself, a positive one the whole cell (ascent plus descent).
    void ComputeSize() {
        const int units = m_face->units_per_EM > 0 ? m_face->units_per_EM : 2048;
        // Needed before the positive-height branch, which divides by the cell height in design
        // units.
        ReadVerticalUnits();
        int h = m_key.pixelHeight;
        if (h == 0)
            h = -12;
        if (h < 0) {
            m_emPixels = static_cast<double>(-h);
        } else {
            const int cell = m_ascentUnits + m_descentUnits;
            // Scales the em so that the whole cell gets the requested height: 20 pixels with 2048
            // units per em and a cell of 2560 units gives an em of 16 pixels.
            m_emPixels = cell > 0 ? static_cast<double>(h) * units / cell : h;
        }
        m_emPixels = std::clamp(m_emPixels, 1.0, 2000.0);
        m_scale = m_emPixels / units;
    }
    void ApplySize() {
        // At 72 dpi a point is a pixel, so the em is passed directly in 26.6 form and keeps its
        // fraction.
        FT_Set_Char_Size(m_face, 0, static_cast<FT_F26Dot6>(std::lround(m_emPixels * 64)), 72, 72);
    }
    void ReadVerticalUnits() {
        auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(m_face, FT_SFNT_OS2));
        auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(m_face, FT_SFNT_HHEA));
        // The OS/2 Windows extents are preferred; version 0xFFFF is how FreeType marks an absent
        // table. The fallback descender is negative below the baseline, hence the sign change.
        if (os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
            m_ascentUnits = os2->usWinAscent;
            m_descentUnits = os2->usWinDescent;
        } else {
            m_ascentUnits = m_face->ascender;
            m_descentUnits = -m_face->descender;
        }
        if (hhea != nullptr) {
            const int hheaHeight = hhea->Ascender - hhea->Descender;
            // Takes off the gap whatever the chosen cell already adds over the hhea height: a gap
            // of 67 with a cell of 2400 and an hhea height of 2350 leaves 17.
            m_lineGapUnits =
                std::max(0, hhea->Line_Gap - ((m_ascentUnits + m_descentUnits) - hheaHeight));
        }
        if (os2 != nullptr && os2->version != 0xFFFF) {
            m_avgWidthUnits = os2->xAvgCharWidth;
            m_strikeUnits = os2->yStrikeoutPosition;
        }
    }
    int Px(double units) const { return static_cast<int>(std::lround(units * m_scale)); }
    void ComputeMetrics() {
        FontMetrics& m = m_metrics;
        m.ascent = std::max(1, Px(m_ascentUnits));
        m.descent = std::max(0, Px(m_descentUnits));
        // Summed from the rounded parts rather than rounded itself, so that ascent plus descent
        // equals the height exactly.
        m.height = m.ascent + m.descent;
        m.internalLeading = std::max(0, m.height - static_cast<int>(std::lround(m_emPixels)));
        m.externalLeading = Px(m_lineGapUnits);
        m.weight = m_key.weight;
        m.italic = m_key.italic;
        // One twenty-fourth of the em, rounded to whole pixels and at least one: an em of 40 gives
        // 106, which rounds to 128, or two pixels. It is set before Advance below, which may
        // render a glyph with it.
        m_boldStrength =
            std::max<FT_Pos>(64, ((static_cast<FT_Pos>(m_emPixels * 64) / 24) + 32) & ~63);
        m.aveCharWidth = m_avgWidthUnits > 0 ? Px(m_avgWidthUnits) : 0;
        if (m.aveCharWidth <= 0)
            m.aveCharWidth = std::max(1, Advance('x'));
        if (m_key.emboldenSynth)
            m.aveCharWidth += static_cast<int>(m_boldStrength >> 6);
        m.maxCharWidth = std::max(m.aveCharWidth, Px(m_face->max_advance_width));
        const int pos = -m_face->underline_position;
        // Keeps the underline below the baseline and, where the descent allows, inside the cell.
        m.underlineOffset = std::clamp(Px(pos), 1, std::max(1, m.descent));
        m.underlineThickness = std::max(1, Px(m_face->underline_thickness));
        m.strikeOffset = m_strikeUnits > 0 ? Px(m_strikeUnits) : m.ascent / 3;
    }

    FT_Face m_face;
    InstanceKey m_key;
    double m_emPixels = 12;
    double m_scale = 1;
    int m_ascentUnits = 0;
    int m_descentUnits = 0;
    int m_lineGapUnits = 0;
    int m_avgWidthUnits = 0;
    int m_strikeUnits = 0;
    FT_Pos m_boldStrength = 64;
};

// Used when no face can be loaded at all: hollow boxes with plausible metrics, so that layout
// and drawing still behave.
class BoxInstance : public FontInstance {
public:
    // A positive height is a cell, of which four fifths are taken as the em. A height of 20 gives
    // an em of 16, an ascent of 13, a descent of 4 and boxes 8 wide.
    explicit BoxInstance(int pixelHeight) {
        const int em =
            pixelHeight < 0 ? -pixelHeight : (pixelHeight > 0 ? pixelHeight * 4 / 5 : 12);
        m_metrics.ascent = std::max(1, em * 4 / 5 + 1);
        m_metrics.descent = std::max(0, em / 5 + 1);
        m_metrics.height = m_metrics.ascent + m_metrics.descent;
        m_metrics.aveCharWidth = std::max(1, em / 2);
        m_metrics.maxCharWidth = m_metrics.aveCharWidth + 1;
        m_family = "Fallback";
    }

protected:
    void Render(unsigned char ch, Glyph& glyph) override {
        if (ch < 0x20)
            return;
        const int w = m_metrics.aveCharWidth;
        // One column more than the box, so that neighbouring boxes do not touch.
        glyph.advance = w + 1;
        if (ch == ' ')
            return;
        glyph.left = 0;
        glyph.top = m_metrics.ascent;
        glyph.width = w;
        glyph.height = m_metrics.ascent;
        glyph.coverage.assign(static_cast<std::size_t>(w) * glyph.height, 0);
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < w; ++x) {
                if (y == 0 || x == 0 || y == glyph.height - 1 || x == w - 1) {
                    glyph.coverage[static_cast<std::size_t>(y) * w + x] = 255;
                }
            }
        }
    }
};

// The faces are declared first and so destroyed last, after the instances that point at them. The
// generation starts at 1 because a FontObject starts at 0.
struct EngineState {
    std::map<std::pair<std::string, int>, std::unique_ptr<FaceFile>> faces;
    std::map<InstanceKey, std::unique_ptr<FontInstance>> instances;
    std::map<int, std::unique_ptr<FontInstance>> boxes;
    unsigned generation = 1;
};

EngineState& Engine() {
    static EngineState state;
    return state;
}

FaceFile& FaceFor(EngineState& state, const std::string& file, int index) {
    auto& slot = state.faces[{file, index}];
    if (!slot)
        slot = std::make_unique<FaceFile>(file, index);
    return *slot;
}

}  // namespace

// The pointer belongs to the engine and is good until Clear; FontObject::Instance compares
// generations for that reason.
FontInstance* FontEngine::InstanceFor(const LOGFONT& lf) {
    EngineState& state = Engine();
    const int weight = lf.lfWeight <= 0 ? FW_NORMAL : std::min<LONG>(lf.lfWeight, 1000);
    const bool italic = lf.lfItalic != 0;
    // A name that fills the array may lack its terminator, so the length is bounded.
    const std::string face(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
    // The first Resolve may pin files and clear this engine, so it must come before anything is
    // looked up in the tables.
    const ResolvedFace resolved = FontResolver::Resolve(face, weight, italic);
    const int height = std::clamp<LONG>(lf.lfHeight, -2000, 2000);

    // Bold is synthesised only if it was asked for and the face found lacks it: 700 resolved to a
    // 400 face is thickened, 700 resolved to a 600 face is not. Slant follows the same idea.
    InstanceKey key{resolved.file,
                    resolved.index,
                    height,
                    weight >= 600 && resolved.weight < 600,
                    italic && !resolved.italic,
                    lf.lfQuality == NONANTIALIASED_QUALITY,
                    weight,
                    italic};
    auto it = state.instances.find(key);
    if (it != state.instances.end())
        return it->second.get();

    FaceFile& file = FaceFor(state, resolved.file, resolved.index);
    if (file.Face() == nullptr) {
        // Boxes depend on the height alone and have their own table.
        auto& box = state.boxes[height];
        if (!box)
            box = std::make_unique<BoxInstance>(height);
        return box.get();
    }
    auto instance = std::make_unique<FreeTypeInstance>(file.Face(), key, resolved.family);
    FontInstance* result = instance.get();
    state.instances.emplace(std::move(key), std::move(instance));
    return result;
}

// Every FontInstance pointer handed out so far becomes invalid here.
void FontEngine::Clear() {
    EngineState& state = Engine();
    state.instances.clear();
    state.boxes.clear();
    state.faces.clear();
    ++state.generation;
}

unsigned FontEngine::Generation() {
    return Engine().generation;
}

}  // namespace vantrell
