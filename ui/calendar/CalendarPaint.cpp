// Painting of the calendar: frame, month blocks (title bar with arrows, weekday row, day grid)
// and the button row, all through the off-screen surface. Every paint also stores the hit
// rectangles that mouse handling reads, so that they describe exactly what was drawn.

#include "platform/drawing/CPen.h"
#include "platform/drawing/FontSelection.h"
#include "platform/drawing/SysColors.h"
#include "platform/windows/CPaintDC.h"
#include "ui/calendar/CalendarCtrl.h"
#include "ui/calendar/OffscreenDC.h"

namespace {

constexpr COLORREF kTodayFrame = RGB(132, 0, 0);
// DrawText honours DT_VCENTER only for single-line text, so DT_SINGLELINE has to stay in both sets
// of flags.
constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kRightAligned = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;

// The four system colours a paint reads anew each time.
struct PaintColours {
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    COLORREF text = GetSysColor(COLOR_BTNTEXT);
    COLORREF window = GetSysColor(COLOR_WINDOW);
};

// Font and text colours for one group of texts; the previous font comes back at the end.
class TextScope {
public:
    // The font is selected as the member is built, before the body sets the colours. Only the font
    // is undone at the end of the scope: background colour, text colour and transparent mode stay
    // set on dc for whatever draws next.
    TextScope(CDC* dc, const CCalendarFont& font, COLORREF face) : m_font(*dc, font.m_pFont) {
        dc->SetBkColor(face);
        dc->SetTextColor(font.m_crColor);
        dc->SetBkMode(TRANSPARENT);
    }

private:
    FontSelection m_font;
};

// A horizontal 1-pixel line in colour from x0 up to (not including) x1.
void DrawRule(CDC* dc, int x0, int x1, int y, COLORREF colour) {
    CPen pen(PS_SOLID, 1, colour);
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(x0, y);
    dc->LineTo(x1, y);
    // The old pen goes back before the local pen is destroyed, because GDI does not delete a pen
    // that is still selected into a device context.
    if (old != nullptr)
        dc->SelectObject(old);
}

// Fills a triangle with a fan of lines, one from the tip to each pixel row of the base: a base
// from 4 to 8 takes five lines. LineTo leaves out its end pixel, so column baseX itself stays
// unpainted. The lines use whatever pen dc holds at the time.
void DrawArrow(CDC* dc, const vantrell::ArrowShape& arrow) {
    for (int y = arrow.baseTop; y <= arrow.baseBottom; ++y) {
        dc->MoveTo(arrow.tip);
        dc->LineTo(arrow.baseX, y);
    }
}

bool SameDay(const COleDateTime& a, int year, int month, int day) {
    return a.GetDay() == day && a.GetMonth() == month && a.GetYear() == year;
}

}  // namespace

void CCalendarCtrl::OnPaint() {
    CPaintDC paint(this);
    // Locals are destroyed in reverse order, so the off-screen surface ends while the paint DC it
    // was built on still exists. Swapping the two declarations is not possible for the same
    // reason.
    COffscreenDC dc(&paint);
    PaintCalendar(&dc);
}

// PaintCalendar fills the whole client area itself, so a separate erase would only show as flicker
// before the new picture arrives.
BOOL CCalendarCtrl::OnEraseBkgnd(CDC*) {
    return FALSE;
}

