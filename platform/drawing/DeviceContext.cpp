/*
 * Holds the table of live device contexts and does their drawing by writing 32-bit pixels straight
 * into a PixelBuffer. A context is registered, found again by handle and drawn on; logical
 * coordinates go through ToSurface, and writes are limited to ClipSurface, which lies inside the
 * buffer, so the row loops need no bounds checks of their own. Each state, current or saved, holds
 * one selection count on each object it names, and Init, Select, Save, Restore and the destructor
 * must keep those counts balanced.
 */
#include "platform/drawing/DeviceContext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "platform/drawing/CDC.h"
#include "platform/drawing/SysColors.h"

namespace vantrell {
namespace {

// Owns the registered contexts, keyed by their own addresses. The map is allocated once and not
// destroyed at exit, so look-ups still work while other static objects are being torn down.
std::unordered_map<const DeviceContext*, std::unique_ptr<DeviceContext>>& DCTable() {
    static auto* table =
        new std::unordered_map<const DeviceContext*, std::unique_ptr<DeviceContext>>();
    return *table;
}

// Mixes each 8-bit channel by a out of 255, adding 127 to round to nearest: 255 over 0 at a = 128
// is (32640 + 127) / 255 = 128. The top byte comes out zero, except that a >= 255 returns src
// unchanged.
inline std::uint32_t Blend(std::uint32_t dst, std::uint32_t src, unsigned a) {
    if (a >= 255)
        return src;
    const unsigned inv = 255 - a;
    const unsigned r = (((src >> 16) & 0xFF) * a + ((dst >> 16) & 0xFF) * inv + 127) / 255;
    const unsigned g = (((src >> 8) & 0xFF) * a + ((dst >> 8) & 0xFF) * inv + 127) / 255;
    const unsigned b = ((src & 0xFF) * a + (dst & 0xFF) * inv + 127) / 255;
    return (r << 16) | (g << 8) | b;
}

}  // namespace

// Drawing calls come in runs on one context; remembering the last one found saves the hash
// look-up on all but the first. Cleared whenever a context goes away.
namespace {
DeviceContext* g_lastFound = nullptr;
}  // namespace

// The handle is only compared and hashed, not dereferenced, so one whose context is gone finds
// nothing unless a newer context has taken the address.
DeviceContext* LookUpDC(HDC handle) {
    if (handle == nullptr)
        return nullptr;
    if (handle == g_lastFound)
        return g_lastFound;
    auto& table = DCTable();
    auto it = table.find(handle);
    if (it == table.end())
        return nullptr;
    g_lastFound = it->second.get();
    return g_lastFound;
}

HDC RegisterDC(std::unique_ptr<DeviceContext> dc) {
    DeviceContext* raw = dc.get();
    DCTable().emplace(raw, std::move(dc));
    return raw;
}

bool DestroyDC(HDC handle) {
    auto& table = DCTable();
    auto it = table.find(handle);
    if (it == table.end())
        return false;
    // Held until return so that the destructor runs after the table entry and g_lastFound are
    // gone; a look-up made during it then finds nothing.
    std::unique_ptr<DeviceContext> dc = std::move(it->second);
    table.erase(it);
    g_lastFound = nullptr;
    return true;
}

bool BrushColor(HBRUSH brush, COLORREF& color) {
    const auto value = reinterpret_cast<std::uintptr_t>(brush);
    // Values 1 to COLOR_COUNT are numbers, not addresses, and are settled before the object
    // look-up: a handle of 6 reads system colour index 5.
    if (value != 0 && value <= static_cast<std::uintptr_t>(COLOR_COUNT)) {
        color = GetSysColor(static_cast<int>(value) - 1);
        return true;
    }
    auto* b = LookUp<BrushObject>(brush, OBJ_BRUSH);
    if (b == nullptr || b->logBrush.lbStyle == BS_NULL)
        return false;
    color = b->logBrush.lbColor;
    return true;
}

DeviceContext::DeviceContext() : m_memory(true) {
    Init();
}

DeviceContext::DeviceContext(PixelBuffer* surface, CPoint surfaceOffset, const CRect& clipInSurface)
    : m_memory(false),
      m_external(surface),
      m_surfaceOffset(surfaceOffset),
      m_baseClip(clipInSurface) {
    Init();
}

// Takes one count for each starting object, which ReleaseState later gives back. Only a memory
// context starts with a bitmap; otherwise the pointer stays null, which AddSelection ignores.
void DeviceContext::Init() {
    m_state.pen = static_cast<PenObject*>(StockObject(BLACK_PEN));
    m_state.brush = static_cast<BrushObject*>(StockObject(WHITE_BRUSH));
    m_state.font = StockFont(SYSTEM_FONT);
    if (m_memory)
        m_state.bitmap = DefaultBitmap();
    AddSelection(m_state.pen);
    AddSelection(m_state.brush);
    AddSelection(m_state.font);
    AddSelection(m_state.bitmap);
}

// Giving up a count may free an object that was deleted while selected, so the pointers are
// cleared and a second call does nothing.
void DeviceContext::ReleaseState(State& s) {
    RemoveSelection(s.pen);
    RemoveSelection(s.brush);
    RemoveSelection(s.font);
    RemoveSelection(s.bitmap);
    s.pen = nullptr;
    s.brush = nullptr;
    s.font = nullptr;
    s.bitmap = nullptr;
}

// This body runs before the tempWrapper member is destroyed, so the wrapper no longer names this
// context by then. The owner's two handles are tested one by one because either may refer to
// another context.
DeviceContext::~DeviceContext() {
    if (tempWrapper) {
        tempWrapper->m_hDC = nullptr;
        tempWrapper->m_hAttribDC = nullptr;
    }
    if (owner != nullptr) {
        if (owner->m_hDC == this)
            owner->m_hDC = nullptr;
        if (owner->m_hAttribDC == this)
            owner->m_hAttribDC = nullptr;
    }
    ReleaseState(m_state);
    for (State& s : m_saved)
        ReleaseState(s);
}

// A memory context draws on whichever bitmap is selected at the moment, so the pointer must be
// fetched again after Select or Restore.
PixelBuffer* DeviceContext::Surface() const {
    if (m_memory)
        return m_state.bitmap != nullptr ? &m_state.bitmap->pixels : nullptr;
    return m_external;
}

// Starts from the buffer's bounds and only shrinks, so the result is empty or a valid range of
// rows and columns. m_baseClip applies only to external surfaces; extraClip belongs to the state
// and follows Save and Restore.
CRect DeviceContext::ClipSurface() const {
    const PixelBuffer* surface = Surface();
    if (surface == nullptr)
        return CRect();
    CRect clip = surface->Bounds();
    if (!m_memory)
        clip &= m_baseClip;
    if (m_state.hasExtraClip)
        clip &= m_state.extraClip;
    return clip;
}

// Sums in 64 bits, saturated: every input may be anywhere in the int range.
CPoint DeviceContext::ToSurface(int x, int y) const {
    const State& s = m_state;
    return CPoint(Coord(0LL + x - s.windowOrg.x + s.viewportOrg.x + m_surfaceOffset.x),
                  Coord(0LL + y - s.windowOrg.y + s.viewportOrg.y + m_surfaceOffset.y));
}

// Undoes ToSurface exactly as long as neither direction saturates at kCoordLimit.
CPoint DeviceContext::FromSurface(CPoint p) const {
    const State& s = m_state;
    return CPoint(Coord(0LL + p.x + s.windowOrg.x - s.viewportOrg.x - m_surfaceOffset.x),
                  Coord(0LL + p.y + s.windowOrg.y - s.viewportOrg.y - m_surfaceOffset.y));
}

CRect DeviceContext::ToSurface(const CRect& r) const {
    return CRect(ToSurface(r.left, r.top), ToSurface(r.right, r.bottom));
}

GdiObject* DeviceContext::Selected(UINT type) const {
    switch (type) {
        case OBJ_PEN:
            return m_state.pen;
        case OBJ_BRUSH:
            return m_state.brush;
        case OBJ_FONT:
            return m_state.font;
        case OBJ_BITMAP:
            return m_state.bitmap;
        default:
            return nullptr;
    }
}

// Refuses null, objects marked deleted, bitmaps on an external surface and other object types,
// returning null and leaving the state unchanged.
HGDIOBJ DeviceContext::Select(GdiObject* object) {
    if (object == nullptr || object->deleted)
        return nullptr;
    if (object->type == OBJ_BITMAP && !m_memory)
        return nullptr;
    const UINT type = object->type;
    if (type != OBJ_PEN && type != OBJ_BRUSH && type != OBJ_FONT && type != OBJ_BITMAP)
        return nullptr;
    GdiObject* previous = Selected(type);
    AddSelection(object);
    switch (object->type) {
        case OBJ_PEN:
            m_state.pen = static_cast<PenObject*>(object);
            break;
        case OBJ_BRUSH:
            m_state.brush = static_cast<BrushObject*>(object);
            break;
        case OBJ_FONT:
            m_state.font = static_cast<FontObject*>(object);
            break;
        default:
            m_state.bitmap = static_cast<BitmapObject*>(object);
            break;
    }
    // A previous object that was deleted while selected dies now: report no handle for it.
    const bool dying = previous != nullptr && previous->deleted && previous->selections == 1;
    // The handle is worked out before RemoveSelection, which may free previous. If a saved state
    // also holds the object, its count is above 1 and the handle is still returned.
    const HGDIOBJ result = dying ? nullptr : HandleOf(previous);
    RemoveSelection(previous);
    return result;
}

// The copy shares its object pointers with the current state, so it needs counts of its own;
// without them, replacing a deleted object in the current state would free it under the saved one.
// The result is the new depth, which Restore accepts as a level.
int DeviceContext::Save() {
    m_saved.push_back(m_state);
    State& s = m_saved.back();
    AddSelection(s.pen);
    AddSelection(s.brush);
    AddSelection(s.font);
    AddSelection(s.bitmap);
    return static_cast<int>(m_saved.size());
}

// Positive levels count from the oldest save, negative ones back from the newest. With three
// saved, -1 becomes 3 + 1 - 1 = 3, and level 1 drops the third and second before bringing back the
// first; 0, 4 and -4 fail and change nothing.
bool DeviceContext::Restore(int level) {
    const int count = static_cast<int>(m_saved.size());
    if (level < 0)
        level = count + 1 + level;
    if (level < 1 || level > count)
        return false;
    while (static_cast<int>(m_saved.size()) > level) {
        ReleaseState(m_saved.back());
        m_saved.pop_back();
    }
    ReleaseState(m_state);
    m_state = m_saved.back();  // the saved selections move over with their counts
    m_saved.pop_back();
    return true;
}

void DeviceContext::FillSurface(const CRect& r, std::uint32_t pixel) {
    PixelBuffer* surface = Surface();
    if (surface == nullptr)
        return;
    CRect area = r;
    // Without this an inverted rectangle would count as empty in the intersection and paint
    // nothing.
    area.NormalizeRect();
    area &= ClipSurface();
    if (area.IsRectEmpty())
        return;
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint32_t* row = surface->Row(y);
        std::fill(row + area.left, row + area.right, pixel);
    }
}

