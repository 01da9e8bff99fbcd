#pragma once
// The owner of one drawing object handle. Deleting the owner deletes the object; an object
// that is still selected into a device context stays alive until it is deselected, so a
// careless order of release never leaves a context drawing with freed memory.

#include "platform/drawing/GdiTypes.h"

class CGdiObject {
public:
    HGDIOBJ m_hObject = nullptr;

    CGdiObject() = default;
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    operator HGDIOBJ() const { return m_hObject; }  // NOLINT: implicit like the original

    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    BOOL CreateStockObject(int index);
    // Copies the object's description (LOGPEN, LOGBRUSH, LOGFONT or BITMAP) into buffer; returns
    // the bytes copied, or the size needed when buffer is null; 0 for an invalid handle.
    int GetObject(int count, void* buffer) const;
    UINT GetObjectType() const;

    // The object that owns the handle, or a wrapper that lives as long as the handle does.
    static CGdiObject* FromHandle(HGDIOBJ hObject);
};
