// Starts one X11 program and measures it from the outside:
//  - start-up: from just before fork() to the X server's MapNotify for a
//    top-level window whose _NET_WM_PID is the child's pid, or for a window
//    manager's frame around such a window (the probe watches the root window's
//    substructure, so no polling is involved), and the CPU
//    time all the program's threads had used by then;
//  - peak and current resident memory (VmHWM, VmRSS) once the window has been
//    mapped and left to settle;
//  - idle cost over a span with no input: CPU time (utime+stime from
//    /proc/PID/stat, and the nanosecond run time of every thread from
//    /proc/PID/task/*/schedstat) and voluntary context switches summed over all
//    threads (each one is a wake-up after the thread blocked).
// Unless told --no-focus, the probe gives the mapped window the keyboard focus,
// as a window manager would on a desktop (a bare X server has none).
// Prints one line of key=value pairs on stdout, then ends the program.
//
// Usage: bench_probe [--settle-ms N] [--idle-seconds N] [--timeout-ms N]
//                    [--no-focus] [--log FILE] -- PROGRAM [ARGS...]
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int settleMs = 1500;
    int idleSeconds = 0;
    int timeoutMs = 30000;
    bool focus = true;
    std::string log = "/dev/null";
    std::vector<char *> command;
};

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "bench_probe: %s\n", message.c_str());
    std::exit(2);
}

Options parse(int argc, char **argv)
{
    Options o;
    int i = 1;
    for (; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                fail("missing value after " + a);
            return argv[++i];
        };
        if (a == "--") {
            ++i;
            break;
        } else if (a == "--settle-ms") {
            o.settleMs = std::stoi(value());
        } else if (a == "--idle-seconds") {
            o.idleSeconds = std::stoi(value());
        } else if (a == "--timeout-ms") {
            o.timeoutMs = std::stoi(value());
        } else if (a == "--no-focus") {
            o.focus = false;
        } else if (a == "--log") {
            o.log = value();
        } else {
            fail("unknown option " + a);
        }
    }
    for (; i < argc; ++i)
        o.command.push_back(argv[i]);
    if (o.command.empty())
        fail("no program given");
    o.command.push_back(nullptr);
    return o;
}

// The value of a "Name:   123 kB" line of a /proc status file, or -1.
long statusField(const std::string &path, const std::string &name)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, name.size(), name) == 0 && line.size() > name.size() &&
            line[name.size()] == ':')
            return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
    }
    return -1;
}

std::vector<std::string> tasks(pid_t pid)
{
    std::vector<std::string> result;
    std::string dir = "/proc/" + std::to_string(pid) + "/task";
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d)) {
            if (e->d_name[0] != '.')
                result.push_back(dir + "/" + e->d_name);
        }
        closedir(d);
    }
    return result;
}

// One thread's counters.
struct ThreadSample {
    long long runNs = 0; // time on a CPU, in ns
    long long voluntary = 0;
    long long involuntary = 0;
};

struct Sample {
    long long cpuTicks = 0; // utime + stime of the whole process, in clock ticks
    std::map<std::string, ThreadSample> threads; // by /proc/PID/task/TID
    long long runNs() const
    {
        long long sum = 0;
        for (const auto &[task, t] : threads)
            sum += t.runNs;
        return sum;
    }
};

Sample sample(pid_t pid)
{
    Sample s;
    {
        std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The command name may hold blanks; the fields after it start past the last ')'.
        auto close = text.rfind(')');
        if (close == std::string::npos)
            fail("cannot read /proc/PID/stat");
        std::istringstream fields(text.substr(close + 2));
        std::string field;
        for (int n = 3; fields >> field; ++n) {
            if (n == 14 || n == 15)
                s.cpuTicks += std::stoll(field);
            if (n == 15)
                break;
        }
    }
    for (const auto &task : tasks(pid)) {
        long v = statusField(task + "/status", "voluntary_ctxt_switches");
        long nv = statusField(task + "/status", "nonvoluntary_ctxt_switches");
        std::ifstream sched(task + "/schedstat");
        long long ns = 0;
        if (v < 0 || nv < 0 || !(sched >> ns))
            continue; // the thread ended while being read
        s.threads[task] = ThreadSample{ns, v, nv};
    }
    return s;
}

// What the threads did between two samples. Threads are counted one by one: a
// thread that ended in between takes its counters with it (a plain difference
// of sums would then go below zero), and one that started counts in full.
ThreadSample between(const Sample &before, const Sample &after)
{
    ThreadSample d;
    for (const auto &[task, a] : after.threads) {
        const auto b = before.threads.find(task);
        const ThreadSample start = b == before.threads.end() ? ThreadSample{} : b->second;
        d.runNs += a.runNs - start.runNs;
        d.voluntary += a.voluntary - start.voluntary;
        d.involuntary += a.involuntary - start.involuntary;
    }
    return d;
}

