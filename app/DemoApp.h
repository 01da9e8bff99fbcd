#pragma once
// The application object: it runs the demonstration dialog modally and ends when the dialog
// closes.

#include "platform/controls/CWinApp.h"

class CDemoApp : public CWinApp {
public:
    CDemoApp();

    BOOL InitInstance() override;
};
