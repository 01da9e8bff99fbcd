#pragma once
// What the drawing handles point to. Internal to the drawing services: other layers use the
// handles and the C-classes only.
//
// Lifetime: an object dies when it has been deleted and no device context holds it selected.
// Every handle passed in is checked against the table of live objects, so a stale or foreign
// handle is refused instead of being dereferenced.

#include <memory>

#include "platform/drawing/FontEngine.h"
#include "platform/drawing/GdiTypes.h"
#include "platform/drawing/PixelBuffer.h"

#include "platform/drawing/CGdiObject.h"

namespace vantrell {

struct GdiObject {
    explicit GdiObject(UINT objectType) : type(objectType) {}
    virtual ~GdiObject();
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    const UINT type;
    bool stock = false;                       // never deleted
    bool deleted = false;                     // DeleteObject was called while selected somewhere
    int selections = 0;                       // device contexts holding it selected
    CGdiObject* owner = nullptr;              // the permanent wrapper, if attached to one
    std::unique_ptr<CGdiObject> tempWrapper;  // made by FromHandle for unowned handles
};

struct PenObject : GdiObject {
    PenObject() : GdiObject(OBJ_PEN) {}
    LOGPEN logPen;
};

struct BrushObject : GdiObject {
    BrushObject() : GdiObject(OBJ_BRUSH) {}
    LOGBRUSH logBrush;
};

struct FontObject : GdiObject {
    FontObject() : GdiObject(OBJ_FONT) {}
    LOGFONT logFont;
    // Resolved on first use and again after the font engine was cleared.
    FontInstance* Instance() {
        if (instance == nullptr || generation != FontEngine::Generation()) {
            instance = FontEngine::InstanceFor(logFont);
            generation = FontEngine::Generation();
        }
        return instance;
    }

private:
    FontInstance* instance = nullptr;
    unsigned generation = 0;
};

struct BitmapObject : GdiObject {
    BitmapObject() : GdiObject(OBJ_BITMAP) {}
    PixelBuffer pixels;
};

// The live object behind a handle, or null for anything else.
GdiObject* LookUpObject(HGDIOBJ handle);
// The handle of an object (null for none): the inverse of LookUpObject.
HGDIOBJ HandleOf(GdiObject* object);
template <class T>
T* LookUp(HGDIOBJ handle, UINT type) {
    GdiObject* o = LookUpObject(handle);
    return (o != nullptr && o->type == type) ? static_cast<T*>(o) : nullptr;
}
// Registers a new object; the table owns it until it is deleted and deselected.
HGDIOBJ Register(std::unique_ptr<GdiObject> object);
// Marks a handle selected into / released from a context (freeing it when due).
void AddSelection(GdiObject* object);
void RemoveSelection(GdiObject* object);

// The system font that new contexts start with, and the 1x1 bitmap of new memory contexts.
FontObject* StockFont(int index);
GdiObject* StockObject(int index);
BitmapObject* DefaultBitmap();

}  // namespace vantrell
