// A small program on the X11 back end alone, for the end-to-end harness: two text fields, a
// drop-down popup that closes on a press outside it (watched the way the calendar popup
// watches, through the pointer state), a drag captured with a pointer grab, and the clipboard.
// With VANTRELL_TRACE=text it writes each change of a field's text to standard error as
//     text id=<n> "<text>"
// and its other doings as "sample: ..." lines.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/display/x11/OpenX11Display.h"

namespace {

using vantrell::CursorShape;
using vantrell::DisplayBackend;
using vantrell::InputEvent;
using vantrell::NativeHandle;
using vantrell::NativeWindowSpec;
using vantrell::PixelBuffer;

// In screen coordinates, while the fields and the drop button below count from this window's top
// left corner. Press subtracts this origin and OpenPopup adds it, so both rely on the window
// staying where it was created.
const CRect kWindowRect(100, 100, 420, 260);
const CRect kFields[2] = {CRect(20, 20, 260, 44), CRect(20, 60, 260, 84)};
const CRect kDropButton(262, 20, 284, 44);

// Holds the whole program state: two strings, the index of the focused one, and at most one popup.
// Run pumps events into Handle, which passes them to Key, Press or Paint; those change the state
// and repaint from it. A zero m_popup means that no popup exists, and that test steers the
// waiting, the painting and the meaning of a press.
class Sample {
public:
    explicit Sample(DisplayBackend& display) : m_display(display) {
        // A substring match, so a longer value such as "input,text" also turns tracing on. The
        // null test has to come first, since strstr may not be given a null pointer.
        m_trace = std::getenv("VANTRELL_TRACE") != nullptr &&
                  std::strstr(std::getenv("VANTRELL_TRACE"), "text") != nullptr;
        NativeWindowSpec spec;
        spec.screenRect = kWindowRect;
        spec.title = "Vantrell sample fields";
        m_main = m_display.CreateNativeWindow(spec);
        m_display.ShowNativeWindow(m_main, true);
        m_display.FocusNativeWindow(m_main);
        m_display.SetCursorShape(CursorShape::IBeam);
    }

    int Run() {
        for (;;) {
            // With a popup open the wait is cut short, so that Watch gets its turn even when no
            // event arrives; otherwise the loop can wait for the next event.
            m_display.PumpEvents(m_popup != 0 ? 10 : -1,
                                 [this](const InputEvent& e) { Handle(e); });
            if (m_done)
                return 0;
            if (m_popup != 0)
                Watch();
        }
    }

private:
    void Trace(const std::string& line) {
        if (!m_trace)
            return;
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
    }
    void TraceText(int field) {
        if (!m_trace)
            return;
        std::fprintf(stderr, "text id=%d \"%s\"\n", field + 1, m_text[field].c_str());
        std::fflush(stderr);
    }

    // Closes the popup on a left press anywhere outside it, unless the popup holds the pointer.
    void Watch() {
        // Reads the pointer state instead of waiting for a ButtonPress, because a press on another
        // program's window is not delivered here as an event.
        const CPoint cursor = m_display.CursorPos();
        if (!m_dragging && m_display.IsMouseButtonDown(VK_LBUTTON) &&
            !m_popupRect.PtInRect(cursor)) {
            ClosePopup();
            Trace("sample: popup closed by a press outside");
        }
    }

    void OpenPopup() {
        NativeWindowSpec spec;
        spec.popup = true;
        spec.owner = m_main;
        // Hangs from the bottom edge of the first field: with the present constants it spans 118
        // to 298 across and 144 to 264 down, 180 by 120 pixels.
        spec.screenRect = CRect(
            kWindowRect.left + kFields[0].left - 2, kWindowRect.top + kFields[0].bottom,
            kWindowRect.left + kFields[0].left + 178, kWindowRect.top + kFields[0].bottom + 120);
        m_popupRect = spec.screenRect;
        m_popup = m_display.CreateNativeWindow(spec);
        m_display.ShowNativeWindow(m_popup, true);
        // Drawn at once as well as on its first Expose, so that the picture does not hang on
        // when the server gets round to reporting the mapping.
        Paint(m_popup);
        Trace("sample: popup open");
    }

    void ClosePopup() {
        if (m_popup == 0)
            return;
        m_display.DestroyNativeWindow(m_popup);
        // Back to zero at once, so that no later comparison matches the destroyed window and Run
        // stops polling.
        m_popup = 0;
        m_dragging = false;
    }

    void Handle(const InputEvent& e) {
        switch (e.kind) {
            case InputEvent::Kind::Expose:
                Paint(e.window);
                // Reported once, after the first painting of the main window, so a reader of the
                // trace knows that there is a picture before it sends input.
                if (e.window == m_main && !m_ready) {
                    m_ready = true;
                    Trace("sample: ready");
                }
                break;
            case InputEvent::Kind::KeyPress:
                Key(e);
                break;
            case InputEvent::Kind::ButtonPress:
                Press(e);
                break;
            case InputEvent::Kind::ButtonRelease:
                if (m_dragging && e.button == 1) {
                    m_display.UngrabPointer();
                    // Worked out before ClosePopup clears m_popup, or a release over the popup
                    // would be reported as "main". Zero is tested first and stands for a release
                    // over neither window.
                    const char* over = e.window == 0         ? "none"
                                       : e.window == m_popup ? "popup"
                                                             : "main";
                    Trace("sample: drag ended at " + std::to_string(e.screenPos.x) + "," +
                          std::to_string(e.screenPos.y) + " over " + over);
                    ClosePopup();
                }
                break;
            case InputEvent::Kind::CloseRequest:
                m_done = true;
                break;
            default:
                break;
        }
    }

