#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <system_error>

#include "output.h"

namespace {

using testing::ExitedWithCode;

// These run in a child process (a death test), since they take over the
// process's signal dispositions and its standard output.

TEST(StartUpDeathTest, InterruptEndsTheProcessWithStatusTwo) {
  EXPECT_EXIT(
      {
        StartUp();
        std::raise(SIGINT);
        std::_Exit(0);
      },
      ExitedWithCode(2), "");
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

}  // namespace