// Expects ordered edges: an inverted rectangle intersects to all zeros and the loops do not run.
// The mask flips the 24 colour bits and leaves the top byte, so a second call restores the pixels.
void DeviceContext::InvertSurface(const CRect& r) {
    PixelBuffer* surface = Surface();
    if (surface == nullptr)
        return;
    CRect area = r;
    area &= ClipSurface();
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint32_t* row = surface->Row(y);
        for (int x = area.left; x < area.right; ++x)
            row[x] ^= 0xFFFFFF;
    }
}

void DeviceContext::PlotSurface(int x, int y, std::uint32_t pixel) {
    PixelBuffer* surface = Surface();
    if (surface == nullptr || !ClipSurface().PtInRect(CPoint(x, y)))
        return;
    surface->Row(y)[x] = pixel;
}

namespace {

// Very long segments are cut to the part near the clip rectangle before stepping along them,
// so that a line between far-away points costs no more than one across the surface. Short
// segments are left alone: their pixels stay exactly those of the whole line.
bool ClipLongSegment(CPoint& a, CPoint& b, CRect clip, int margin) {
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    if (std::max(std::fabs(dx), std::fabs(dy)) <= 65536)
        return true;
    clip.InflateRect(margin, margin);
    double t0 = 0, t1 = 1;
    // Each pair stands for one clip edge: p is the movement toward it, q the distance of a inside
    // it, and the crossing is at t = q / p. Negative p enters and raises t0; positive p leaves and
    // lowers t1. From x = -100000 to 100000 with the inflated left edge at -3, t0 is -99997 /
    // -200000 = 0.499985 and the start moves to x = -3.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {static_cast<double>(a.x) - clip.left,
                         static_cast<double>(clip.right) - a.x, static_cast<double>(a.y) - clip.top,
                         static_cast<double>(clip.bottom) - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    // Kept in a local because the new b below is still computed from the uncut a.
    const CPoint start(static_cast<int>(std::lround(a.x + t0 * dx)),
                       static_cast<int>(std::lround(a.y + t0 * dy)));
    if (t1 < 1) {
        // The end lies outside the clip: stepping one pixel past the cut draws nothing visible.
        b = CPoint(static_cast<int>(std::lround(a.x + t1 * dx)) + (dx > 0 ? 1 : (dx < 0 ? -1 : 0)),
                   static_cast<int>(std::lround(a.y + t1 * dy)) + (dy > 0 ? 1 : (dy < 0 ? -1 : 0)));
    }
    a = start;
    return true;
}

}  // namespace

