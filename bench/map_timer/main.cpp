// Starts a program and reports how long it took until a window with the given title was
// mapped. It listens for the X server's map notices instead of polling, so the measured
// program has the machine to itself.
//   talveron-map-timer TITLE PROGRAM [ARGUMENT...]
// prints "MILLISECONDS PID" and leaves the program running; fails after 20 s without a window.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

xcb_atom_t atom(xcb_connection_t* x, const char* name) {
  const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(x, 0, strlen(name), name);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
      xcb_intern_atom_reply(x, cookie, nullptr), &free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string property(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name) {
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(x, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
      xcb_get_property_reply(x, cookie, nullptr), &free);
  if (!reply) return {};
  return {static_cast<const char*>(xcb_get_property_value(reply.get())),
          static_cast<size_t>(xcb_get_property_value_length(reply.get()))};
}

int fail(const char* message) {
  std::fprintf(stderr, "map-timer: %s\n", message);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return fail("usage: talveron-map-timer TITLE PROGRAM [ARGUMENT...]");
  const std::string title = argv[1];
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) return fail("cannot open the display");
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  if (xcb_generic_error_t* error = xcb_request_check(
          x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask))) {
    free(error);
    return fail("cannot watch the root window");
  }
  const xcb_atom_t netName = atom(x, "_NET_WM_NAME");

  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int spawned = posix_spawn(&pid, argv[2], &quiet, nullptr, argv + 2, environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return fail("cannot start the program");
  pollfd watch{xcb_get_file_descriptor(x), POLLIN, 0};
  while (Clock::now() - start < std::chrono::seconds(20)) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
      const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
      free(event);
      if (!mapped) continue;
      const Clock::time_point at = Clock::now();
      if (property(x, window, netName) == title || property(x, window, XCB_ATOM_WM_NAME) == title) {
        std::printf("%lld %d\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::milliseconds>(at - start).count()),
                    pid);
        return 0;
      }
    }
    if (xcb_connection_has_error(x)) return fail("lost the display");
    if (waitpid(pid, nullptr, WNOHANG) == pid) return fail("the program ended without a window");
    poll(&watch, 1, 100);
  }
  kill(pid, SIGTERM);
  return fail("no window within 20 s");
}
