/*
 * Keeps the table that owns pens, brushes, fonts and bitmaps, and decides when they die. Register
 * enters an object under the handle HandleOf gives it, and LookUpObject finds it again. Device
 * contexts raise and lower an object's selection count, and an object marked deleted stays in the
 * table while that count is above zero. Stock objects live in the same table but carry a flag that
 * makes FreeIfDue leave them alone.
 */
#include "platform/drawing/DrawingObjects.h"

#include <cstring>
#include <unordered_map>

#include "platform/drawing/CGdiObject.h"

namespace vantrell {
namespace {

std::unordered_map<const void*, std::unique_ptr<GdiObject>>& Table() {
    static auto* table = new std::unordered_map<const void*, std::unique_ptr<GdiObject>>();
    return *table;
}

// Erasing the entry destroys the object, so o must not be used after this call.
void FreeIfDue(GdiObject* o) {
    if (o->deleted && o->selections == 0 && !o->stock)
        Table().erase(HandleOf(o));
}

template <class T>
T* MakeStock(std::unique_ptr<T> object) {
    object->stock = true;
    T* raw = object.get();
    Register(std::move(object));
    return raw;
}

// Heights follow the LOGFONT sign rule: 16 asks for a cell height, -11 for a character height.
std::unique_ptr<FontObject> MakeFont(LONG height, LONG weight, const char* face, BYTE pitch) {
    auto f = std::make_unique<FontObject>();
    f->logFont.lfHeight = height;
    f->logFont.lfWeight = weight;
    f->logFont.lfCharSet = ANSI_CHARSET;
    f->logFont.lfPitchAndFamily = pitch;
    std::strncpy(f->logFont.lfFaceName, face, LF_FACESIZE - 1);
    return f;
}

}  // namespace

// Register and FreeIfDue both take their table key from here, so an object's type must not change
// while it is registered, or the erase could miss its entry.
HGDIOBJ HandleOf(GdiObject* o) {
    if (o == nullptr)
        return nullptr;
    // Handles are the address of the most derived object, which every typed handle shares.
    switch (o->type) {
        case OBJ_PEN:
            return static_cast<PenObject*>(o);
        case OBJ_BRUSH:
            return static_cast<BrushObject*>(o);
        case OBJ_FONT:
            return static_cast<FontObject*>(o);
        case OBJ_BITMAP:
            return static_cast<BitmapObject*>(o);
        default:
            return o;
    }
}

// The handle serves only as a key and is not dereferenced, so an unknown one gives null.
GdiObject* LookUpObject(HGDIOBJ handle) {
    if (handle == nullptr)
        return nullptr;
    auto& table = Table();
    auto it = table.find(handle);
    return it == table.end() ? nullptr : it->second.get();
}

HGDIOBJ Register(std::unique_ptr<GdiObject> object) {
    GdiObject* raw = object.get();
    HGDIOBJ handle = HandleOf(raw);
    Table().emplace(handle, std::move(object));
    return handle;
}

void AddSelection(GdiObject* object) {
    if (object != nullptr)
        ++object->selections;
}

// Destroys the object if this was the last selection of one marked deleted. A count already at
// zero stays there.
void RemoveSelection(GdiObject* object) {
    if (object == nullptr)
        return;
    if (object->selections > 0)
        --object->selections;
    FreeIfDue(object);
}

// Objects are made on first request and cached by index, so later calls return the same pointer.
// Constants that share a case, such as SYSTEM_FONT and DEVICE_DEFAULT_FONT, still get an object
// each. An index outside the array or without a case gives null.
GdiObject* StockObject(int index) {
    static GdiObject* stock[DEFAULT_GUI_FONT + 1] = {};
    if (index < 0 || index > DEFAULT_GUI_FONT)
        return nullptr;
    if (stock[index] != nullptr)
        return stock[index];
    auto brush = [](UINT style, COLORREF color) {
        auto b = std::make_unique<BrushObject>();
        b->logBrush.lbStyle = style;
        b->logBrush.lbColor = color;
        return MakeStock(std::move(b));
    };
    auto pen = [](UINT style, COLORREF color) {
        auto p = std::make_unique<PenObject>();
        p->logPen.lopnStyle = style;
        p->logPen.lopnWidth.x = 1;
        p->logPen.lopnColor = color;
        return MakeStock(std::move(p));
    };
    GdiObject* made = nullptr;
    switch (index) {
        case WHITE_BRUSH:
            made = brush(BS_SOLID, RGB(255, 255, 255));
            break;
        case LTGRAY_BRUSH:
            made = brush(BS_SOLID, RGB(192, 192, 192));
            break;
        case GRAY_BRUSH:
            made = brush(BS_SOLID, RGB(128, 128, 128));
            break;
        case DKGRAY_BRUSH:
            made = brush(BS_SOLID, RGB(64, 64, 64));
            break;
        case BLACK_BRUSH:
            made = brush(BS_SOLID, RGB(0, 0, 0));
            break;
        case NULL_BRUSH:
            made = brush(BS_NULL, 0);
            break;
        case WHITE_PEN:
            made = pen(PS_SOLID, RGB(255, 255, 255));
            break;
        case BLACK_PEN:
            made = pen(PS_SOLID, RGB(0, 0, 0));
            break;
        case NULL_PEN:
            made = pen(PS_NULL, 0);
            break;
        case OEM_FIXED_FONT:
        case ANSI_FIXED_FONT:
        case SYSTEM_FIXED_FONT:
            made = MakeStock(MakeFont(16, FW_NORMAL, "Courier", FIXED_PITCH | FF_MODERN));
            break;
        case ANSI_VAR_FONT:
        case DEFAULT_GUI_FONT:
            made = MakeStock(MakeFont(-11, FW_NORMAL, "MS Sans Serif", VARIABLE_PITCH | FF_SWISS));
            break;
        case SYSTEM_FONT:
        case DEVICE_DEFAULT_FONT:
            made = MakeStock(MakeFont(16, FW_BOLD, "System", VARIABLE_PITCH | FF_SWISS));
            break;
        default:
            return nullptr;
    }
    stock[index] = made;
    return made;
}

// Gives null for a stock index that is not a font.
FontObject* StockFont(int index) {
    GdiObject* o = StockObject(index);
    return (o != nullptr && o->type == OBJ_FONT) ? static_cast<FontObject*>(o) : nullptr;
}

// One white pixel shared by the memory contexts, which start with it selected. Being a stock
// object, it stays alive when its selection count drops to zero.
BitmapObject* DefaultBitmap() {
    static BitmapObject* bitmap = [] {
        auto b = std::make_unique<BitmapObject>();
        b->pixels = PixelBuffer(1, 1, 0xFFFFFF);
        return MakeStock(std::move(b));
    }();
    return bitmap;
}

}  // namespace vantrell
