// Starts one program on the X display and reports, as one line of numbers:
//   first_paint_ms start_cpu_ms rss_kb private_dirty_kb shared_libraries idle_cpu_percent
// first_paint_ms is the time from exec to the end of the first frame painted in the program's
// first top-level window: the last drawing inside that window in the burst that follows its
// map, the burst ending at the first quiet spell (--quiet-ms). Drawing is seen by the DAMAGE
// extension on the root window, which counts the drawing of every window, child windows
// included, so toolkits with one window per widget count like the others; a window is the
// program's when the X-Resource extension names the program (or a process it started) as its
// owner. start_cpu_ms is the CPU time that the program's threads have used by the end of that
// quiet spell, which a busy machine disturbs far less than the wall-clock time. Once the frame
// is painted and the program has settled (--settle-ms), it reads the program's resident and
// private dirty memory and its shared libraries from /proc, then its CPU time over an idle
// spell (--idle-ms), and ends the program.
//
//   zivra-firstpaint [--quiet-ms N] [--settle-ms N] [--idle-ms N] [--timeout-ms N] -- prog args
#include <X11/Xlib.h>
#include <X11/extensions/XRes.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start, Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(t - start).count();
}

struct Options {
  int quietMs = 300;
  int settleMs = 1500;
  int idleMs = 3000;
  int timeoutMs = 30000;
  char** argv = nullptr;
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--") {
      if (i + 1 >= argc) return false;
      o.argv = argv + i + 1;
      return true;
    }
    if (i + 1 >= argc) return false;
    const int v = std::atoi(argv[++i]);
    if (a == "--quiet-ms")
      o.quietMs = v;
    else if (a == "--settle-ms")
      o.settleMs = v;
    else if (a == "--idle-ms")
      o.idleMs = v;
    else if (a == "--timeout-ms")
      o.timeoutMs = v;
    else
      return false;
  }
  return false;
}

// Whether pid is root or one of its descendants.
bool inTree(pid_t pid, pid_t root) {
  for (int depth = 0; pid > 1 && depth < 16; ++depth) {
    if (pid == root) return true;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) return false;
    std::istringstream rest(line.substr(close + 2));
    char state;
    pid_t parent;
    rest >> state >> parent;
    pid = parent;
  }
  return false;
}

pid_t ownerPid(Display* d, Window w) {
  XResClientIdSpec query{w, XRES_CLIENT_ID_PID_MASK};
  long count = 0;
  XResClientIdValue* values = nullptr;
  if (XResQueryClientIds(d, 1, &query, &count, &values) != Success) return -1;
  pid_t pid = -1;
  for (long i = 0; i < count; ++i) {
    if (XResGetClientIdType(&values[i]) == XRES_CLIENT_ID_PID) pid = XResGetClientPid(&values[i]);
  }
  XResClientIdsDestroy(count, values);
  return pid;
}

// One field of /proc/pid/smaps_rollup, in kB.
long rollup(pid_t pid, const std::string& field) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/smaps_rollup");
  std::string line;
  while (std::getline(f, line)) {
    if (line.starts_with(field + ":")) return std::atol(line.c_str() + field.size() + 1);
  }
  return -1;
}

int sharedLibraries(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/maps");
  std::set<std::string> libs;
  std::string line;
  while (std::getline(f, line)) {
    const std::size_t slash = line.find('/');
    if (slash == std::string::npos) continue;
    const std::string path = line.substr(slash);
    const std::size_t so = path.find(".so");
    if (so != std::string::npos && (so + 3 == path.size() || path[so + 3] == '.'))
      libs.insert(path);
  }
  return static_cast<int>(libs.size());
}

// User plus system CPU time of the process, in clock ticks.
long cpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return -1;
  std::istringstream rest(line.substr(line.rfind(')') + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::atol(field.c_str());
    if (i == 15) stime = std::atol(field.c_str());
  }
  return utime + stime;
}

// CPU time of all the process's threads, in nanoseconds, from the scheduler's own count (the
// clock ticks of /proc/pid/stat are 10 ms coarse).
long long cpuNanos(pid_t pid) {
  long long total = 0;
  std::error_code error;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    long long onCpu = 0;
    if (schedstat >> onCpu) total += onCpu;
  }
  return total;
}

struct Candidate {
  bool mapped = false;
  int x = 0, y = 0, width = 0, height = 0;  // on the root window, while mapped
};

void locate(Display* d, Window w, Candidate& c) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a)) return;
  Window child;
  XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &c.x, &c.y, &child);
  c.width = a.width;
  c.height = a.height;
}

