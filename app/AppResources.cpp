/*
 * Builds the dialog layouts and the icon images in code and files them in the platform's
 * registries under the ids of Resource.h. Both templates use Item to fill their control records,
 * while the icons go from pixel art through IconPixels, which adds the alpha that the art lacks.
 * RegisterAppResources ties these together and has to run before a dialog or a window asks for one
 * of the resources by id.
 */
#include "app/AppResources.h"

#include "app/AppImages.h"
#include "app/Resource.h"
#include "app/UsageTexts.h"
#include "app/VersionInfo.h"
#include "platform/controls/ControlStyles.h"
#include "platform/controls/DialogResources.h"
#include "platform/drawing/Resources.h"
#include "platform/text/StringTable.h"
#include "platform/windows/WinStyles.h"

namespace vantrell {

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// ES_AUTOHSCROLL lets a phrase run on past the right edge of the field while it is typed.
constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kLabel = kChild | WS_GROUP | SS_LEFT;

DialogItemTemplate Item(const char* windowClass, int id, int x, int y, int cx, int cy, DWORD style,
                        const CString& text) {
    DialogItemTemplate item;
    item.windowClass = windowClass;
    item.text = text;
    item.id = id;
    item.style = style;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    return item;
}

// Makes the drawn pixels opaque by setting the top byte, so dark red 0x800000 becomes 0xFF800000.
// The others keep alpha 0 from the renderer's default fill. The mask is needed to tell them apart,
// because drawn black is 0x000000 too.
PixelBuffer IconPixels(const PixelArt& art) {
    PixelBuffer pixels = RenderPixelArt(art);
    PixelBuffer mask = PixelArtMask(art);
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x)
            if (mask.At(x, y) != 0)
                pixels.Set(x, y, pixels.At(x, y) | 0xFF000000u);
    return pixels;
}

}  // namespace

// Positions and sizes are dialog units, which scale with the font, not pixels. The order of the
// items is also the tab order: date, time, OK, Cancel. The labels share the id -1 because nothing
// here looks them up.
DialogTemplate MainDialogTemplate() {
    DialogTemplate t;
    t.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    t.exStyle = WS_EX_APPWINDOW;
    t.extended = true;
    t.x = 0;
    t.y = 0;
    t.cx = 268;
    t.cy = 143;
    t.caption = "Vantrell: Demonstration";
    t.fontName = "MS Sans Serif";
    t.pointSize = 8;
    t.weight = 0;
    t.italic = false;
    t.charset = 1;
    t.items = {
        Item("Edit", static_cast<int>(IDC_DATE), 36, 22, 80, 12, kEdit, ""),
        Item("Edit", static_cast<int>(IDC_TIME), 36, 39, 80, 12, kEdit, ""),
        Item("Button", IDOK, 211, 7, 50, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, "OK"),
        Item("Button", IDCANCEL, 211, 23, 50, 14, kChild | WS_TABSTOP | BS_PUSHBUTTON, "Cancel"),
        Item("Static", -1, 7, 7, 183, 8, kLabel,
             "Enter a date in the field below and tab out or click out."),
        Item("Static", -1, 7, 22, 18, 8, kLabel, "Date:"),
        Item("Static", -1, 7, 39, 18, 8, kLabel, "Time:"),
        Item("Static", -1, 7, 60, 254, 8, kLabel, "DATE USAGE:"),
        Item("Static", -1, 7, 73, 254, 27, kLabel, kDateUsageExamples),
        Item("Static", -1, 7, 111, 254, 8, kLabel, "TIME USAGE:"),
        Item("Static", -1, 7, 124, 254, 12, kLabel, kTimeUsageExamples),
    };
    return t;
}

DialogTemplate AboutDialogTemplate() {
    DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    t.extended = false;
    t.x = 0;
    t.y = 0;
    t.cx = 235;
    t.cy = 55;
    t.caption = "About Vantrell";
    t.fontName = "MS Sans Serif";
    t.pointSize = 8;
    DialogItemTemplate icon = Item("Static", -1, 11, 17, 20, 20, kChild | SS_ICON, "");
    // A static with SS_ICON shows a picture, so its text stays empty and this id names the
    // registered icon to draw.
    icon.imageId = IDI_MAIN;
    t.items = {
        icon,
        Item("Static", -1, 40, 10, 119, 8, kChild | WS_GROUP | SS_LEFT | SS_NOPREFIX,
             "Vantrell Version 1.0"),
        Item("Static", -1, 40, 25, 119, 8, kLabel, CString(kLegalNotice)),
        Item("Button", IDOK, 178, 7, 50, 14, kChild | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON,
             "OK"),
    };
    return t;
}

// The images are filled in by position, so the large one has to come first.
IconImages AppIconImages() {
    return IconImages{IconPixels(AppIconLarge()), IconPixels(AppIconSmall())};
}

void RegisterAppResources() {
    DialogResources::Register(IDD_MAIN, MainDialogTemplate());
    DialogResources::Register(IDD_ABOUTBOX, AboutDialogTemplate());
    StringTable::Register(IDS_ABOUTBOX, "&About Vantrell...");
    Resources::RegisterIcon(IDI_MAIN, AppIconImages());
    // The arrow has no transparent pixels, so it is registered as plain colours without the alpha
    // step the icon needs.
    Resources::RegisterBitmap(IDB_DROPARROW, RenderPixelArt(DropArrowBitmap()));
}

}  // namespace vantrell
