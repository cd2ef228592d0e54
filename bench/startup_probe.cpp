// Measures a program's start-up from outside, the way a user sees it: from just before the
// process is started to the first time its main window shows painted content on the X display,
// and its peak resident memory once it stands idle. Nothing inside the measured program changes.
//
// Usage: startup_probe PROGRAM...   (DISPLAY must name an X server without other clients)
// Each round starts the programs in turn (interleaved, so a change in machine load hits all
// alike) with a fresh temporary HOME and XDG folders, so every start is a first start that asks
// nothing. Rounds go on until every program's start-up times agree within the spread that
// BENCH_SPREAD sets, between BENCH_RUNS and BENCH_MAX_RUNS rounds (see Samples.h).
//
// Prints, per program NAME, lines of "measure median q1 q3 min max runs":
//   NAME.startup_ms     process start to main window painted, wall clock
//   NAME.cpu_ms         processor time the program's threads used until then (it hardly
//                       depends on what else the machine runs, unlike the wall clock)
//   NAME.peak_rss_kib   peak resident memory once idle
// and for every program after the first, its start-up time divided by the first one's of the
// same round: "NAME.ratio".
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "Samples.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double startupMs = 0;
    double cpuMs = 0;
    long peakRssKib = 0;
};

// Processor time that all threads of a process have had so far, from the scheduler's figures
// (nanoseconds on a processor, the first field of each thread's schedstat).
double cpuMs(pid_t pid) {
    namespace fs = std::filesystem;
    double total = 0;
    std::error_code error;
    for (const auto& task :
         fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        unsigned long long onCpuNs = 0;
        if (schedstat >> onCpuNs)
            total += static_cast<double>(onCpuNs) / 1e6;
    }
    return total;
}

long peakRssKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// The top strip of a window (where the menu bar is) is looked at to tell when it was painted.
constexpr int StripWidth = 320;
constexpr int StripHeight = 40;

struct Strip {
    int width = 0;
    int height = 0;
    std::vector<unsigned long> pixels;
    bool operator==(const Strip&) const = default;
};

std::optional<Strip> grab(Display* display, Drawable drawable, int x, int y, int width,
                          int height) {
    XImage* image = XGetImage(display, drawable, x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image)
        return std::nullopt;
    Strip strip{width, height, {}};
    strip.pixels.reserve(static_cast<std::size_t>(width * height));
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column)
            strip.pixels.push_back(XGetPixel(image, column, row));
    }
    XDestroyImage(image);
    return strip;
}

// What a window's top strip shows now, with where the strip lies on the screen.
std::optional<Strip> topStrip(Display* display, Window window, int* rootX, int* rootY) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return std::nullopt;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, rootX, rootY, &child);
    return grab(display, window, 0, 0, std::min(attributes.width, StripWidth),
                std::min(attributes.height, StripHeight));
}

// The part of a picture of the screen that a strip at (x, y) covers.
Strip part(const Strip& screen, int x, int y, int width, int height) {
    Strip strip{width, height, {}};
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            const bool inside =
                row >= 0 && row < screen.height && column >= 0 && column < screen.width;
            strip.pixels.push_back(
                inside ? screen.pixels[static_cast<std::size_t>(row * screen.width + column)] : 0);
        }
    }
    return strip;
}

int ignoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

