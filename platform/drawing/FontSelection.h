#pragma once
// Selects a font into a device context for the length of a scope and puts the previous one
// back. A null font selects nothing and leaves the context's font as it is.

#include "platform/drawing/CDC.h"
#include "platform/drawing/CFont.h"

class FontSelection {
public:
    FontSelection(CDC& dc, CFont* font) : m_dc(dc), m_old(dc.SelectObject(font)) {}
    ~FontSelection() {
        if (m_old != nullptr)
            m_dc.SelectObject(m_old);
    }
    FontSelection(const FontSelection&) = delete;
    FontSelection& operator=(const FontSelection&) = delete;

private:
    CDC& m_dc;
    CFont* m_old;
};
