// Starts a program on the X server of $DISPLAY and waits for its first top-level window to be
// mapped; then, after a settling time, reads the program's resident memory and ends it.
// Prints one line: "startup_ms=<ms from start to the window> rss_kb=<resident> anon_kb=<anonymous>".
//
//   window_probe [--settle SECONDS] [--timeout SECONDS] -- PROGRAM [ARGUMENTS...]
//
// Without a window manager (Xvfb) every top-level window is a child of the root window, so one
// MapNotify on the root is the moment the window appears.
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A "Name:   1234 kB" line of /proc/PID/status, 0 when missing.
long statusKb(pid_t pid, const std::string& name) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, name.size() + 1, name + ":") == 0) return std::atol(line.c_str() + name.size() + 1);
    return 0;
}

int fail(const char* what) {
    std::fprintf(stderr, "window_probe: %s\n", what);
    return 2;
}

void endChild(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
}

} // namespace

int main(int argc, char** argv) {
    double settle = 2.0, timeout = 60.0;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--settle" && i + 1 < argc)
            settle = std::atof(argv[++i]);
        else if (a == "--timeout" && i + 1 < argc)
            timeout = std::atof(argv[++i]);
        else if (a == "--") {
            ++i;
            break;
        } else
            return fail("usage: window_probe [--settle S] [--timeout S] -- PROGRAM [ARGS...]");
    }
    if (i >= argc) return fail("no program given");

    int screenNumber = 0;
    xcb_connection_t* x = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x)) return fail("cannot connect to the X server ($DISPLAY)");
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int s = 0; s < screenNumber; ++s)
        xcb_screen_next(&it);
    const xcb_window_t root = it.data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t c = xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t* e = xcb_request_check(x, c)) {
        std::free(e);
        return fail("cannot watch the root window");
    }

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) return fail("fork failed");
    if (pid == 0) {
        execvp(argv[i], argv + i);
        std::fprintf(stderr, "window_probe: cannot start %s: %s\n", argv[i], std::strerror(errno));
        _exit(127);
    }

    bool mapped = false;
    Clock::time_point shown;
    pollfd pfd{xcb_get_file_descriptor(x), POLLIN, 0};
    while (!mapped) {
        const double left = timeout - std::chrono::duration<double>(Clock::now() - start).count();
        int status = 0;
        if (left <= 0 || waitpid(pid, &status, WNOHANG) == pid) {
            if (left <= 0) endChild(pid);
            return fail(left <= 0 ? "no window within the time-out" : "the program ended without a window");
        }
        while (xcb_generic_event_t* ev = xcb_poll_for_event(x)) {
            if ((ev->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                auto* m = reinterpret_cast<xcb_map_notify_event_t*>(ev);
                if (m->event == root && !m->override_redirect && !mapped) {
                    mapped = true;
                    shown = Clock::now();
                }
            }
            std::free(ev);
        }
        if (xcb_connection_has_error(x)) return fail("lost the X server");
        if (!mapped) poll(&pfd, 1, 5);
    }

    std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    const long rss = statusKb(pid, "VmRSS");
    const long anon = statusKb(pid, "RssAnon");
    endChild(pid);
    xcb_disconnect(x);
    if (rss == 0) return fail("the program ended before its memory was read");
    std::printf("startup_ms=%.1f rss_kb=%ld anon_kb=%ld\n",
                std::chrono::duration<double, std::milli>(shown - start).count(), rss, anon);
    return 0;
}