class Display {
  public:
    Display()
    {
        int screenNumber = 0;
        m_c = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_c))
            fail("cannot connect to the X server (DISPLAY)");
        auto it = xcb_setup_roots_iterator(xcb_get_setup(m_c));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&it);
        m_root = it.data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
        // The reply comes after the server has taken the event mask.
        const char *name = "_NET_WM_PID";
        auto *atom =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, std::strlen(name), name), nullptr);
        if (!atom)
            fail("cannot intern _NET_WM_PID");
        m_pidAtom = atom->atom;
        std::free(atom);
    }
    ~Display() { xcb_disconnect(m_c); }
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;

    int fd() const { return xcb_get_file_descriptor(m_c); }

    // Reads every pending event; true when one was the mapping of a top-level
    // window that belongs to pid, which is then in window().
    bool takeEvents(pid_t pid)
    {
        bool mapped = false;
        while (xcb_generic_event_t *e = xcb_poll_for_event(m_c)) {
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                auto *map = reinterpret_cast<xcb_map_notify_event_t *>(e);
                if (map->event == m_root && !map->override_redirect &&
                    ownerOf(map->window, 2) == pid) {
                    m_window = map->window;
                    mapped = true;
                }
            }
            std::free(e);
        }
        if (xcb_connection_has_error(m_c))
            fail("lost the X server");
        return mapped;
    }

    xcb_window_t window() const { return m_window; }

    // What a window manager does when it activates a window: give it the
    // keyboard focus. Qt then takes the window as active, and the focused line
    // edit blinks its caret as it would for a user.
    void focus(xcb_window_t window)
    {
        auto cookie = xcb_set_input_focus_checked(m_c, XCB_INPUT_FOCUS_POINTER_ROOT, window,
                                                  XCB_CURRENT_TIME);
        if (xcb_generic_error_t *error = xcb_request_check(m_c, cookie)) {
            std::free(error);
            fail("cannot give the window the focus");
        }
    }

  private:
    // The _NET_WM_PID of the window, or under a window manager, whose frame is
    // what the root sees mapped, of the program's window inside it, `depth`
    // levels down at most.
    long ownerOf(xcb_window_t window, int depth)
    {
        auto *reply = xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        long pid = -1;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = *static_cast<uint32_t *>(xcb_get_property_value(reply));
        std::free(reply);
        if (pid >= 0 || depth == 0)
            return pid;
        auto *tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, window), nullptr);
        if (!tree)
            return -1;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; pid < 0 && i < xcb_query_tree_children_length(tree); ++i)
            pid = ownerOf(children[i], depth - 1);
        std::free(tree);
        return pid;
    }

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = 0;
    xcb_window_t m_window = 0;
};

bool alive(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == 0;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char **argv)
{
    const Options o = parse(argc, argv);
    Display display;

    const auto launched = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        fail(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) {
        close(display.fd());
        int log = open(o.log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            close(log);
        }
        execvp(o.command[0], o.command.data());
        std::perror("bench_probe: exec");
        _exit(127);
    }

    // Wait for the window to be mapped.
    const auto deadline = launched + std::chrono::milliseconds(o.timeoutMs);
    Clock::time_point mapped;
    for (;;) {
        pollfd p{display.fd(), POLLIN, 0};
        poll(&p, 1, 20);
        if (display.takeEvents(pid)) {
            mapped = Clock::now();
            break;
        }
        if (!alive(pid))
            fail("the program ended before its window was mapped");
        if (Clock::now() > deadline) {
            stop(pid);
            fail("no window was mapped in time");
        }
    }
    const double startupMs = std::chrono::duration<double, std::milli>(mapped - launched).count();
    // The CPU time the program had used by then: less disturbed by other load
    // on the machine than the elapsed time.
    const long long startupRunUs = sample(pid).runNs() / 1000;
    if (o.focus)
        display.focus(display.window());

    // Let it draw and settle, then read its memory.
    std::this_thread::sleep_until(mapped + std::chrono::milliseconds(o.settleMs));
    display.takeEvents(pid);
    const std::string status = "/proc/" + std::to_string(pid) + "/status";
    const long hwm = statusField(status, "VmHWM");
    const long rss = statusField(status, "VmRSS");

    std::printf("startup_ms=%.3f startup_run_us=%lld hwm_kb=%ld rss_kb=%ld", startupMs,
                startupRunUs, hwm, rss);

    if (o.idleSeconds > 0) {
        const Sample before = sample(pid);
        std::this_thread::sleep_for(std::chrono::seconds(o.idleSeconds));
        const Sample after = sample(pid);
        if (!alive(pid))
            fail("the program ended while idle");
        const long tick = sysconf(_SC_CLK_TCK);
        const ThreadSample idle = between(before, after);
        std::printf(" idle_s=%d cpu_ms=%lld run_us=%lld vcsw=%lld nvcsw=%lld threads=%zu",
                    o.idleSeconds, (after.cpuTicks - before.cpuTicks) * 1000 / tick,
                    idle.runNs / 1000, idle.voluntary, idle.involuntary, after.threads.size());
    }
    std::printf("\n");
    std::fflush(stdout);
    stop(pid);
    return 0;
}
