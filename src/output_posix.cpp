#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "output.h"

namespace {

class StandardOutput final : public Output {
 public:
  WriteResult Write(std::string_view bytes) override {
    WriteResult result;
    while (result.bytes < bytes.size()) {
      const ssize_t written =
          ::write(STDOUT_FILENO, bytes.data() + result.bytes, bytes.size() - result.bytes);
      if (written < 0) {
        if (errno == EINTR) continue;
        result.error = std::error_code(errno, std::generic_category());
        break;
      }
      result.bytes += static_cast<std::size_t>(written);
    }
    return result;
  }
};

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
