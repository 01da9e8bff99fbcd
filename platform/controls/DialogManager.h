#pragma once
// The dialog manager: creates a dialog window and its controls from a template, runs the
// default dialog procedure, and gives the keyboard its dialog meaning (Tab and Shift+Tab over
// the tab stops, Enter for the default button, Escape for Cancel, access keys, Alt+Space for
// the system menu).

#include "platform/controls/DialogTemplate.h"
#include "platform/windows/WinMessages.h"

class CWnd;

namespace vantrell {

// The default procedure of the dialog class.
LRESULT DialogWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// Creates the dialog window (hidden) and its controls in template order, sends WM_INITDIALOG
// with `initParam` and, when that returns nonzero, gives the focus to the first tab stop
// (the dialog is shown first when the template asks for WS_VISIBLE or `show` is set).
// `object`, when given, is attached to the window before its first message. Null on failure.
HWND CreateDialogFromTemplate(const DialogTemplate& layout, HWND owner, CWnd* object,
                              LPARAM initParam = 0, bool show = false);

// Whether hWnd was made by CreateDialogFromTemplate.
bool IsDialogWindow(HWND hWnd);
DialogBaseUnits DialogBaseUnitsOf(HWND hDlg);

// The default push button follows the focus: a focused push button looks like the default,
// and the dialog's own default comes back when the focus leaves the buttons. Called by the
// controls when they gain or lose the focus; does nothing when hDlg is not a dialog.
void DialogFocusMoved(HWND hDlg, HWND newFocus);

// Sets the focus to a control the way the keyboard does: an edit's whole text is selected.
void DialogSetFocus(HWND hDlg, HWND control);

// Modal bookkeeping: EndDialog records the result here and ends the dialog's modal loop.
bool DialogHasEnded(HWND hDlg);
int DialogResult(HWND hDlg);

}  // namespace vantrell

// The platform's functions of the same names.
BOOL IsDialogMessage(HWND hDlg, LPMSG lpMsg);
BOOL EndDialog(HWND hDlg, int nResult);
BOOL MapDialogRect(HWND hDlg, LPRECT lpRect);
HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
LONG GetDialogBaseUnits();
