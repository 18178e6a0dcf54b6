// Runs a command with its standard output a socket that keeps the boundary of
// every write (SOCK_SEQPACKET), and prints each message it sends as its size in
// bytes, a blank and the message itself. Exits with the command's status, or
// 125 when it cannot run it.
//
// usage: message_probe COMMAND [ARGUMENT...]
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: message_probe COMMAND [ARGUMENT...]\n", stderr);
    return 125;
  }
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) != 0) {
    std::perror("message_probe: socketpair");
    return 125;
  }
  const pid_t child = ::fork();
  if (child < 0) {
    std::perror("message_probe: fork");
    return 125;
  }
  if (child == 0) {
    ::dup2(ends[1], STDOUT_FILENO);
    ::close(ends[0]);
    ::close(ends[1]);
    ::execvp(argv[1], argv + 1);
    std::perror("message_probe: exec");
    ::_exit(125);
  }
  ::close(ends[1]);  // so the read sees the end once the command is done

  // Larger than any line: a message that does not fit would be cut (MSG_TRUNC).
  char message[4096];
  std::string report;
  for (;;) {
    const ssize_t size = ::recv(ends[0], message, sizeof message, MSG_TRUNC);
    if (size <= 0) break;
    const auto kept = std::min(static_cast<std::size_t>(size), sizeof message);
    report += std::to_string(size) + ' ';
    report.append(message, kept);
  }
  std::fwrite(report.data(), 1, report.size(), stdout);

  int status = 0;
  if (::waitpid(child, &status, 0) != child) return 125;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
