#pragma once
// The About box: the program's icon, name, version and legal notice, and an OK button.

#include "platform/controls/CDialog.h"

class CAboutDialog : public CDialog {
public:
    CAboutDialog();
};