void DeviceContext::Line(CPoint from, CPoint to) {
    const PenObject* pen = m_state.pen;
    if (pen == nullptr || pen->logPen.lopnStyle == PS_NULL)
        return;
    const std::uint32_t pixel = PixelFromColorRef(pen->logPen.lopnColor);
    const int width = std::max(1, static_cast<int>(pen->logPen.lopnWidth.x));
    CPoint a = ToSurface(from.x, from.y);
    CPoint b = ToSurface(to.x, to.y);
    // The margin exceeds the reach of the pen's square, so the ends left by a cut stay out of
    // sight.
    if (!ClipLongSegment(a, b, ClipSurface(), width + 2))
        return;
    auto plot = [&](int x, int y) {
        if (width == 1) {
            PlotSurface(x, y, pixel);
        } else {
            // A wide pen stamps a square at each step: width 5 covers x - 2 to x + 2, while width
            // 4 covers x - 2 to x + 1.
            const int half = width / 2;
            FillSurface(CRect(x - half, y - half, x - half + width, y - half + width), pixel);
        }
    };
    // Bresenham over the whole segment, stopping before the end point.
    const long long dx = std::llabs(static_cast<long long>(b.x) - a.x);
    const long long dy = -std::llabs(static_cast<long long>(b.y) - a.y);
    const int sx = a.x < b.x ? 1 : -1;
    const int sy = a.y < b.y ? 1 : -1;
    if (width == 1 && (dy == 0 || dx == 0)) {
        // Axis-parallel lines are rectangles.
        if (dy == 0 && dx != 0) {
            // The rectangle must include a and leave out b in either direction: going from 10 to 5
            // it spans 6 to 11 and so fills columns 6 to 10. A line of no length fills nothing.
            FillSurface(
                sx > 0 ? CRect(a.x, a.y, b.x, a.y + 1) : CRect(b.x + 1, a.y, a.x + 1, a.y + 1),
                pixel);
        } else if (dx == 0 && dy != 0) {
            FillSurface(
                sy > 0 ? CRect(a.x, a.y, a.x + 1, b.y) : CRect(a.x, b.y + 1, a.x + 1, a.y + 1),
                pixel);
        }
        return;
    }
    const CRect clip = ClipSurface();
    long long err = dx + dy;
    int x = a.x, y = a.y;
    // One step per pixel of the longer axis. From (0, 0) to (4, 2) err starts at 2 and the plotted
    // points are (0, 0), (1, 1), (2, 1) and (3, 2).
    for (long long steps = std::max(dx, -dy); steps > 0; --steps) {
        plot(x, y);
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
        // Far outside the clip in the direction of travel nothing more can land.
        if ((sx > 0 && x >= clip.right + width && dx >= -dy) ||
            (sx < 0 && x < clip.left - width && dx >= -dy) ||
            (sy > 0 && y >= clip.bottom + width && -dy >= dx) ||
            (sy < 0 && y < clip.top - width && -dy >= dx)) {
            break;
        }
    }
}

