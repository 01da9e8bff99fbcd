/*
 * Forwards wait-cursor requests to the current window manager; without one they do nothing.
 */
#include "platform/windows/CCmdTarget.h"

#include "platform/windows/WindowManager.h"

void CCmdTarget::BeginWaitCursor() {
    if (auto* wm = vantrell::WindowManager::Current())
        wm->BeginWait();
}

void CCmdTarget::EndWaitCursor() {
    if (auto* wm = vantrell::WindowManager::Current())
        wm->EndWait();
}

void CCmdTarget::RestoreWaitCursor() {
    if (auto* wm = vantrell::WindowManager::Current()) {
        // The pair is balanced, so the nesting ends unchanged.
        wm->BeginWait();
        wm->EndWait();
    }
}
