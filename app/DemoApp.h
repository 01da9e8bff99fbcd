#pragma once
// The application object: it runs the demonstration dialog modally and ends when the dialog
// closes.

#include "platform/controls/CWinApp.h"

class CDemoApp : public CWinApp {
public:
    CDemoApp();

    BOOL InitInstance() override;

    // The grammar the dialog's fields read with; the program sets it from its command line.
    int m_nGrammar = 0;
};