// Copies one to one, without scaling. False means a surface is absent or the operation is unknown;
// drawing nothing because of clipping still counts as success.
bool DeviceContext::Blt(const CRect& destLogical, DeviceContext* source, CPoint sourceLogical,
                        DWORD rop) {
    PixelBuffer* dest = Surface();
    if (dest == nullptr)
        return false;
    CRect d = ToSurface(destLogical);
    const bool needsSource =
        rop == SRCCOPY || rop == SRCPAINT || rop == SRCAND || rop == SRCINVERT || rop == NOTSRCCOPY;
    const bool needsPattern = rop == PATCOPY || rop == PATINVERT;
    std::uint32_t pattern = 0;
    if (needsPattern) {
        COLORREF c = 0;
        if (!BrushColor(m_state.brush, c))
            return true;  // a null brush paints nothing
        pattern = PixelFromColorRef(c);
    }
    if (needsSource) {
        PixelBuffer* src = source != nullptr ? source->Surface() : nullptr;
        if (src == nullptr)
            return false;
        const CPoint s = source->ToSurface(sourceLogical.x, sourceLogical.y);
        // Source pixels that do not exist are not transferred.
        CRect srcArea(s, CSize(d.Width(), d.Height()));
        // The source's bounds limit the copy, its clip does not. What is lost here is taken off
        // the destination too: with s.x = -5 and ten columns going to d.left = 20, source columns
        // 0 to 5 remain and area runs from 25 to 30.
        srcArea &= src->Bounds();
        CRect area = CRect(d.left + (srcArea.left - s.x), d.top + (srcArea.top - s.y),
                           d.left + (srcArea.right - s.x), d.top + (srcArea.bottom - s.y));
        area &= ClipSurface();
        if (area.IsRectEmpty())
            return true;
        const int ox = s.x - d.left, oy = s.y - d.top;
        const int w = area.Width();
        std::vector<std::uint32_t> temp;
        // When both contexts share a buffer, the rows are copied out first, since writing one
        // could overwrite pixels that a later row still has to read.
        const bool overlap = src == dest;
        if (overlap) {
            temp.resize(static_cast<std::size_t>(w) * area.Height());
            for (int y = area.top; y < area.bottom; ++y) {
                std::memcpy(temp.data() + static_cast<std::size_t>(y - area.top) * w,
                            src->Row(y + oy) + area.left + ox, sizeof(std::uint32_t) * w);
            }
        }
        for (int y = area.top; y < area.bottom; ++y) {
            const std::uint32_t* in = overlap
                                          ? temp.data() + static_cast<std::size_t>(y - area.top) * w
                                          : src->Row(y + oy) + area.left + ox;
            std::uint32_t* out = dest->Row(y) + area.left;
            switch (rop) {
                case SRCCOPY:
                    std::memcpy(out, in, sizeof(std::uint32_t) * w);
                    break;
                case SRCPAINT:
                    for (int i = 0; i < w; ++i)
                        out[i] |= in[i];
                    break;
                case SRCAND:
                    for (int i = 0; i < w; ++i)
                        out[i] &= in[i];
                    break;
                case SRCINVERT:
                    for (int i = 0; i < w; ++i)
                        out[i] ^= in[i];
                    break;
                // NOTSRCCOPY is the one source operation left; the mask keeps the top byte zero.
                default:
                    for (int i = 0; i < w; ++i)
                        out[i] = ~in[i] & 0xFFFFFF;
                    break;
            }
        }
        return true;
    }
    switch (rop) {
        case BLACKNESS:
            FillSurface(d, 0);
            return true;
        case WHITENESS:
            FillSurface(d, 0xFFFFFF);
            return true;
        case PATCOPY:
            FillSurface(d, pattern);
            return true;
        case DSTINVERT:
            // InvertSurface and the PATINVERT loop do not sort edges as FillSurface does, so
            // mirrored rectangles are put in order first.
            d.NormalizeRect();
            InvertSurface(d);
            return true;
        case PATINVERT: {
            d.NormalizeRect();
            d &= ClipSurface();
            for (int y = d.top; y < d.bottom; ++y) {
                std::uint32_t* row = dest->Row(y);
                for (int x = d.left; x < d.right; ++x)
                    row[x] ^= pattern;
            }
            return true;
        }
        default:
            return false;
    }
}

