#pragma once
// Running the message loop: one message at a time with pretranslation, the whole loop until
// WM_QUIT, and, for tests and tools on the headless display, "until nothing is left" and
// "let this much virtual time pass".

#include <cstdint>
#include <functional>

#include "platform/windows/WinMessages.h"

namespace vantrell {

// Offers the message to PreTranslateMessage of the target window's object, then of its
// parents and owners, and finally to the thread hook; TRUE when one of them took it.
bool PreTranslateTree(MSG& msg);
// The last stop of pretranslation (the application object's); empty by default.
void SetThreadPreTranslateHook(std::function<bool(MSG&)> hook);

// Waits for one message and dispatches it; false when it was WM_QUIT.
bool PumpMessage();
// Runs until WM_QUIT and returns its exit code.
int RunMessageLoop();

// Dispatches every message that is ready now, paint and due timers included, without waiting
// or moving the clock. Returns false when WM_QUIT was seen (it is left in the queue again).
bool RunUntilIdle();
// With the virtual clock: moves time forward by ms, stopping at each timer deadline on the
// way and running what became ready there, so timers fire in order and as often as they
// would in real time.
void AdvanceTime(std::int64_t ms);

}  // namespace vantrell
