/*
 * Copies the changed part of a PixelBuffer into an XImage in the visual's layout and asks the
 * server to draw it. Put drives everything: it makes a new image when the buffer's size changes,
 * waits until the server has finished with a shared segment, writes the rows and sends the
 * request. Allocate tries shared memory first and falls back to a plain image, and m_shmAttached
 * records which kind is held, which decides how Put sends and Release frees it. The display
 * connection must outlive the surface, because Release still talks to the server.
 */
#include "platform/display/x11/X11Surface.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "platform/display/x11/X11ErrorTrap.h"

namespace vantrell {

namespace {

// The number of zero bits below a channel's mask is its shift: 0xFF0000 gives 16. A zero mask is
// caught first, since countr_zero would return the full width of the type, which is no valid
// shift.
int ShiftOf(unsigned long mask) {
    return mask == 0 ? 0 : std::countr_zero(mask);
}

// Reverses the four bytes: 0x00112233 becomes 0x33221100.
std::uint32_t SwapBytes(std::uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xFF00U) | ((v << 8) & 0xFF0000U) | (v << 24);
}

}  // namespace

X11Surface::X11Surface(Display* display, Visual* visual, int depth, bool& shmAllowed)
    : m_display(display), m_visual(visual), m_depth(depth), m_shmAllowed(shmAllowed) {
    m_redShift = ShiftOf(visual->red_mask);
    m_greenShift = ShiftOf(visual->green_mask);
    m_blueShift = ShiftOf(visual->blue_mask);
    const bool hostLittleEndian = std::endian::native == std::endian::little;
    // The server states the byte order it expects in images; it can differ from this machine's
    // when the display is remote.
    m_swapBytes = (ImageByteOrder(display) == LSBFirst) != hostLittleEndian;
    m_directLayout = !m_swapBytes && m_redShift == 16 && m_greenShift == 8 && m_blueShift == 0;
}

X11Surface::~X11Surface() {
    Release();
}

std::uint32_t X11Surface::Convert(std::uint32_t rgb) const {
    if (m_directLayout)
        return rgb;
    // With red at shift 0, green at 8 and blue at 16, 0x00112233 becomes 0x00332211. The byte swap
    // comes last because it concerns the finished pixel, not the channels.
    const std::uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    const std::uint32_t v = (r << m_redShift) | (g << m_greenShift) | (b << m_blueShift);
    return m_swapBytes ? SwapBytes(v) : v;
}

void X11Surface::Put(Window window, GC gc, const PixelBuffer& pixels, const CRect& dirty) {
    CRect area;
    if (!area.IntersectRect(dirty, pixels.Bounds()))
        return;
    // The image always has the full size of the buffer, so source and destination coordinates are
    // the same. The old image is released first because Allocate overwrites m_image. After a
    // failed Allocate m_image is null, and the next Put tries again.
    if (m_image == nullptr || m_image->width != pixels.Width() ||
        m_image->height != pixels.Height()) {
        Release();
        if (!Allocate(pixels.Width(), pixels.Height()))
            return;
    }
    // Must come before the first write, or the server could still be reading the previous frame
    // from these bytes.
    WaitForServer();
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint32_t* src = pixels.Row(y) + area.left;
        // Rows are found through bytes_per_line, the image's own stride, and only then is the
        // pointer moved by whole pixels.
        auto* dst = reinterpret_cast<std::uint32_t*>(
                        m_image->data + static_cast<std::ptrdiff_t>(y) * m_image->bytes_per_line) +
                    area.left;
        if (m_directLayout) {
            std::memcpy(dst, src, static_cast<std::size_t>(area.Width()) * sizeof(std::uint32_t));
        } else {
            for (int x = 0; x < area.Width(); ++x)
                dst[x] = Convert(src[x]);
        }
    }
    const auto w = static_cast<unsigned>(area.Width()), h = static_cast<unsigned>(area.Height());
    if (m_shmAttached) {
        XShmPutImage(m_display, window, gc, m_image, area.left, area.top, area.left, area.top, w, h,
                     False);
        // Makes the next write or release wait; a plain put needs no such flag because XPutImage
        // has taken the pixels by the time it returns.
        m_serverReading = true;
    } else {
        XPutImage(m_display, window, gc, m_image, area.left, area.top, area.left, area.top, w, h);
    }
    XFlush(m_display);
}