void closeWindow(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

bool waitForExit(pid_t pid, std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

std::optional<Sample> measureOnce(Display* display, const std::string& program) {
    namespace fs = std::filesystem;
    char folderTemplate[] = "/tmp/zenthari-bench-XXXXXX";
    const char* folder = mkdtemp(folderTemplate);
    if (!folder)
        return std::nullopt;
    const fs::path home(folder);
    for (const char* sub : {"config", "data", "cache", "runtime", "tmp"})
        fs::create_directories(home / sub);
    fs::permissions(home / "runtime", fs::perms::owner_all, fs::perm_options::replace);

    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True); // forget events of earlier runs

    // What the screen shows before the program starts. Qt's windows have no background of their
    // own, so a window shows just this until the program paints it.
    const Screen* screen = DefaultScreenOfDisplay(display);
    const auto emptyScreen = grab(display, root, 0, 0, std::min(WidthOfScreen(screen), 1280),
                                  std::min(HeightOfScreen(screen), 1024));
    if (!emptyScreen)
        return std::nullopt;

    const auto started = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("HOME", folder, 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
        setenv("TMPDIR", (home / "tmp").c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        std::perror(program.c_str());
        _exit(127);
    }
    if (pid < 0)
        return std::nullopt;

    std::optional<Sample> sample;
    Window mainWindow = 0;
    const auto deadline = started + std::chrono::seconds(30);
    while (!mainWindow && Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                mainWindow = event.xmap.window;
                break;
            }
        }
        if (!mainWindow)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (mainWindow) {
        // Mapped is not yet shown: wait until the window's top strip holds something else than
        // the screen showed there before the program started, that is until it has painted.
        const auto mapped = Clock::now();
        while (Clock::now() < deadline) {
            int x = 0;
            int y = 0;
            const auto now = topStrip(display, mainWindow, &x, &y);
            if (now && *now != part(*emptyScreen, x, y, now->width, now->height)) {
                sample = Sample{
                    std::chrono::duration<double, std::milli>(Clock::now() - started).count(),
                    cpuMs(pid), 0};
                if (std::getenv("STARTUP_PROBE_VERBOSE"))
                    std::fprintf(
                        stderr, "%s: mapped %.1f ms, painted %.1f ms\n", program.c_str(),
                        std::chrono::duration<double, std::milli>(mapped - started).count(),
                        sample->startupMs);
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    if (sample) {
        // Let it settle as a user's idle program would, then take its peak.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        sample->peakRssKib = peakRssKib(pid);
    }
    if (mainWindow)
        closeWindow(display, mainWindow);
    if (!waitForExit(pid, std::chrono::seconds(5))) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    fs::remove_all(home);
    return sample;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: startup_probe PROGRAM...\n";
        return 2;
    }
    const std::vector<std::string> programs(argv + 1, argv + argc);
    const bench::StopRule rule = bench::StopRule::fromEnvironment();
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        const char* name = std::getenv("DISPLAY");
        std::cerr << "startup_probe: cannot open the X display " << (name ? name : "") << '\n';
        return 2;
    }
    XSetErrorHandler(ignoreXErrors); // a window may vanish while it is looked at

    struct Figures {
        bench::Samples startupMs, cpuMs, peakRssKib, ratio;
    };
    std::vector<Figures> figures(programs.size());
    const auto settled = [&] {
        return std::all_of(figures.begin(), figures.end(),
                           [&](const Figures& f) { return f.startupMs.enough(rule); });
    };
    for (int round = -1; round < 0 || !settled(); ++round) { // round -1 warms the caches
        std::vector<Sample> samples;
        for (const std::string& program : programs) {
            const auto sample = measureOnce(display, program);
            if (!sample) {
                std::cerr << "startup_probe: " << program << " showed no window\n";
                return 1;
            }
            samples.push_back(*sample);
        }
        if (round < 0)
            continue;
        for (std::size_t p = 0; p < programs.size(); ++p) {
            figures[p].startupMs.add(samples[p].startupMs);
            figures[p].cpuMs.add(samples[p].cpuMs);
            figures[p].peakRssKib.add(static_cast<double>(samples[p].peakRssKib));
            figures[p].ratio.add(samples[p].startupMs / samples[0].startupMs);
        }
    }
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const std::string name = std::filesystem::path(programs[p]).filename();
        figures[p].startupMs.print(stdout, name + ".startup_ms", "%.1f");
        figures[p].cpuMs.print(stdout, name + ".cpu_ms", "%.1f");
        figures[p].peakRssKib.print(stdout, name + ".peak_rss_kib", "%.0f");
        if (p > 0)
            figures[p].ratio.print(stdout, name + ".ratio", "%.3f");
    }
    XCloseDisplay(display);
    return 0;
}