void CCalendarCtrl::PaintCalendar(CDC* dc) {
    // Fonts and sizes are rebuilt only while their flags are down. This has to happen before the
    // loop below, which places the blocks by m_nBlockWidth and m_nBlockHeight.
    if (!m_bFontsValid)
        CreateFonts();
    if (!m_bMetricsValid)
        ComputeMonthSize();
    const PaintColours c;

    CRect client;
    GetClientRect(&client);
    const int w = client.Width();
    const int h = client.Height();
    dc->FillSolidRect(0, 0, w, h, m_crBack);
    if (m_bBorder) {
        // Four nested one-pixel frames, each moved in by 1 and therefore 2 smaller in both
        // directions: a width of 200 gives 200, 198, 196 and 194. The outer two look raised, the
        // third is a flat ring in the face colour, and the innermost, with its colours swapped,
        // looks sunken.
        dc->Draw3dRect(0, 0, w, h, c.face, c.text);
        dc->Draw3dRect(1, 1, w - 2, h - 2, c.window, c.shadow);
        dc->Draw3dRect(2, 2, w - 4, h - 4, c.face, c.face);
        dc->Draw3dRect(3, 3, w - 6, h - 6, c.shadow, c.window);
    }

    const int border = BorderInset();
    int y = border;
    // The month runs on across the columns and then down the rows. With 2 rows of 3 starting at
    // November 2023, the first row shows November, December and January 2024, and the second
    // starts at February. Plus has no upper bound, so blocks after December 9999 receive a month
    // that is not displayable and stay without title and days.
    vantrell::MonthYear month = FirstMonth();
    for (int r = 1; r <= m_nRows; ++r) {
        int x = border;
        for (int k = 1; k <= m_nCols; ++k) {
            // Each part returns the height it used, and the next one starts below it: the weekday
            // row at y + hh, the grid at y + hh + wr.
            const int hh = DrawMonthHeader(dc, y, x, r, k, month.month, month.year);
            const int wr = DrawWeekdayRow(dc, y + hh, x, r, k);
            DrawDayGrid(dc, y + hh + wr, x, r, k, month.month, month.year);
            x += m_nBlockWidth;
            month = month.Plus(1);
        }
        y += m_nBlockHeight;
    }
    // After the loop y is the lower edge of the last row of blocks, which is where the buttons
    // begin.
    DrawButtons(dc, y);
}

int CCalendarCtrl::DrawMonthHeader(CDC* dc, int y0, int x0, int row, int col, int month, int year) {
    if (!m_bFontsValid)
        CreateFonts();
    const PaintColours c;
    const vantrell::CalendarLayout layout(Metrics());
    const CRect bar = layout.TitleBar(x0, y0);
    dc->FillSolidRect(bar.left, bar.top, bar.Width(), bar.Height(), c.face);
    dc->Draw3dRect(bar.left, bar.top, bar.Width(), bar.Height(), c.window, c.shadow);

    // A block past the last displayable month keeps its bar but names no month.
    if (vantrell::MonthYear{month, year}.IsDisplayable()) {
        CString title;
        title.Format("%s %d", static_cast<LPCTSTR>(GetMonthName(month)), year);
        // The scope closes with this if block, so the header font is already deselected when the
        // arrows are drawn.
        const TextScope text(dc, m_fontHeader, c.face);
        CRect rc = layout.TitleText(x0, y0);
        dc->DrawText(title, &rc, kCentred);
    }
    SetBlockHeader(row, col, layout.TitleHit(x0, y0));

    if (row == 1 && col == 1) {
        const vantrell::ArrowShape prev = layout.PrevArrow(x0, y0);
        DrawArrow(dc, prev);
        m_rcPrev = prev.hit;
    }
    // On a page with a single column this holds for the same block as the test above, and one
    // title bar carries both arrows. Only blocks of the first row get any.
    if (row == 1 && col == m_nCols) {
        const vantrell::ArrowShape next = layout.NextArrow(x0, y0);
        DrawArrow(dc, next);
        m_rcNext = next.hit;
    }
    return m_nHeaderHeight;
}

int CCalendarCtrl::DrawWeekdayRow(CDC* dc, int y1, int x0, int, int) {
    if (!m_bFontsValid)
        CreateFonts();
    static constexpr char kInitials[] = "SMTWTFS";
    const PaintColours c;
    const vantrell::CalendarLayout layout(Metrics());
    {
        const TextScope text(dc, m_fontWeekday, c.face);
        for (int i = 0; i < 7; ++i) {
            CRect rc = layout.WeekdayText(x0, y1, i);
            // The initials are one array, not seven strings, so each call passes the address of
            // its letter and a length of 1. Without the explicit length the text would run on to
            // the end of the array.
            dc->DrawText(&kInitials[i], 1, &rc, kRightAligned);
        }
    }
    const vantrell::ColumnBand band = layout.Band(x0);
    DrawRule(dc, band.left, band.right, layout.RuleY(y1), c.shadow);
    return layout.WeekdayRowHeight();
}

