#pragma once
// The application object: it runs the demonstration dialog modally and ends when the dialog
// closes.

#include "core/ParseContext.h"
#include "platform/controls/CWinApp.h"

class CDemoApp : public CWinApp {
public:
    CDemoApp();

    BOOL InitInstance() override;

    // The grammar the dialog's fields read with; the program sets it from its command line.
    vantrell::core::Grammar m_grammar = vantrell::core::Grammar::Extended;
};