void DeviceContext::BlendIcon(int x, int y, const PixelBuffer& argb, int cx, int cy) {
    PixelBuffer* surface = Surface();
    if (surface == nullptr || argb.Width() <= 0 || argb.Height() <= 0 || cx <= 0 || cy <= 0)
        return;
    const CPoint origin = ToSurface(x, y);
    CRect area(origin, CSize(cx, cy));
    area &= ClipSurface();
    for (int yy = area.top; yy < area.bottom; ++yy) {
        // Sampling counts from the unclipped origin, so clipping cuts the picture without shifting
        // it. The nearest lower source pixel is taken: a 32-pixel image drawn 16 wide reads column
        // 5 * 32 / 16 = 10 for column 5.
        const int sy = static_cast<int>(static_cast<long long>(yy - origin.y) * argb.Height() / cy);
        std::uint32_t* row = surface->Row(yy);
        for (int xx = area.left; xx < area.right; ++xx) {
            const int sx =
                static_cast<int>(static_cast<long long>(xx - origin.x) * argb.Width() / cx);
            const std::uint32_t p = argb.Row(sy)[sx];
            row[xx] = Blend(row[xx], p & 0xFFFFFF, p >> 24);
        }
    }
}

FontInstance& DeviceContext::Font() {
    FontObject* font = m_state.font != nullptr ? m_state.font : StockFont(SYSTEM_FONT);
    return *font->Instance();
}

