// Times what a player waits for, from the X server's own notices (structure and damage) instead
// of polling the program, so the measured program has the machine to itself.
//
//   talveron-window-timer start TITLE PROGRAM [ARGUMENT...]
//     Starts PROGRAM and prints "MAPPED_MS DRAWN_MS PID" once its window titled TITLE has been
//     mapped and first drawn into, then "IDLE_MS CPU_DRAWN_MS CPU_IDLE_MS" once the program has
//     been idle (no CPU time for QUIET_MS): when everything queued by then was done, and the CPU
//     time it had used at the drawing and by then. Leaves the program running.
//   talveron-window-timer click TITLE X Y NEW_TITLE
//     Moves the pointer to (X, Y) in the window titled TITLE, presses and releases the first
//     button there (XTEST), and prints the milliseconds from the press to the first drawing into
//     a window titled NEW_TITLE (a new one, or one that took that title).
//   talveron-window-timer idle PID
//     Waits until PID has been idle.
//
// QUIET_MS (environment, default 250): how long without CPU time counts as idle. Every wait ends
// with a failure after 120 s, time enough for a program run under valgrind.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLongestWait = std::chrono::seconds(120);

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&free)>;

int fail(const char* message) {
  std::fprintf(stderr, "window-timer: %s\n", message);
  return 1;
}

double milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The CPU time a process's threads have used, in nanoseconds (the scheduler's own count, finer
// than the clock ticks of /proc/PID/stat); nothing once the process has gone.
std::optional<long long> cpuNanoseconds(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(tasks.c_str());
  if (!dir) return std::nullopt;
  long long total = 0;
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
    long long onCpu = 0;
    if (stat >> onCpu) total += onCpu;
  }
  closedir(dir);
  return total;
}

struct Idle {
  Clock::time_point at;  // the moment the quiet began
  long long cpu;         // nanoseconds used by then
};

// Waits until the process has used no CPU time for QUIET_MS.
std::optional<Idle> waitUntilIdle(pid_t pid) {
  const char* quietSetting = std::getenv("QUIET_MS");
  const auto quiet = std::chrono::milliseconds(quietSetting ? std::atoi(quietSetting) : 250);
  const Clock::time_point start = Clock::now();
  std::optional<long long> last = cpuNanoseconds(pid);
  Clock::time_point since = start;
  while (last && Clock::now() - start < kLongestWait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const std::optional<long long> now = cpuNanoseconds(pid);
    if (!now) return std::nullopt;
    if (*now != *last) {
      last = now;
      since = Clock::now();
    } else if (Clock::now() - since >= quiet) {
      return Idle{since, *last};
    }
  }
  return std::nullopt;
}

class Display {
 public:
  Display() : x_(xcb_connect(nullptr, nullptr)) {}
  ~Display() { xcb_disconnect(x_); }

  // Opens what the timing needs: the damage extension and the notices of the root's windows.
  const char* open() {
    if (xcb_connection_has_error(x_)) return "cannot open the display";
    damage_ = xcb_get_extension_data(x_, &xcb_damage_id);
    if (!damage_ || !damage_->present) return "the display has no damage extension";
    free(xcb_damage_query_version_reply(x_, xcb_damage_query_version(x_, 1, 1), nullptr));
    root_ = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_generic_error_t* error = xcb_request_check(
            x_, xcb_change_window_attributes_checked(x_, root_, XCB_CW_EVENT_MASK, &mask))) {
      free(error);
      return "cannot watch the root window";
    }
    netName_ = atom("_NET_WM_NAME");
    return nullptr;
  }

  xcb_connection_t* x() const { return x_; }
  xcb_window_t root() const { return root_; }

  std::string title(xcb_window_t window) {
    std::string name = property(window, netName_);
    return name.empty() ? property(window, XCB_ATOM_WM_NAME) : name;
  }

  // Reports the first drawing into `window` from now on, or from the damage's next clearing.
  xcb_damage_damage_t watchDrawing(xcb_window_t window) {
    const xcb_damage_damage_t damage = xcb_generate_id(x_);
    xcb_damage_create(x_, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    return damage;
  }

  bool isDamage(uint8_t type) const { return type == damage_->first_event + XCB_DAMAGE_NOTIFY; }

  // The shown top-level window with this title, if any.
  std::optional<xcb_window_t> shownWindow(const std::string& wanted) {
    const Owned<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(x_, xcb_query_tree(x_, root_), nullptr), &free);
    if (!tree) return std::nullopt;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
      const Owned<xcb_get_window_attributes_reply_t> attributes(
          xcb_get_window_attributes_reply(x_, xcb_get_window_attributes(x_, children[i]), nullptr),
          &free);
      if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
          title(children[i]) == wanted) {
        return children[i];
      }
    }
    return std::nullopt;
  }

  // Every top-level window, for watching them all.
  template <typename Each>
  void forEachWindow(Each each) {
    const Owned<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(x_, xcb_query_tree(x_, root_), nullptr), &free);
    if (!tree) return;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) each(children[i]);
  }

  // Waits for the server to have handled every request sent.
  void sync() { free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr)); }

  // The next notice, waiting up to `timeout` for one.
  Owned<xcb_generic_event_t> next(std::chrono::milliseconds timeout) {
    if (xcb_generic_event_t* event = xcb_poll_for_event(x_)) return {event, &free};
    pollfd watch{xcb_get_file_descriptor(x_), POLLIN, 0};
    poll(&watch, 1, static_cast<int>(timeout.count()));
    return {xcb_poll_for_event(x_), &free};
  }

 private:
  xcb_atom_t atom(const char* name) {
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(x_, xcb_intern_atom(x_, 0, strlen(name), name), nullptr), &free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }

  std::string property(xcb_window_t window, xcb_atom_t name) {
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            x_, xcb_get_property(x_, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr),
        &free);
    if (!reply) return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<size_t>(xcb_get_property_value_length(reply.get()))};
  }

  xcb_connection_t* x_;
  const xcb_query_extension_reply_t* damage_ = nullptr;
  xcb_window_t root_ = 0;
  xcb_atom_t netName_ = XCB_ATOM_NONE;
};

