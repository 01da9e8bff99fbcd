#pragma once
// The client-side image a window's pixels travel through on their way to the server: a shared
// memory segment where the server offers MIT-SHM on the same machine, a plain image sent
// through the connection otherwise. It converts from PixelBuffer's 0x00RRGGBB to the visual's
// layout on the way.

#include <cstdint>

#include "platform/display/x11/X11Headers.h"
#include "platform/drawing/PixelBuffer.h"

namespace vantrell {

class X11Surface {
public:
    // `shmAllowed` is cleared for the whole connection the first time the server refuses a
    // segment, so that no later surface tries again.
    X11Surface(Display* display, Visual* visual, int depth, bool& shmAllowed);
    ~X11Surface();
    X11Surface(const X11Surface&) = delete;
    X11Surface& operator=(const X11Surface&) = delete;

    // Shows the part `dirty` (window coordinates) of `pixels` in `window`.
    void Put(Window window, GC gc, const PixelBuffer& pixels, const CRect& dirty);

    bool UsesSharedMemory() const { return m_shmAttached; }

private:
    bool Allocate(int width, int height);
    bool AllocateShared(int width, int height);
    bool AllocatePlain(int width, int height);
    void Release();
    void WaitForServer();
    std::uint32_t Convert(std::uint32_t rgb) const;

    Display* m_display;
    Visual* m_visual;
    int m_depth;
    bool& m_shmAllowed;
    XImage* m_image = nullptr;
    XShmSegmentInfo m_shm{};
    bool m_shmAttached = false;
    bool m_serverReading = false;  // a shared-memory put may still be reading the segment
    bool m_directLayout = false;   // the visual's pixels are PixelBuffer's, byte for byte
    int m_redShift = 16, m_greenShift = 8, m_blueShift = 0;
    bool m_swapBytes = false;
};

}  // namespace vantrell
