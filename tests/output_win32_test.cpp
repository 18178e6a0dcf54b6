#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>

#include "output.h"

namespace {

using testing::ExitedWithCode;

// Runs in a child process (a death test), since it takes over the process's
// standard output. Console events are tested by interrupt_probe.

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
