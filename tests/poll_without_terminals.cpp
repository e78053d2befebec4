// Preloaded into the program by the terminal tests: a system whose poll does not work on
// terminals and answers POLLNVAL for them at once, as macOS's does. Any other descriptor is
// polled as usual.
#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

namespace {

using Poll = int (*)(struct pollfd*, nfds_t, int);

}  // namespace

extern "C" int poll(struct pollfd* watched, nfds_t count, int timeout_ms) {
  int answered = 0;
  for (nfds_t i = 0; i < count; ++i) {
    if (isatty(watched[i].fd) == 1) {
      watched[i].revents = POLLNVAL;
      ++answered;
    }
  }
  if (answered > 0) return answered;
  static const auto system_poll = reinterpret_cast<Poll>(dlsym(RTLD_NEXT, "poll"));
  return system_poll(watched, count, timeout_ms);
}
