#pragma once
// The small push button against the right edge of a date field, showing a downward arrow.
// A click asks the owning field to open its calendar popup; every click opens a fresh one.
// The field creates, places and deletes the button; the button is a child of the field's
// parent (the dialog), not of the field.

#include "platform/controls/CButton.h"
#include "platform/drawing/CBitmap.h"

class CNaturalEdit;

class CDropButton : public CButton {
public:
    CDropButton();
    ~CDropButton() override;

    // The arrow picture among the program's bitmaps, and the button's control id.
    static constexpr UINT kArrowBitmapId = 129;
    static constexpr UINT kButtonId = 9191;
    // Registers the field's own arrow (7 x 4 pixels) under kArrowBitmapId unless a picture is
    // registered there already, so that a program may draw its own; a program that registers
    // one later replaces it. The button does this itself when it is made.
    static void RegisterArrowBitmap();

    // ---- Data, in declaration order -------------------------------------------------------
    CNaturalEdit* m_pOwner = nullptr;  // set by the field before the window exists
    CBitmap m_bitmap;                  // the arrow; the button window only borrows it

protected:
    // Loads the arrow and makes it the button's picture.
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    // BN_CLICKED, handed back by the parent: the owner opens its popup.
    BOOL OnCommandReflect(UINT nNotifyCode, LRESULT* pResult) override;
};
