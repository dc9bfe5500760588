// bench_start_probe: starts a program and watches from outside, on the X
// display, how long its window takes to appear and to be painted, and how
// much memory the program has used at its peak by then. scripts/bench-startup
// runs it for the program and for the bare Qt window alike, so both are
// measured by the same code, and neither needs any code of its own for it.
//
//   bench_start_probe [--cpu N] [--timeout-ms T] [--settle-ms S] [--verbose]
//                     -- PROGRAM [ARGUMENT...]
//
// Prints one line "MAP_US PAINT_US PEAK_KB CPU_US", all integers:
//   MAP_US    microseconds from just before the program is started until the
//             X server reports the map of its first top-level window (one
//             that is not override-redirect and whose _NET_WM_PID is the
//             program's);
//   PAINT_US  microseconds until the first drawing into that window after its
//             map, reported by the DAMAGE extension, after which the window's
//             pixels are no longer all of one colour (so a plain background
//             fill by the server would not count as the program's paint);
//   PEAK_KB   the program's VmHWM (peak resident set size), read S ms
//             (default 300) after the first paint;
//   CPU_US    the processor time all the program's threads had used when the
//             first paint was seen (/proc/PID/task/*/schedstat): unlike the
//             times above, it hardly changes when other work shares the
//             processor.
// The program then gets SIGTERM (SIGKILL 3 s later if still running).
// --cpu N pins the program to processor N. Exit status 1 when the program
// ends early or a step takes longer than T ms (default 10000), 2 for a usage
// or display error; the program never outlives the probe.
//
// The times are taken on CLOCK_MONOTONIC when each event is read; the probe
// sleeps in poll() in between, so it adds no work to the program's own.
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

struct Options {
  int cpu = -1;
  std::int64_t timeoutMs = 10000;
  std::int64_t settleMs = 300;
  bool verbose = false;
  std::vector<char*> command;  // null-terminated, for execvp
};

struct Rect {
  std::int32_t x = 0, y = 0, width = 0, height = 0;
};

// Microseconds on the monotonic clock: the one clock every reading is taken
// on, unaffected by the wall clock being set.
std::int64_t NowMicros() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

[[noreturn]] void Usage(const char* message) {
  std::fprintf(stderr,
               "bench_start_probe: %s\n"
               "usage: bench_start_probe [--cpu N] [--timeout-ms T] [--settle-ms S] [--verbose] "
               "-- PROGRAM [ARGUMENT...]\n",
               message);
  std::exit(kExitUsage);
}

std::int64_t ParseNumber(const char* text, const char* what) {
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || value < 0) {
    Usage((std::string(what) + " takes a number that is not negative").c_str());
  }
  return value;
}

Options ParseOptions(int argc, char* argv[]) {
  Options options;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const bool hasValue = i + 1 < argc;
    if (argument == "--") {
      ++i;
      break;
    } else if (argument == "--verbose") {
      options.verbose = true;
    } else if (argument == "--cpu" && hasValue) {
      options.cpu = static_cast<int>(ParseNumber(argv[++i], "--cpu"));
    } else if (argument == "--timeout-ms" && hasValue) {
      options.timeoutMs = ParseNumber(argv[++i], "--timeout-ms");
    } else if (argument == "--settle-ms" && hasValue) {
      options.settleMs = ParseNumber(argv[++i], "--settle-ms");
    } else {
      Usage(("unknown option " + std::string(argument)).c_str());
    }
  }
  if (i >= argc) Usage("no program to start");
  options.command.assign(argv + i, argv + argc);
  options.command.push_back(nullptr);
  return options;
}

// The program being watched: started once, always ended by the destructor.
class Child {
 public:
  Child(const Options& options, int displayFd) {
    pid_ = fork();
    if (pid_ < 0) {
      std::perror("bench_start_probe: fork");
      std::exit(kExitUsage);
    }
    if (pid_ == 0) {
      ::close(displayFd);
      if (options.cpu >= 0) {
        cpu_set_t cpus;
        CPU_ZERO(&cpus);
        CPU_SET(static_cast<std::size_t>(options.cpu), &cpus);
        if (sched_setaffinity(0, sizeof cpus, &cpus) != 0) {
          std::perror("bench_start_probe: sched_setaffinity");
          _exit(127);
        }
      }
      execvp(options.command[0], options.command.data());
      std::fprintf(stderr, "bench_start_probe: cannot start %s: %s\n", options.command[0],
                   std::strerror(errno));
      _exit(127);
    }
    // A descriptor that becomes readable when the program ends; without one
    // (older kernels) the loop below looks every 10 ms.
    pidFd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
  }

  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  ~Child() {
    End();
    if (pidFd_ >= 0) ::close(pidFd_);
  }

