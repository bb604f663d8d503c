// Starts a program and reports how long it took until its window with the given title was
// mapped, and until the program first drew into it. It listens to the X server's notices
// (structure and damage) instead of polling, so the measured program has the machine to itself.
//   talveron-window-timer TITLE PROGRAM [ARGUMENT...]
// prints "MAPPED_MS DRAWN_MS PID" and leaves the program running; fails after 120 s, time enough
// for a program started under valgrind.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&free)>;

xcb_atom_t atom(xcb_connection_t* x, const char* name) {
  const Owned<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, strlen(name), name), nullptr), &free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string property(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name) {
  const Owned<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(
          x, xcb_get_property(x, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr),
      &free);
  if (!reply) return {};
  return {static_cast<const char*>(xcb_get_property_value(reply.get())),
          static_cast<size_t>(xcb_get_property_value_length(reply.get()))};
}

int fail(const char* message) {
  std::fprintf(stderr, "window-timer: %s\n", message);
  return 1;
}

long long milliseconds(Clock::duration d) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
}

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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return fail("usage: talveron-window-timer TITLE PROGRAM [ARGUMENT...]");
  const std::string title = argv[1];
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) return fail("cannot open the display");
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
  if (!damage || !damage->present) return fail("the display has no damage extension");
  free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  if (xcb_generic_error_t* error = xcb_request_check(
          x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask))) {
    free(error);
    return fail("cannot watch the root window");
  }
  const xcb_atom_t netName = atom(x, "_NET_WM_NAME");

  const Clock::time_point start = Clock::now();
  const pid_t pid = spawnQuietly(argv + 2);
  if (pid == 0) return fail("cannot start the program");
  std::optional<xcb_window_t> window;  // the one with the title, once mapped
  Clock::time_point mapped;
  pollfd watch{xcb_get_file_descriptor(x), POLLIN, 0};
  while (Clock::now() - start < std::chrono::seconds(120)) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      const Clock::time_point at = Clock::now();
      const uint8_t type = event->response_type & 0x7f;
      if (type == XCB_CREATE_NOTIFY) {
        // Every new top-level window is watched for drawing from its start.
        const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
        xcb_damage_create(x, xcb_generate_id(x), created->window,
                          XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(x);
      } else if (type == XCB_MAP_NOTIFY && !window) {
        const xcb_window_t shown = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
        if (property(x, shown, netName) == title || property(x, shown, XCB_ATOM_WM_NAME) == title) {
          window = shown;
          mapped = at;
        }
      } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && window &&
                 reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable == *window) {
        std::printf("%lld %lld %d\n", milliseconds(mapped - start), milliseconds(at - start), pid);
        free(event);
        return 0;
      }
      free(event);
    }
    if (xcb_connection_has_error(x)) return fail("lost the display");
    if (waitpid(pid, nullptr, WNOHANG) == pid) return fail("the program ended without drawing");
    poll(&watch, 1, 100);
  }
  kill(pid, SIGTERM);
  return fail("no window drawn within 120 s");
}
