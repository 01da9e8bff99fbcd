/*
 * Keeps wrappers and drawing objects pointing at each other: a wrapper holds the handle, and the
 * object records its owning wrapper. Attach and Detach change both sides together, and either
 * side's destructor clears the link so that neither is left with a stale pointer. Handles without
 * an owner get a cached wrapper on demand from FromHandle.
 */
#include "platform/drawing/CGdiObject.h"

#include <cstring>

#include "platform/drawing/CBitmap.h"
#include "platform/drawing/CBrush.h"
#include "platform/drawing/CFont.h"
#include "platform/drawing/CPen.h"
#include "platform/drawing/DrawingObjects.h"
#include "platform/drawing/Gdi.h"

CGdiObject::~CGdiObject() {
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    vantrell::GdiObject* object = vantrell::LookUpObject(hObject);
    // Checked before anything is released, so a failed creation leaves the wrapper's current
    // object in place.
    if (object == nullptr)
        return FALSE;
    if (m_hObject != nullptr)
        DeleteObject();
    // Ownership moves: the previous owner loses the handle, so two wrappers never both delete it.
    if (object->owner != nullptr && object->owner != this)
        object->owner->m_hObject = nullptr;
    object->owner = this;
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ h = m_hObject;
    // The owner test matters for handles held without ownership, such as stock objects, whose
    // owner field must stay untouched.
    if (vantrell::GdiObject* object = vantrell::LookUpObject(h);
        object != nullptr && object->owner == this) {
        object->owner = nullptr;
    }
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject() {
    if (m_hObject == nullptr)
        return FALSE;
    // Detaching first clears both links before the object can be destroyed.
    return ::DeleteObject(Detach());
}

BOOL CGdiObject::CreateStockObject(int index) {
    HGDIOBJ h = ::GetStockObject(index);
    if (h == nullptr)
        return FALSE;
    DeleteObject();
    m_hObject = h;  // stock objects have no owner: nothing is deleted with the wrapper
    return TRUE;
}

int CGdiObject::GetObject(int count, void* buffer) const {
    return ::GetObject(m_hObject, count, buffer);
}

UINT CGdiObject::GetObjectType() const {
    return ::GetObjectType(m_hObject);
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject) {
    vantrell::GdiObject* object = vantrell::LookUpObject(hObject);
    if (object == nullptr)
        return nullptr;
    if (object->owner != nullptr)
        return object->owner;
    // Created once per object and reused, so repeated calls return the same pointer while the
    // object has no owner. The concrete class matters because the derived FromHandle methods use
    // dynamic_cast.
    if (!object->tempWrapper) {
        std::unique_ptr<CGdiObject> wrapper;
        switch (object->type) {
            case OBJ_PEN:
                wrapper = std::make_unique<CPen>();
                break;
            case OBJ_BRUSH:
                wrapper = std::make_unique<CBrush>();
                break;
            case OBJ_FONT:
                wrapper = std::make_unique<CFont>();
                break;
            case OBJ_BITMAP:
                wrapper = std::make_unique<CBitmap>();
                break;
            default:
                wrapper = std::make_unique<CGdiObject>();
                break;
        }
        wrapper->m_hObject = hObject;
        object->tempWrapper = std::move(wrapper);
    }
    return object->tempWrapper.get();
}

namespace vantrell {
GdiObject::~GdiObject() {
    // Wrappers must not delete the object a second time, nor keep its address.
    if (tempWrapper)
        tempWrapper->m_hObject = nullptr;
    if (owner != nullptr)
        owner->m_hObject = nullptr;
}
}  // namespace vantrell