  pid_t pid() const { return pid_; }
  int pidFd() const { return pidFd_; }

  // Whether the program has ended; if so, its wait status is kept.
  bool Ended() {
    if (ended_) return true;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      ended_ = true;
      status_ = status;
    }
    return ended_;
  }

  std::string Describe() const {
    if (WIFEXITED(status_)) return "exited with status " + std::to_string(WEXITSTATUS(status_));
    if (WIFSIGNALED(status_)) return "was killed by signal " + std::to_string(WTERMSIG(status_));
    return "ended";
  }

  // The peak resident set size in kB, or nothing when it cannot be read.
  std::optional<long> PeakKilobytes() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return std::nullopt;
  }

  // Processor time used so far by the program's threads, in microseconds.
  std::int64_t CpuMicros() const {
    std::int64_t nanos = 0;
    std::error_code error;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/task", error)) {
      std::ifstream schedstat(task.path() / "schedstat");
      long long onCpu = 0;
      if (schedstat >> onCpu) nanos += onCpu;
    }
    return nanos / 1000;
  }

  // Asks the program to end, and makes sure it does.
  void End() {
    if (Ended()) return;
    kill(pid_, SIGTERM);
    const std::int64_t deadline = NowMicros() + 3000000;
    while (!Ended() && NowMicros() < deadline) usleep(10000);
    if (!Ended()) {
      std::fprintf(stderr, "bench_start_probe: the program did not end on SIGTERM; killing it\n");
      kill(pid_, SIGKILL);
      waitpid(pid_, &status_, 0);
      ended_ = true;
    }
  }

 private:
  pid_t pid_ = -1;
  int pidFd_ = -1;
  bool ended_ = false;
  int status_ = 0;
};

struct FreeDeleter {
  void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;

class Probe {
 public:
  explicit Probe(Options options) : options_(std::move(options)) {
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_)) Fail(kExitUsage, "cannot open the display $DISPLAY");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    root_ = screens.data->root;
    screenWidth_ = screens.data->width_in_pixels;
    screenHeight_ = screens.data->height_in_pixels;

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (damage == nullptr || !damage->present) Fail(kExitUsage, "the display has no DAMAGE");
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    XcbReply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        connection_,
        xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    if (!version) Fail(kExitUsage, "the display's DAMAGE does not answer");

