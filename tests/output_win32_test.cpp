#include "output_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>

#include "output.h"

namespace {

using testing::ExitedWithCode;

// These run in a child process (a death test), since they take over the
// process's standard output or end it. That StartUp installs the handler is
// seen by interrupt_probe, which raises Ctrl-C at a real console.

TEST(ConsoleEventDeathTest, InterruptAndBreakEndTheProcessWithStatusTwo) {
  // The child exits 1 if the handler claims an event without ending the
  // process, and 0 if it passes the event on.
  const struct {
    const char* what;
    DWORD event;
    int status;
  } cases[] = {
      {"Ctrl-C", CTRL_C_EVENT, 2},
      {"Ctrl-Break", CTRL_BREAK_EVENT, 2},
      {"closing the console goes to the next handler", CTRL_CLOSE_EVENT, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EXIT(std::_Exit(ExitOnConsoleInterrupt(c.event) ? 1 : 0), ExitedWithCode(c.status), "");
  }
}

TEST(StandardOutputDeathTest, MissingStandardOutputIsReportedNotFatal) {
  EXPECT_EXIT(
      {
        SetStdHandle(STD_OUTPUT_HANDLE, nullptr);
        const WriteResult result = StartUp().Write("lost\n");
        std::_Exit(result.error && result.bytes == 0 ? 0 : 1);
      },
      ExitedWithCode(0), "");
}

}  // namespace
