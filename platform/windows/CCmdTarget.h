#pragma once
// The root of every object that takes part in message handling. Its only service here is the
// application's wait cursor, which nests: the arrow comes back when the last waiter ends.

class CCmdTarget {
public:
    CCmdTarget() = default;
    virtual ~CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();
};