int CCalendarCtrl::DrawDayGrid(CDC* dc, int y2, int x0, int row, int col, int month, int year) {
    if (!m_bFontsValid)
        CreateFonts();
    const PaintColours c;
    const vantrell::CalendarLayout layout(Metrics());
    // For a month that is not displayable the grid reports no position as drawn. The loop then
    // does nothing, but the block's grid rectangle is still stored and the height returned as
    // usual.
    const vantrell::DayGrid grid(vantrell::MonthYear{month, year});
    const bool firstBlock = row == 1 && col == 1;
    const bool lastBlock = row == m_nRows && col == m_nCols;
    // Read once per block: the today frame follows the clock at every paint.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    const int todayYear = now.GetYear(), todayMonth = now.GetMonth(), todayDay = now.GetDay();

    {
        const TextScope text(dc, m_fontDay, c.face);
        char number[3] = {};
        for (int i = 0; i < vantrell::DayGrid::kPositions; ++i) {
            // A skipped position also skips SetCell below, so this paint stores no hit rectangle
            // for a day that is not visible.
            if (!grid.IsDrawn(i, firstBlock, lastBlock))
                continue;
            const COleDateTime cur = grid.DateAt(i);
            const CPoint at = layout.CellOrigin(x0, y2, i);
            const int day = cur.GetDay();
            const int digits = day < 10 ? 1 : 2;
            // The digits are built by hand, and the count decides how many are drawn. Day 24 gives
            // '2' and '4' with a count of 2; day 7 gives '7' twice, but with a count of 1 only the
            // first is drawn.
            number[0] = static_cast<char>(day < 10 ? '0' + day : '0' + day / 10);
            number[1] = static_cast<char>('0' + day % 10);

            COLORREF colour = grid.InMonth(i) ? m_fontDay.m_crColor : m_crOtherMonth;
            // Selection comes after the choice between month and neighbouring-month colour and
            // overrides it: the number takes the calendar's background colour on a box in the face
            // colour. The box has to be filled before the text, or it would cover the number.
            if (IsSelected(cur)) {
                const CRect box = layout.SelectionBox(at);
                dc->FillSolidRect(box.left, box.top, box.Width(), box.Height(), c.face);
                colour = m_crBack;
            }
            dc->SetBkColor(c.face);
            dc->SetTextColor(colour);
            // Each cell selects its own font, so a bold day does not affect the next one. None of
            // these selections is undone here, since the surrounding TextScope puts back the font
            // from before the loop.
            dc->SelectObject(IsBoldDay(cur) ? m_fontBoldDay.m_pFont : m_fontDay.m_pFont);
            CRect rc = layout.DayText(at);
            dc->DrawText(number, digits, &rc, kRightAligned);

            // Drawn last, so that the frame lies over the selection box when today is also the
            // selected day.
            if (m_bTodayMark && SameDay(cur, todayYear, todayMonth, todayDay)) {
                const CRect frame = layout.TodayFrame(at);
                dc->Draw3dRect(frame.left, frame.top, frame.Width(), frame.Height(), kTodayFrame,
                               kTodayFrame);
            }
            SetCell(row, col, i, cur, layout.CellHit(at));
        }
    }
    if (m_nRows == 7) {
        const vantrell::ColumnBand band = layout.Band(x0);
        DrawRule(dc, band.left, band.right, layout.SeparatorY(y2), c.shadow);
    }
    SetBlockGrid(row, col, layout.Grid(x0, y2));
    return layout.GridHeight();
}