    // Every window created, configured or mapped on the root, and every
    // drawing anywhere on the screen (a damage on the root covers its
    // children too).
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    Check(xcb_change_window_attributes_checked(connection_, root_, XCB_CW_EVENT_MASK, &events),
          "cannot watch the root window");
    const xcb_damage_damage_t rootDamage = xcb_generate_id(connection_);
    Check(xcb_damage_create_checked(connection_, rootDamage, root_,
                                    XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES),
          "cannot watch drawing on the screen");
    XcbReply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, 11, "_NET_WM_PID"), nullptr));
    if (!atom) Fail(kExitUsage, "cannot look up _NET_WM_PID");
    netWmPid_ = atom->atom;
    fcntl(xcb_get_file_descriptor(connection_), F_SETFD, FD_CLOEXEC);
  }

  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;
  ~Probe() { xcb_disconnect(connection_); }

  int Run() {
    start_ = NowMicros();
    child_ = std::make_unique<Child>(options_, xcb_get_file_descriptor(connection_));
    const std::int64_t timeout = start_ + options_.timeoutMs * 1000;
    while (true) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        Handle(event, NowMicros());
        std::free(event);
      }
      if (xcb_connection_has_error(connection_)) Fail(kExitUsage, "lost the display");
      PollOwnerReply();
      if (child_->Ended()) {
        const char* when = paintUs_ ? "within the settling time after its first paint"
                           : mapUs_ ? "before its window was painted"
                                    : "before its window was mapped";
        Fail(kExitFailed, "the program " + child_->Describe() + " " + when);
      }
      const std::int64_t now = NowMicros();
      if (paintUs_ && owner_ == Owner::kProgram && now >= start_ + *paintUs_ + settleUs()) break;
      if (!(paintUs_ && owner_ == Owner::kProgram) && now >= timeout) {
        Fail(kExitFailed, "no window of the program was " +
                              std::string(mapUs_ ? "painted" : "mapped") + " within " +
                              std::to_string(options_.timeoutMs) + " ms");
      }
      const std::int64_t until =
          paintUs_ && owner_ == Owner::kProgram ? start_ + *paintUs_ + settleUs() : timeout;
      Wait(until - now);
    }
    const std::optional<long> peak = child_->PeakKilobytes();
    if (!peak) Fail(kExitFailed, "cannot read the program's VmHWM");
    child_->End();
    std::printf("%lld %lld %ld %lld\n", static_cast<long long>(*mapUs_),
                static_cast<long long>(*paintUs_), *peak, static_cast<long long>(cpuUs_));
    return 0;
  }

 private:
  enum class Owner { kUnknown, kProgram };

  std::int64_t settleUs() const { return options_.settleMs * 1000; }

  [[noreturn]] void Fail(int status, const std::string& message) {
    std::fprintf(stderr, "bench_start_probe: %s\n", message.c_str());
    child_.reset();
    std::exit(status);
  }

  void Check(xcb_void_cookie_t cookie, const char* message) {
    XcbReply<xcb_generic_error_t> error(xcb_request_check(connection_, cookie));
    if (error) Fail(kExitUsage, message);
  }

  void Log(std::int64_t now, const std::string& what) const {
    if (!options_.verbose) return;
    std::fprintf(stderr, "%9.3f ms  %s\n", static_cast<double>(now - start_) / 1000.0,
                 what.c_str());
  }

  void Wait(std::int64_t micros) {
    pollfd fds[2] = {{xcb_get_file_descriptor(connection_), POLLIN, 0},
                     {child_->pidFd(), POLLIN, 0}};
    const nfds_t count = child_->pidFd() >= 0 ? 2 : 1;
    std::int64_t millis = std::max<std::int64_t>(1, (micros + 999) / 1000);
    // Without a descriptor for the program's end, look again soon.
    if (child_->pidFd() < 0) millis = std::min<std::int64_t>(millis, 10);
    poll(fds, count, static_cast<int>(millis));
  }

  void Handle(xcb_generic_event_t* event, std::int64_t now) {
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
      if (created->parent == root_) {
        windows_[created->window] = {created->x, created->y,
                                     created->width + 2 * created->border_width,
                                     created->height + 2 * created->border_width};
      }
    } else if (type == XCB_CONFIGURE_NOTIFY) {
      const auto* configured = reinterpret_cast<xcb_configure_notify_event_t*>(event);
      windows_[configured->window] = {configured->x, configured->y,
                                      configured->width + 2 * configured->border_width,
                                      configured->height + 2 * configured->border_width};
    } else if (type == XCB_MAP_NOTIFY) {
      const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
      Log(now, "map of window " + std::to_string(mapped->window) +
                   (mapped->override_redirect ? " (override-redirect)" : ""));
      if (!mapUs_ && !mapped->override_redirect) {
        window_ = mapped->window;
        mapUs_ = now - start_;
        owner_ = Owner::kUnknown;
        // Asked now, answered while the loop goes on: the answer must not
        // hold back the reading of the next events.
        ownerRequest_ =
            xcb_get_property(connection_, 0, window_, netWmPid_, XCB_ATOM_CARDINAL, 0, 1).sequence;
        xcb_flush(connection_);
      }
    } else if (type == damageEvent_) {
      const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
      Log(now, "drawing at " + std::to_string(damage->area.x) + "," +
                   std::to_string(damage->area.y) + " " + std::to_string(damage->area.width) + "x" +
                   std::to_string(damage->area.height));
      if (mapUs_ && !paintUs_ && Overlaps(damage->area)) {
        // Read before the pixels are fetched, as the program runs on.
        const std::int64_t cpu = child_->CpuMicros();
        if (!PlainColour()) {
          paintUs_ = now - start_;
          cpuUs_ = cpu;
          Log(now, "first paint of the program's window");
        }
      }
    }
  }

  void PollOwnerReply() {
    if (owner_ != Owner::kUnknown || !mapUs_) return;
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (!xcb_poll_for_reply(connection_, ownerRequest_, &reply, &error)) return;
    XcbReply<xcb_get_property_reply_t> property(static_cast<xcb_get_property_reply_t*>(reply));
    XcbReply<xcb_generic_error_t> failure(error);
    std::uint32_t pid = 0;
    if (property && property->format == 32 && xcb_get_property_value_length(property.get()) == 4) {
      std::memcpy(&pid, xcb_get_property_value(property.get()), sizeof pid);
    }
    if (pid != 0 && static_cast<pid_t>(pid) == child_->pid()) {
      owner_ = Owner::kProgram;
      return;
    }
    // Someone else's window: wait for the program's own.
    Log(NowMicros(), "window " + std::to_string(window_) + " has _NET_WM_PID " +
                         std::to_string(pid) + ", not the program's; ignored");
    mapUs_.reset();
    paintUs_.reset();
  }

  // The watched window's place on the screen, cut to the screen.
  Rect Visible() const {
    Rect window;
    if (const auto known = windows_.find(window_); known != windows_.end()) {
      window = known->second;
    } else {
      XcbReply<xcb_get_geometry_reply_t> geometry(
          xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window_), nullptr));
      if (geometry) {
        window = {geometry->x, geometry->y, geometry->width + 2 * geometry->border_width,
                  geometry->height + 2 * geometry->border_width};
      }
    }
    const std::int32_t left = std::max(window.x, 0);
    const std::int32_t top = std::max(window.y, 0);
    const std::int32_t right = std::min(window.x + window.width, std::int32_t{screenWidth_});
    const std::int32_t bottom = std::min(window.y + window.height, std::int32_t{screenHeight_});
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
  }

  bool Overlaps(const xcb_rectangle_t& area) const {
    const Rect window = Visible();
    return area.x < window.x + window.width && window.x < area.x + area.width &&
           area.y < window.y + window.height && window.y < area.y + area.height;
  }

  // Whether the window's pixels on the screen are all of one colour: then
  // what was drawn is a background, not the program's picture.
  bool PlainColour() const {
    const Rect window = Visible();
    if (window.width == 0 || window.height == 0) return true;
    XcbReply<xcb_get_image_reply_t> image(xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_,
                      static_cast<std::int16_t>(window.x), static_cast<std::int16_t>(window.y),
                      static_cast<std::uint16_t>(window.width),
                      static_cast<std::uint16_t>(window.height), ~0U),
        nullptr));
    if (!image) return true;
    const int length = xcb_get_image_data_length(image.get());
    const std::uint8_t* data = xcb_get_image_data(image.get());
    const auto bytes = static_cast<std::size_t>(std::max(length, 0));
    if (bytes < 4) return true;
    // 32 bits a pixel on a 24-bit display; the padding byte is not compared.
    for (std::size_t i = 4; i + 3 < bytes; i += 4) {
      if (std::memcmp(data + i, data, 3) != 0) return false;
    }
    return true;
  }

  Options options_;
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  std::uint16_t screenWidth_ = 0;
  std::uint16_t screenHeight_ = 0;
  std::uint8_t damageEvent_ = 0;
  xcb_atom_t netWmPid_ = 0;
  std::unordered_map<xcb_window_t, Rect> windows_;
  std::unique_ptr<Child> child_;
  std::int64_t start_ = 0;
  xcb_window_t window_ = 0;
  std::optional<std::int64_t> mapUs_;
  std::optional<std::int64_t> paintUs_;
  std::int64_t cpuUs_ = 0;
  Owner owner_ = Owner::kUnknown;
  unsigned int ownerRequest_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
  // A program that ends while its output pipe is closed must not end the probe.
  std::signal(SIGPIPE, SIG_IGN);
  Probe probe(ParseOptions(argc, argv));
  return probe.Run();
}
