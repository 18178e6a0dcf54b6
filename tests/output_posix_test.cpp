#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "output.h"

namespace {

using testing::ExitedWithCode;

// These run in a child process (a death test), since they take over the
// process's signal dispositions and its standard output.

TEST(StartUpDeathTest, InterruptEndsTheProcessWithStatusTwoUnlessIgnoredOnEntry) {
  // The child sets the disposition it was started with, then goes on to
  // exit 0 unless the interrupt ended it.
  const struct {
    const char* what;
    void (*on_entry)(int);
    int status;
  } cases[] = {
      {"default on entry", SIG_DFL, 2},
      {"ignored on entry", SIG_IGN, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EXIT(
        {
          std::signal(SIGINT, c.on_entry);
          StartUp();
          std::raise(SIGINT);
          std::_Exit(0);
        },
        ExitedWithCode(c.status), "");
  }
}

TEST(StandardOutputDeathTest, FailedWritesAreReportedNotFatal) {
  // Each way points standard output somewhere that fails; the child exits 0
  // only when the write reports the error and no bytes, and goes on.
  const struct {
    const char* what;
    void (*point_stdout)();
    std::errc error;
  } ways[] = {
      {"closed", [] { ::close(STDOUT_FILENO); }, std::errc::bad_file_descriptor},
      {"full device", [] { ::dup2(::open("/dev/full", O_WRONLY), STDOUT_FILENO); },
       std::errc::no_space_on_device},
      {"pipe without a reader",
       [] {
         int ends[2];
         if (::pipe(ends) != 0) std::_Exit(3);
         ::close(ends[0]);
         ::dup2(ends[1], STDOUT_FILENO);
       },
       std::errc::broken_pipe},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    EXPECT_EXIT(
        {
          Output& out = StartUp();
          way.point_stdout();
          const WriteResult result = out.Write("lost\n");
          std::_Exit(result.error == way.error && result.bytes == 0 ? 0 : 1);
        },
        ExitedWithCode(0), "");
  }
}

TEST(StandardOutputDeathTest, WritesAllBytes) {
  EXPECT_EXIT(
      {
        int ends[2];
        if (::pipe(ends) != 0) std::_Exit(3);
        ::dup2(ends[1], STDOUT_FILENO);
        const std::string line = "true 0 {[] 0}\n";
        const WriteResult result = StartUp().Write(line);
        char back[64] = {};
        const ssize_t got = ::read(ends[0], back, sizeof back);
        const bool same = got == static_cast<ssize_t>(line.size()) && line == back;
        std::_Exit(same && result.bytes == line.size() && !result.error ? 0 : 1);
      },
      ExitedWithCode(0), "");
}

TEST(StandardOutputDeathTest, HandsALineOnInOneWrite) {
  // Each write to this socket arrives as a message of its own, so a line
  // written in pieces would show as several messages.
  EXPECT_EXIT(
      {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) != 0) std::_Exit(3);
        ::dup2(ends[1], STDOUT_FILENO);
        ::close(ends[1]);
        const std::string line = "false 2 {[Строка 1 Строка 2] 2}\n";
        const WriteResult result = StartUp().Write(line);
        ::close(STDOUT_FILENO);

        std::vector<std::string> messages;
        char message[256];
        ssize_t size = 0;
        while ((size = ::recv(ends[0], message, sizeof message, 0)) > 0) {
          messages.emplace_back(message, static_cast<std::size_t>(size));
        }
        std::fprintf(stderr, "%zu messages", messages.size());
        const bool one = messages == std::vector<std::string>{line};
        std::_Exit(one && result.bytes == line.size() && !result.error ? 0 : 1);
      },
      ExitedWithCode(0), "");
}

}  // namespace