bool DeviceContext::Underlined() const {
    return m_state.font != nullptr && m_state.font->logFont.lfUnderline != 0;
}
bool DeviceContext::StruckOut() const {
    return m_state.font != nullptr && m_state.font->logFont.lfStrikeOut != 0;
}

// If given, advances replaces the font's own spacing and must hold one entry per byte of text; the
// indexes in underlined are byte positions as well.
void DeviceContext::DrawRun(int x, int y, std::string_view text, const CRect& clipSurface,
                            const int* advances, const std::vector<int>* underlined) {
    PixelBuffer* surface = Surface();
    if (surface == nullptr)
        return;
    FontInstance& font = Font();
    const FontMetrics& m = font.Metrics();
    CRect clip = ClipSurface();
    clip &= clipSurface;
    const CPoint origin = ToSurface(x, y);
    long long total = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        total += advances != nullptr ? Coord(advances[i])
                                     : font.Advance(static_cast<unsigned char>(text[i]));
    }
    const int width = Coord(total);
    // The background is painted over the whole cell before the first glyph, so a glyph that
    // reaches into its neighbour's space is not erased.
    if (m_state.bkMode == OPAQUE) {
        CRect cell(origin.x, origin.y, origin.x + width, origin.y + m.height);
        cell &= clip;
        if (!cell.IsRectEmpty()) {
            const std::uint32_t bk = PixelFromColorRef(m_state.bkColor);
            for (int yy = cell.top; yy < cell.bottom; ++yy) {
                std::uint32_t* row = surface->Row(yy);
                std::fill(row + cell.left, row + cell.right, bk);
            }
        }
    }
    if (clip.IsRectEmpty())
        return;
    const std::uint32_t ink = PixelFromColorRef(m_state.textColor);
    // Glyph tops are measured up from the baseline: at origin.y 100 with ascent 13, a glyph with
    // top 9 starts at row 113 - 9 = 104.
    const int baseline = origin.y + m.ascent;
    int penX = origin.x;
    std::vector<std::pair<int, int>> marks;  // x ranges of underlined characters
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(text[i]);
        const Glyph& g = font.GlyphFor(ch);
        const int advance = advances != nullptr ? advances[i] : g.advance;
        if (underlined != nullptr && std::find(underlined->begin(), underlined->end(),
                                               static_cast<int>(i)) != underlined->end()) {
            marks.emplace_back(penX, penX + advance);
        }
        if (penX >= clip.right)
            break;
        const int gx = penX + g.left;
        const int gy = baseline - g.top;
        if (g.width > 0 && gx + g.width > clip.left && gx < clip.right && gy < clip.bottom &&
            gy + g.height > clip.top) {
            const int x0 = std::max(gx, static_cast<int>(clip.left)),
                      x1 = std::min(gx + g.width, static_cast<int>(clip.right));
            const int y0 = std::max(gy, static_cast<int>(clip.top)),
                      y1 = std::min(gy + g.height, static_cast<int>(clip.bottom));
            for (int yy = y0; yy < y1; ++yy) {
                // Shifted back by gx so that cov is indexed by surface x. With gx 10 and width 8,
                // row 2 has its base at 16 - 10 = 6, and cov[10] is byte 16, the first of that
                // row.
                const std::uint8_t* cov =
                    g.coverage.data() + static_cast<std::size_t>(yy - gy) * g.width - gx;
                std::uint32_t* row = surface->Row(yy);
                for (int xx = x0; xx < x1; ++xx) {
                    const unsigned a = cov[xx];
                    if (a != 0)
                        row[xx] = Blend(row[xx], ink, a);
                }
            }
        }
        penX += advance;
    }
    auto rule = [&](int left, int right, int top, int thickness) {
        CRect r(left, top, right, top + thickness);
        r &= clip;
        for (int yy = r.top; yy < r.bottom; ++yy) {
            std::uint32_t* row = surface->Row(yy);
            std::fill(row + r.left, row + r.right, ink);
        }
    };
    const int underlineTop = baseline + m.underlineOffset - 1;
    if (Underlined())
        rule(origin.x, origin.x + width, underlineTop, m.underlineThickness);
    for (const auto& [left, right] : marks)
        rule(left, right, underlineTop, m.underlineThickness);
    if (StruckOut())
        rule(origin.x, origin.x + width, baseline - m.strikeOffset, m.underlineThickness);
}

}  // namespace vantrell
