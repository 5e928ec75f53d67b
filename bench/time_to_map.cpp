// time_to_map ROUNDS OUT.json FOLDER PROGRAM...: each round starts every
// PROGRAM FOLDER in turn, in the reverse order every other round, and takes
// the time from the start until the X server maps the program's first
// top-level window (the MapNotify on the root, as the server sends it, without
// polling), then ends the program. Writes the medians as side_by_side.py does
// ({"results": [{"command", "median", "times"}]}, seconds). Run on $DISPLAY by
// scripts/benchmarks.sh; two rounds warm up first.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void Drain(xcb_connection_t* connection) {
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) std::free(event);
}

// Seconds from the start of `program folder` until a window is mapped; negative after 10 s without one.
double TimeToMap(xcb_connection_t* connection, const char* program, const char* folder) {
  Drain(connection);
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    execl(program, program, folder, static_cast<char*>(nullptr));
    _exit(127);
  }
  double seconds = -1;
  pollfd events{xcb_get_file_descriptor(connection), POLLIN, 0};
  while (seconds < 0) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
      std::free(event);
      if (mapped) {
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        break;
      }
    }
    if (seconds < 0 && poll(&events, 1, 10000) <= 0) break;
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  usleep(20000);  // the window's unmapping and its destruction come and go
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: time_to_map ROUNDS OUT.json FOLDER PROGRAM...\n");
    return 2;
  }
  const int rounds = std::atoi(argv[1]);
  const std::vector<const char*> programs(argv + 4, argv + argc);
  const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, nullptr),
                                                                                xcb_disconnect);
  if (xcb_connection_has_error(connection.get())) {
    std::fprintf(stderr, "time_to_map: cannot connect to the X server\n");
    return 1;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection.get(), screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection.get());

  std::vector<std::vector<double>> times(programs.size());
  for (int round = 0; round < rounds + 2; ++round) {
    for (std::size_t k = 0; k < programs.size(); ++k) {
      // Every other round runs them in the reverse order: neither gains from coming first.
      const std::size_t i = round % 2 == 0 ? k : programs.size() - 1 - k;
      const double seconds = TimeToMap(connection.get(), programs[i], argv[3]);
      if (seconds < 0) {
        std::fprintf(stderr, "time_to_map: %s showed no window\n", programs[i]);
        return 1;
      }
      if (round >= 2) times[i].push_back(seconds);
    }
  }
  std::ofstream out(argv[2]);
  out << "{\"results\": [";
  for (std::size_t i = 0; i < programs.size(); ++i) {
    std::vector<double> sorted = times[i];
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    const double median = n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    out << (i > 0 ? ", " : "") << "{\"command\": \"" << programs[i] << "\", \"median\": " << median << ", \"times\": [";
    for (std::size_t k = 0; k < n; ++k) out << (k > 0 ? ", " : "") << times[i][k];
    out << "]}";
  }
  out << "]}\n";
  return out.good() ? 0 : 1;
}