pid_t spawnQuietly(char** argv) {
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&quiet);
  return spawned == 0 ? pid : 0;
}

int start(Display& display, const std::string& title, char** program) {
  const Clock::time_point start = Clock::now();
  const pid_t pid = spawnQuietly(program);
  if (pid == 0) return fail("cannot start the program");
  std::optional<xcb_window_t> window;  // the one with the title, once mapped
  Clock::time_point mapped;
  while (Clock::now() - start < kLongestWait) {
    while (const auto event = display.next(std::chrono::milliseconds(100))) {
      const Clock::time_point at = Clock::now();
      const uint8_t type = event->response_type & 0x7f;
      if (type == XCB_CREATE_NOTIFY) {
        // Every new top-level window is watched for drawing from its start.
        display.watchDrawing(reinterpret_cast<xcb_create_notify_event_t*>(event.get())->window);
        xcb_flush(display.x());
      } else if (type == XCB_MAP_NOTIFY && !window) {
        const xcb_window_t shown = reinterpret_cast<xcb_map_notify_event_t*>(event.get())->window;
        if (display.title(shown) == title) {
          window = shown;
          mapped = at;
        }
      } else if (display.isDamage(type) && window &&
                 reinterpret_cast<xcb_damage_notify_event_t*>(event.get())->drawable == *window) {
        const std::optional<long long> drawnCpu = cpuNanoseconds(pid);
        std::printf("%.0f %.0f %d\n", milliseconds(mapped - start), milliseconds(at - start), pid);
        std::fflush(stdout);
        const std::optional<Idle> idle = waitUntilIdle(pid);
        if (!idle || !drawnCpu) return fail("the program never went idle");
        std::printf("%.0f %.2f %.2f\n", milliseconds(idle->at - start), *drawnCpu / 1e6,
                    idle->cpu / 1e6);
        return 0;
      }
    }
    if (xcb_connection_has_error(display.x())) return fail("lost the display");
    if (waitpid(pid, nullptr, WNOHANG) == pid) return fail("the program ended without drawing");
  }
  kill(pid, SIGTERM);
  return fail("no window drawn in time");
}

int click(Display& display, const std::string& title, int x, int y, const std::string& newTitle) {
  xcb_connection_t* const c = display.x();
  const Clock::time_point asked = Clock::now();
  std::optional<xcb_window_t> window;
  while (!(window = display.shownWindow(title))) {
    if (Clock::now() - asked > kLongestWait) return fail("no window of that title");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const Owned<xcb_translate_coordinates_reply_t> at(
      xcb_translate_coordinates_reply(
          c, xcb_translate_coordinates(c, *window, display.root(), x, y), nullptr),
      &free);
  if (!at) return fail("cannot place the pointer");
  // The pointer arrives first, and what it touches on the way is drawn before the press.
  xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, display.root(), at->dst_x,
                      at->dst_y, 0);
  xcb_flush(c);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  // What was drawn before the press is forgotten: the windows there are watched from the press.
  std::vector<xcb_damage_damage_t> watched;
  display.forEachWindow([&](xcb_window_t w) { watched.push_back(display.watchDrawing(w)); });
  display.sync();
  while (display.next(std::chrono::milliseconds(0))) {
  }
  for (const xcb_damage_damage_t damage : watched) {
    xcb_damage_subtract(c, damage, XCB_NONE, XCB_NONE);
  }
  display.sync();
  while (display.next(std::chrono::milliseconds(0))) {
  }
  const Clock::time_point pressed = Clock::now();
  xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_flush(c);
  while (Clock::now() - pressed < kLongestWait) {
    const auto event = display.next(std::chrono::milliseconds(100));
    if (!event) {
      if (xcb_connection_has_error(c)) return fail("lost the display");
      continue;
    }
    const Clock::time_point now = Clock::now();
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      display.watchDrawing(reinterpret_cast<xcb_create_notify_event_t*>(event.get())->window);
      xcb_flush(c);
    } else if (display.isDamage(type)) {
      const xcb_window_t drawn =
          reinterpret_cast<xcb_damage_notify_event_t*>(event.get())->drawable;
      if (display.title(drawn) == newTitle) {
        std::printf("%.2f\n", milliseconds(now - pressed));
        return 0;
      }
    }
  }
  return fail("no window of the new title drawn in time");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "idle" && argc == 3) return waitUntilIdle(std::atoi(argv[2])) ? 0 : 1;
  Display display;
  if (const char* problem = display.open()) return fail(problem);
  if (command == "start" && argc >= 4) return start(display, argv[2], argv + 3);
  if (command == "click" && argc == 6) {
    return click(display, argv[2], std::atoi(argv[3]), std::atoi(argv[4]), argv[5]);
  }
  return fail(
      "usage: talveron-window-timer start TITLE PROGRAM [ARGUMENT...] | "
      "click TITLE X Y NEW_TITLE | idle PID");
}