int CCalendarCtrl::DrawButtons(CDC* dc, int yb) {
    if (!m_bFontsValid)
        CreateFonts();
    const PaintColours c;
    const TextScope text(dc, m_fontWeekday, c.face);
    // Measured after the scope has selected the font that also draws the labels. This one extent
    // is handed to the placement for both buttons, "None" included.
    const CSize extent = dc->GetTextExtent("Today", 5);
    CRect client;
    GetClientRect(&client);
    const vantrell::ButtonPlacement place = vantrell::CalendarLayout::PlaceButtons(
        client.Width(), yb, extent, m_bTodayButton != FALSE, m_bNoneButton != FALSE);

    const auto drawButton = [&](const CRect& rc, LPCTSTR label, bool pressed) {
        const int x = rc.left, bw = rc.Width(), bh = rc.Height();
        dc->FillSolidRect(x, yb, bw, bh, c.face);
        CRect textRect = rc;
        // A pressed button swaps light and dark edges. Its text rectangle loses 2 pixels at the
        // left and top only, which moves the centred label 1 pixel right and down.
        if (pressed) {
            dc->Draw3dRect(x, yb, bw, bh, c.text, c.face);
            dc->Draw3dRect(x + 1, yb + 1, bw - 2, bh - 2, c.shadow, c.window);
            textRect.left += 2;
            textRect.top += 2;
        } else {
            dc->Draw3dRect(x, yb, bw, bh, c.face, c.text);
            dc->Draw3dRect(x + 1, yb + 1, bw - 2, bh - 2, c.window, c.shadow);
        }
        dc->DrawText(label, -1, &textRect, kCentred);
    };
    // A button looks pressed only while its tracking flag and its pressed flag are both set;
    // either one alone draws it raised.
    if (m_bTodayButton)
        drawButton(place.today, "Today", m_bTodayTracking && m_bTodayPressed);
    if (m_bNoneButton)
        drawButton(place.none, "None", m_bNoneTracking && m_bNonePressed);
    m_rcToday = place.today;
    m_rcNone = place.none;
    return 0;
}

// ---- System changes ---------------------------------------------------------------------------

namespace {
constexpr UINT kWmDevModeChange = 0x001B;
constexpr UINT kWmTimeChange = 0x001E;
constexpr UINT kWmPaletteChanged = 0x0311;
}  // namespace

void CCalendarCtrl::Repaint() {
    if (GetSafeHwnd() == nullptr)
        return;
    // With neither rectangle nor region the whole window is invalidated, and RDW_UPDATENOW has it
    // painted before the call returns, not at the next idle moment.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CCalendarCtrl::OnDevModeChange(LPTSTR) {
    // Default processing of the message comes first, and the repaint then shows the state it
    // leaves behind.
    Default();
    Repaint();
}

void CCalendarCtrl::OnFontChange() {
    CWnd::OnFontChange();
    Repaint();
}

void CCalendarCtrl::OnTimeChange() {
    Default();
    Repaint();
}

void CCalendarCtrl::OnPaletteChanged(CWnd*) {
    Default();
    Repaint();
}

void CCalendarCtrl::OnSettingChange(UINT uFlags, LPCTSTR lpszSection) {
    CWnd::OnSettingChange(uFlags, lpszSection);
    Repaint();
}

void CCalendarCtrl::OnSysColorChange() {
    CWnd::OnSysColorChange();
    Repaint();
}

// Three system messages are picked out by number here and answered with 0; the rest take the
// normal route through CWnd. TRUE tells the caller that the message is dealt with, and pResult may
// be null.
BOOL CCalendarCtrl::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    switch (message) {
        case kWmDevModeChange:
            OnDevModeChange(reinterpret_cast<LPTSTR>(lParam));
            break;
        case kWmTimeChange:
            OnTimeChange();
            break;
        case kWmPaletteChanged:
            OnPaletteChanged(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
            break;
        default:
            return CWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
    if (pResult != nullptr)
        *pResult = 0;
    return TRUE;
}
