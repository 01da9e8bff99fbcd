// What showing pixels costs on a real X server: a whole dialog-sized frame and a caret-sized
// update, through shared memory and through the connection. The server is the one DISPLAY
// names, or a private Xvfb started here; without either the benchmarks are skipped.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/display/x11/X11Display.h"
#include "platform/display/x11/X11Surface.h"

namespace {

using vantrell::NativeHandle;
using vantrell::PixelBuffer;
using vantrell::X11Display;

// Finds or starts the server and keeps its display name. An empty name means there is none, and
// m_pid is positive only for a server started here, so a server named by the environment is never
// stopped.
class Server {
public:
    Server() {
        // A DISPLAY that is set but empty counts as not set.
        if (const char* display = std::getenv("DISPLAY"); display != nullptr && *display != '\0') {
            m_name = display;
            return;
        }
        int fds[2];
        if (pipe(fds) != 0)
            return;
        // If the fork fails, m_pid stays -1, the read below meets the end of the pipe and the name
        // stays empty.
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            // With -displayfd the server picks a free display number itself and writes it with a
            // newline to this descriptor once it accepts connections, so no number has to be
            // guessed.
            const std::string fd = std::to_string(fds[1]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            // Reached only when Xvfb could not be run. _exit skips the exit handlers and buffered
            // output inherited from the parent.
            _exit(127);
        }
        // The parent's copy of the write end has to go, or a child that died early would not show
        // as end of file and the poll would wait out its time.
        close(fds[1]);
        std::string number;
        char c = 0;
        // Waits up to ten seconds for each byte. Reading "99" and a newline gives the name ":99".
        pollfd p{fds[0], POLLIN, 0};
        while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty())
            m_name = ":" + number;
    }
    ~Server() {
        // The test also matters because kill with -1 would signal every process the user may
        // signal. The wait reaps the child.
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    const std::string& Name() const { return m_name; }

private:
    pid_t m_pid = -1;
    std::string m_name;
};

// The server is declared before the display, so the connection is closed before the server is
// stopped. A null display tells the benchmarks to skip.
struct Scene {
    Server server;
    std::unique_ptr<X11Display> display;
    NativeHandle window = 0;
    PixelBuffer frame{480, 260, 0xC0C0C0};

    Scene() {
        if (server.Name().empty())
            return;
        display = X11Display::Open(server.Name().c_str(), nullptr);
        if (!display)
            return;
        vantrell::NativeWindowSpec spec;
        spec.screenRect = CRect(100, 100, 580, 360);
        window = display->CreateNativeWindow(spec);
        display->ShowNativeWindow(window, true);
        // Waits until the server has handled the window's creation, so the first iteration is not
        // charged for it.
        XSync(display->Connection(), False);
    }
};

// Built on first use and shared by the benchmarks, so at most one private server is started per
// run.
Scene& TheScene() {
    static Scene scene;
    return scene;
}

void PresentThroughBackend(benchmark::State& state, const CRect& dirty) {
    Scene& scene = TheScene();
    if (!scene.display) {
        state.SkipWithError("no X server (set DISPLAY or install xvfb)");
        return;
    }
    std::uint32_t shade = 0;
    for (auto _ : state) {
        // Changes one pixel inside the dirty rectangle, so no two successive presents carry the
        // same content.
        scene.frame.Set(dirty.left, dirty.top, ++shade);
        scene.display->Present(scene.window, scene.frame, dirty);
        XSync(scene.display->Connection(), False);  // count the server's work too
    }
    state.SetLabel(scene.display->UsesSharedMemory() ? "shared memory" : "through the connection");
    // Four bytes a pixel: 499,200 for the whole dialog, 56 for the 1 by 14 caret.
    state.SetBytesProcessed(state.iterations() * dirty.Width() * dirty.Height() * 4);
}

void BM_PresentWholeDialog(benchmark::State& state) {
    PresentThroughBackend(state, CRect(0, 0, 480, 260));
}
BENCHMARK(BM_PresentWholeDialog);

void BM_PresentCaret(benchmark::State& state) {
    PresentThroughBackend(state, CRect(40, 30, 41, 44));
}
BENCHMARK(BM_PresentCaret);

void BM_PresentWholeDialogWithoutSharedMemory(benchmark::State& state) {
    Scene& scene = TheScene();
    if (!scene.display) {
        state.SkipWithError("no X server (set DISPLAY or install xvfb)");
        return;
    }
    Display* x = scene.display->Connection();
    bool shmAllowed = false;
    vantrell::X11Surface surface(x, DefaultVisual(x, DefaultScreen(x)), 24, shmAllowed);
    GC gc = XCreateGC(x, static_cast<Window>(scene.window), 0, nullptr);
    for (auto _ : state) {
        // Goes to the surface directly instead of through Present, which leaves the display's own
        // choice of transport out of it.
        surface.Put(static_cast<Window>(scene.window), gc, scene.frame, scene.frame.Bounds());
        XSync(x, False);
    }
    XFreeGC(x, gc);
    state.SetBytesProcessed(state.iterations() * 480 * 260 * 4);
}
BENCHMARK(BM_PresentWholeDialogWithoutSharedMemory);

}  // namespace

BENCHMARK_MAIN();
