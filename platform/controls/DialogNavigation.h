#pragma once
// Which control of a dialog the keyboard moves to. The dialog manager describes its children
// in creation order (which is the tab order) and these rules pick the target, so the rules can
// be tested without windows.

#include <vector>

#include "platform/text/CString.h"

namespace vantrell {

struct DialogControlInfo {
    bool tabStop = false;
    bool group = false;     // starts a group of controls
    bool usable = true;     // visible and enabled
    bool isStatic = false;  // labels pass their access key on to the next control
    bool isButton = false;  // push buttons are pressed by their access key
    bool noPrefix = false;  // the label's '&' is a plain character
    CString text;
};

// The next (or, backward, the previous) usable tab stop after `from`, wrapping around; `from`
// itself when it is the only one, and -1 when there is none. `from` -1 starts before the first.
int NextTabStop(const std::vector<DialogControlInfo>& controls, int from, bool backward);

// The next (or previous) control of the group that `from` belongs to, wrapping within the
// group, as the arrow keys move: usable controls that can take the focus (not labels), tab
// stop or not. A group runs from a control with the group flag up to the next one; the first
// control always starts one. `from` itself when it is alone, -1 for an unknown `from`.
int NextInGroup(const std::vector<DialogControlInfo>& controls, int from, bool backward);

// The control that an access key (Alt+key, or the key alone where the focus takes no
// characters) acts on: a usable button whose text has that key, or the first usable tab stop
// after a label that has it. Other controls' texts are data and carry no key. The search starts
// after `from` and wraps. -1 for none.
int ControlForMnemonic(const std::vector<DialogControlInfo>& controls, int from, char key);

}  // namespace vantrell
