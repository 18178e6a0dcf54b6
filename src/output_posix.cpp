#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "output.h"

namespace {

std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

// Standard output may be non-blocking, set so by whoever shares it. A write
// that would block waits until standard output can take bytes, then is tried
// again with the same bytes, so that a line still goes out in one write.
WriteResult WriteSome(std::string_view rest) {
  for (;;) {
    const ssize_t written = ::write(STDOUT_FILENO, rest.data(), rest.size());
    if (written >= 0) return {static_cast<std::size_t>(written), {}};
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd output{STDOUT_FILENO, POLLOUT, 0};
      if (::poll(&output, 1, -1) < 0 && errno != EINTR) return {0, LastError()};
    } else if (errno != EINTR) {
      return {0, LastError()};
    }
  }
}

class StandardOutput final : public Output {
 public:
  WriteResult Write(std::string_view bytes) override { return WriteInFull(bytes, WriteSome); }
};

// Uses _exit because it is async-signal-safe; exit would run atexit handlers and flush stdio in
// the middle of interrupted code.
extern "C" void ExitOnInterrupt(int /*signal*/) { ::_exit(2); }

void Handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  ::sigaction(signal, &action, nullptr);
}

bool Ignored(int signal) {
  struct sigaction action {};
  return ::sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}

}  // namespace

Output& StartUp() {
  // An interrupt that the parent ignores (as a shell does for a command in
  // the background) stays ignored.
  if (!Ignored(SIGINT)) Handle(SIGINT, ExitOnInterrupt);
  // A pipe whose reader has gone must fail the write (EPIPE), not end the run.
  Handle(SIGPIPE, SIG_IGN);
  static StandardOutput standard_output;
  return standard_output;
}