void X11Surface::WaitForServer() {
    // The server reads a shared segment while it executes the put, not when it is sent, so the
    // next write has to wait until the previous put is done.
    if (m_serverReading)
        XSync(m_display, False);
    m_serverReading = false;
}

bool X11Surface::Allocate(int width, int height) {
    if (width <= 0 || height <= 0)
        return false;
    // A shortage of segments on this machine only sends this one image down the plain path;
    // m_shmAllowed stays set, and the next allocation tries shared memory again.
    if (m_shmAllowed && AllocateShared(width, height))
        return true;
    return AllocatePlain(width, height);
}

bool X11Surface::AllocateShared(int width, int height) {
    // Creates only the image header, without pixel memory, because the segment's size depends on
    // the bytes_per_line chosen here. From here on each failure has to undo the steps taken so far
    // and leave m_image null, as AllocatePlain runs next.
    m_image = XShmCreateImage(m_display, m_visual, static_cast<unsigned>(m_depth), ZPixmap, nullptr,
                              &m_shm, static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (m_image == nullptr)
        return false;
    if (m_image->bits_per_pixel != 32) {
        XDestroyImage(m_image);
        m_image = nullptr;
        return false;
    }
    const auto bytes =
        static_cast<std::size_t>(m_image->bytes_per_line) * static_cast<std::size_t>(height);
    m_shm.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (m_shm.shmid < 0) {
        XDestroyImage(m_image);
        m_image = nullptr;
        return false;
    }
    void* address = shmat(m_shm.shmid, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
        shmctl(m_shm.shmid, IPC_RMID, nullptr);
        XDestroyImage(m_image);
        m_image = nullptr;
        return false;
    }
    m_shm.shmaddr = m_image->data = static_cast<char*>(address);
    m_shm.readOnly = False;
    bool refused = false;
    {
        // The return value of XShmAttach does not show whether the server could attach; a refusal
        // arrives as an X error, which the trap is there to catch. This has to be settled before
        // the segment is marked for removal.
        X11ErrorTrap trap(m_display);
        refused = !XShmAttach(m_display, &m_shm) || trap.Failed();
    }
    // Marked for removal now: the segment then goes away with the last detach, even if this
    // process dies without cleaning up.
    shmctl(m_shm.shmid, IPC_RMID, nullptr);
    if (refused) {
        m_shmAllowed = false;
        shmdt(m_shm.shmaddr);
        m_image->data = nullptr;
        XDestroyImage(m_image);
        m_image = nullptr;
        return false;
    }
    // Set only once every step has succeeded, since Release relies on it to detach the segment.
    m_shmAttached = true;
    return true;
}

bool X11Surface::AllocatePlain(int width, int height) {
    // Four bytes a pixel with no row padding, matching the stride of width * 4 given to
    // XCreateImage. The product is formed in size_t so that it does not overflow int.
    const std::size_t bytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    auto* data = static_cast<char*>(std::calloc(bytes, 1));
    if (data == nullptr)
        return false;
    m_image =
        XCreateImage(m_display, m_visual, static_cast<unsigned>(m_depth), ZPixmap, 0, data,
                     static_cast<unsigned>(width), static_cast<unsigned>(height), 32, width * 4);
    // Put writes 32-bit pixels, so a visual whose images use another size, such as 16 bits, is
    // refused. On success the image owns the data, and XDestroyImage in Release frees both.
    if (m_image == nullptr || m_image->bits_per_pixel != 32) {
        if (m_image != nullptr)
            XDestroyImage(m_image);  // frees data too
        else
            std::free(data);
        m_image = nullptr;
        return false;
    }
    return true;
}

void X11Surface::Release() {
    if (m_image == nullptr)
        return;
    if (m_shmAttached) {
        // The order matters: the last put is completed, the server detaches, XSync makes sure it
        // has done so, and only then is the segment unmapped here. The data pointer is cleared so
        // that the image does not refer to unmapped memory when it is destroyed.
        WaitForServer();
        XShmDetach(m_display, &m_shm);
        XSync(m_display, False);
        shmdt(m_shm.shmaddr);
        m_image->data = nullptr;
        m_shmAttached = false;
    }
    XDestroyImage(m_image);
    m_image = nullptr;
}

}  // namespace vantrell