bool overlaps(const Candidate& c, const XRectangle& r) {
  return r.x < c.x + c.width && c.x < r.x + r.width && r.y < c.y + c.height && c.y < r.y + r.height;
}

int ignoreErrors(Display*, XErrorEvent*) {
  return 0;  // windows come and go while they are looked at
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    std::fputs(
        "usage: zivra-firstpaint [--quiet-ms N] [--settle-ms N] [--idle-ms N] "
        "[--timeout-ms N] -- program [args]\n",
        stderr);
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fputs("zivra-firstpaint: cannot open the display\n", stderr);
    return 2;
  }
  int damageEvent, damageError, major = 0, minor = 0;
  if (!XDamageQueryExtension(d, &damageEvent, &damageError) ||
      !XResQueryVersion(d, &major, &minor) || major * 10 + minor < 12) {
    std::fputs("zivra-firstpaint: the display lacks DAMAGE or X-Resource 1.2\n", stderr);
    return 2;
  }
  XSetErrorHandler(ignoreErrors);
  const Window root = DefaultRootWindow(d);
  XSelectInput(d, root, SubstructureNotifyMask);
  XDamageCreate(d, root, XDamageReportRawRectangles);
  XSync(d, False);

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(o.argv[0], o.argv);
    std::perror("exec");
    _exit(127);
  }

  std::map<Window, Candidate> candidates;
  Window first = 0;  // the program's first top-level window mapped
  Clock::time_point lastPaint{};
  bool painted = false;
  const int fd = ConnectionNumber(d);
  for (;;) {
    const Clock::time_point now = Clock::now();
    if (painted && msSince(lastPaint, now) >= o.quietMs) break;
    if (msSince(start, now) > o.timeoutMs) {
      std::fprintf(stderr, "zivra-firstpaint: %s painted no window in time\n", o.argv[0]);
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      return 1;
    }
    if (!XPending(d)) {
      pollfd p{fd, POLLIN, 0};
      poll(&p, 1, 20);
      continue;
    }
    XEvent e;
    XNextEvent(d, &e);
    const Clock::time_point at = Clock::now();
    if (e.type == CreateNotify && e.xcreatewindow.parent == root &&
        !e.xcreatewindow.override_redirect) {
      const Window w = e.xcreatewindow.window;
      if (inTree(ownerPid(d, w), child)) {
        candidates[w] = {};
        XSelectInput(d, w, StructureNotifyMask);
        // It may have been mapped before the selection took effect.
        XWindowAttributes a;
        if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) {
          candidates[w].mapped = true;
          locate(d, w, candidates[w]);
          if (!first) first = w;
        }
      }
    } else if (e.type == MapNotify && candidates.contains(e.xmap.window)) {
      Candidate& c = candidates[e.xmap.window];
      c.mapped = true;
      locate(d, e.xmap.window, c);
      if (!first) first = e.xmap.window;
    } else if (e.type == UnmapNotify && candidates.contains(e.xunmap.window)) {
      candidates[e.xunmap.window].mapped = false;
    } else if ((e.type == ConfigureNotify || e.type == ReparentNotify) &&
               candidates.contains(e.xany.window)) {
      locate(d, e.xany.window, candidates[e.xany.window]);
    } else if (e.type == damageEvent + XDamageNotify) {
      const auto& n = reinterpret_cast<const XDamageNotifyEvent&>(e);
      if (first && candidates[first].mapped && overlaps(candidates[first], n.area)) {
        lastPaint = at;
        painted = true;
      }
    }
  }
  const double firstPaintMs = msSince(start, lastPaint);
  const double startCpuMs = static_cast<double>(cpuNanos(child)) / 1e6;

  std::this_thread::sleep_for(std::chrono::milliseconds(o.settleMs));
  const long rss = rollup(child, "Rss");
  const long privateDirty = rollup(child, "Private_Dirty");
  const int libs = sharedLibraries(child);
  const long before = cpuTicks(child);
  std::this_thread::sleep_for(std::chrono::milliseconds(o.idleMs));
  const long after = cpuTicks(child);
  const double idlePercent = 100.0 * static_cast<double>(after - before) /
                             static_cast<double>(sysconf(_SC_CLK_TCK)) / (o.idleMs / 1000.0);

  kill(child, SIGTERM);
  for (int i = 0; i < 100 && waitpid(child, nullptr, WNOHANG) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  if (waitpid(child, nullptr, WNOHANG) == 0) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  std::printf("%.1f %.1f %ld %ld %d %.2f\n", firstPaintMs, startCpuMs, rss, privateDirty, libs,
              idlePercent);
  XCloseDisplay(d);
  return 0;
}
