/*
 * Sends bytes to descriptor 1 through WriteInFull, which resumes short writes while the lambda
 * here repeats interrupted calls; StartUp sets both signal dispositions before it returns the one
 * shared output object.
 */
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "output.h"

namespace {

class StandardOutput final : public Output {
 public:
  WriteResult Write(std::string_view bytes) override {
    return WriteInFull(bytes, [](std::string_view rest) -> WriteResult {
      for (;;) {
        const ssize_t written = ::write(STDOUT_FILENO, rest.data(), rest.size());
        if (written >= 0) return {static_cast<std::size_t>(written), {}};
        if (errno != EINTR) return {0, std::error_code(errno, std::generic_category())};
      }
    });
  }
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

}  // namespace

Output& StartUp() {
  Handle(SIGINT, ExitOnInterrupt);
  // A pipe whose reader has gone must fail the write (EPIPE), not end the run.
  Handle(SIGPIPE, SIG_IGN);
  static StandardOutput standard_output;
  return standard_output;
}