    void Key(const InputEvent& e) {
        if (m_popup != 0 && e.vk == VK_ESCAPE) {
            ClosePopup();
            Trace("sample: popup closed by Escape");
            return;
        }
        if (e.vk == VK_F4) {
            m_popup != 0 ? ClosePopup() : OpenPopup();
            return;
        }
        // Bound to the field that has the focus now, so the Tab branch still rewrites and traces
        // the field being left before m_focus moves on.
        std::string& text = m_text[m_focus];
        if (e.vk == VK_TAB) {
            // Leaving a field rewrites it, as the date fields do; here in capitals.
            std::string upper = text;
            for (char& c : upper)
                if (c >= 'a' && c <= 'z')
                    c = static_cast<char>(c - 'a' + 'A');
            // Traced only when something changed: leaving "noon" writes "NOON", and leaving it a
            // second time writes nothing.
            if (upper != text) {
                text = upper;
                TraceText(m_focus);
            }
            m_focus = 1 - m_focus;
        } else if (e.ch == 0x03) {
            // There is no selection, so copying takes the whole field and pasting appends to its
            // end.
            m_display.SetClipboardText(text.c_str());
            Trace("sample: copied");
        } else if (e.ch == 0x16) {
            CString pasted;
            if (m_display.GetClipboardText(pasted)) {
                text += pasted.Str();
                TraceText(m_focus);
            }
        } else if (e.ch == 0x08) {
            if (!text.empty())
                text.pop_back();
            TraceText(m_focus);
        } else if (e.ch >= 0x20 && e.ch != 0x7F) {
            text += static_cast<char>(e.ch);
            TraceText(m_focus);
        } else {
            return;
        }
        Paint(m_main);
    }

    void Press(const InputEvent& e) {
        if (e.button != 1)
            return;
        // The zero test keeps an event with no window from matching a popup that is closed.
        if (e.window == m_popup && m_popup != 0) {
            // While this is set, Watch leaves the popup open even though the button is down and
            // the pointer may be outside it.
            m_dragging = true;
            m_display.GrabPointer(m_popup);
            Trace("sample: drag started");
            return;
        }
        if (e.window != m_main)
            return;
        // A press at screen 150,130 becomes 50,30, which lies in the first field.
        const CPoint p(e.screenPos.x - kWindowRect.left, e.screenPos.y - kWindowRect.top);
        if (kDropButton.PtInRect(p)) {
            m_popup != 0 ? ClosePopup() : OpenPopup();
            return;
        }
        for (int i = 0; i < 2; ++i) {
            if (kFields[i].PtInRect(p)) {
                m_focus = i;
                Paint(m_main);
            }
        }
    }

    static void Fill(PixelBuffer& pixels, const CRect& r, std::uint32_t rgb) {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                pixels.Set(x, y, rgb);
    }

    void Paint(NativeHandle window) {
        // Each call draws a complete picture into a fresh buffer, so nothing depends on what was
        // on the screen before.
        if (window == m_popup && m_popup != 0) {
            PixelBuffer pixels(m_popupRect.Width(), m_popupRect.Height(), 0x3060C0);
            Fill(pixels, CRect(10, 10, 40, 30), 0xFFFFFF);
            m_display.Present(window, pixels, pixels.Bounds());
            return;
        }
        if (window != m_main)
            return;
        PixelBuffer pixels(kWindowRect.Width(), kWindowRect.Height(), 0xC0C0C0);
        for (int i = 0; i < 2; ++i) {
            CRect frame = kFields[i];
            Fill(pixels, frame, i == m_focus ? 0x0000A0 : 0x808080);
            frame.DeflateRect(2, 2);
            Fill(pixels, frame, 0xFFFFFF);
            // One dark cell per character: enough to see the text grow in a screenshot.
            for (std::size_t k = 0; k < m_text[i].size() && k < 28; ++k) {
                // Cells are 6 pixels wide at a step of 8. In either field the first starts at 25
                // and the last, k = 27, covers 241 to 247, inside the white area that ends at 258.
                // Longer text is kept but not drawn.
                const int left = frame.left + 3 + static_cast<int>(k) * 8;
                Fill(pixels, CRect(left, frame.top + 4, left + 6, frame.bottom - 4), 0x202020);
            }
        }
        Fill(pixels, kDropButton, 0x808080);
        Fill(pixels,
             CRect(kDropButton.left + 7, kDropButton.top + 10, kDropButton.right - 7,
                   kDropButton.top + 14),
             0);
        m_display.Present(window, pixels, pixels.Bounds());
    }

    DisplayBackend& m_display;
    bool m_trace = false;
    // Set by the first Expose of the main window and never cleared, so later repaints stay silent.
    bool m_ready = false;
    bool m_done = false;
    NativeHandle m_main = 0;
    NativeHandle m_popup = 0;
    CRect m_popupRect;
    bool m_dragging = false;
    // Index into both kFields and m_text, 0 or 1; the trace prints it plus one.
    int m_focus = 0;
    std::string m_text[2];
};

}  // namespace

int main() {
    std::string error;
    std::unique_ptr<DisplayBackend> display = vantrell::OpenX11Display(nullptr, &error);
    if (!display) {
        std::fprintf(stderr, "sample: %s\n", error.c_str());
        return 1;
    }
    // Keeps only a reference to the display, which is declared earlier and therefore outlives it.
    Sample sample(*display);
    return sample.Run();
}
