// Runs a command with its standard output a socket that keeps the boundary of
// every write (SOCK_SEQPACKET), or a pipe, and prints what the command sent:
// from the socket, each message as its size in bytes, a blank and the message
// itself; from the pipe, the bytes as they came. Exits with the command's
// status, or 125 when it cannot run it.
//
// usage: stdout_probe [OPTION...] COMMAND [ARGUMENT...]
//   --pipe         a pipe instead of the socket
//   --nonblocking  the command's end is non-blocking (O_NONBLOCK)
//   --full         the command's end is full when it starts; the probe begins
//                  to read 0.3 s later and leaves out what it filled it with
//   --interrupt    the command is sent SIGINT just before the probe reads
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>

namespace {

struct Options {
  bool pipe = false;
  bool nonblocking = false;
  bool full = false;
  bool interrupt = false;
};

int Fail(const char* what) {
  std::perror(what);
  return 125;
}

bool SetNonblocking(int fd, bool on) {
  const int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && ::fcntl(fd, F_SETFL, on ? flags | O_NONBLOCK : flags & ~O_NONBLOCK) == 0;
}

// Writes to the non-blocking `fd` until it takes no more: first in large
// pieces, then a byte at a time into what room is left. Returns how many
// bytes (a pipe) or messages (a socket) it wrote, or -1.
long Fill(int fd, bool pipe) {
  const char filler[1024] = {};
  long filled = 0;
  for (const std::size_t size : {sizeof filler, std::size_t{1}}) {
    ssize_t written = 0;
    while ((written = ::write(fd, filler, size)) > 0) filled += pipe ? written : 1;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
  }
  return filled;
}

// What came out of the pipe, less the first `filled` bytes.
std::string ReadPipe(int fd, long filled) {
  std::string bytes;
  char buffer[4096];
  ssize_t size = 0;
  while ((size = ::read(fd, buffer, sizeof buffer)) > 0) {
    bytes.append(buffer, static_cast<std::size_t>(size));
  }
  return bytes.substr(std::min(static_cast<std::size_t>(filled), bytes.size()));
}

// Each message that came out of the socket, framed, less the first `filled`.
std::string ReadMessages(int fd, long filled) {
  // Larger than any line: a message that does not fit would be cut (MSG_TRUNC).
  char message[4096];
  std::string report;
  ssize_t size = 0;
  for (long seen = 0; (size = ::recv(fd, message, sizeof message, MSG_TRUNC)) > 0; ++seen) {
    if (seen < filled) continue;
    const auto kept = std::min(static_cast<std::size_t>(size), sizeof message);
    report += std::to_string(size) + ' ';
    report.append(message, kept);
  }
  return report;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  int first = 1;
  for (; first < argc && std::string_view(argv[first]).starts_with("--"); ++first) {
    const std::string_view option = argv[first];
    if (option == "--pipe") {
      options.pipe = true;
    } else if (option == "--nonblocking") {
      options.nonblocking = true;
    } else if (option == "--full") {
      options.full = true;
    } else if (option == "--interrupt") {
      options.interrupt = true;
    } else {
      break;
    }
  }
  if (first == argc || std::string_view(argv[first]).starts_with("--")) {
    std::fputs("usage: stdout_probe [--pipe] [--nonblocking] [--full] [--interrupt] COMMAND...\n",
               stderr);
    return 125;
  }

  // The probe reads from ends[0]; the command writes to ends[1].
  int ends[2];
  if ((options.pipe ? ::pipe(ends) : ::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends)) != 0) {
    return Fail("stdout_probe: pipe or socketpair");
  }
  long filled = 0;
  if (options.full) {
    if (!SetNonblocking(ends[1], true)) return Fail("stdout_probe: fcntl");
    if ((filled = Fill(ends[1], options.pipe)) < 0) return Fail("stdout_probe: fill");
  }
  if (!SetNonblocking(ends[1], options.nonblocking)) return Fail("stdout_probe: fcntl");

  const pid_t child = ::fork();
  if (child < 0) return Fail("stdout_probe: fork");
  if (child == 0) {
    ::dup2(ends[1], STDOUT_FILENO);
    ::close(ends[0]);
    ::close(ends[1]);
    ::execvp(argv[first], argv + first);
    std::perror("stdout_probe: exec");
    ::_exit(125);
  }
  ::close(ends[1]);  // so the read sees the end once the command is done

  if (options.full) std::this_thread::sleep_for(std::chrono::milliseconds(300));
  if (options.interrupt) ::kill(child, SIGINT);
  const std::string report =
      options.pipe ? ReadPipe(ends[0], filled) : ReadMessages(ends[0], filled);
  std::fwrite(report.data(), 1, report.size(), stdout);

  int status = 0;
  if (::waitpid(child, &status, 0) != child) return 125;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
