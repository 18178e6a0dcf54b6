/*
 * Drives WriteInFull without a real output. A scripted callable stands in for the platform call:
 * it records the rest it is offered and answers with the next prepared result. Each case then
 * compares the sequence of offers as well as the final byte count and error, so a wrong resume
 * point shows even when the total is right.
 */
#include "output.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// Answers each call with the next scripted step and keeps what it was offered.
class ScriptedWrites {
 public:
  explicit ScriptedWrites(std::vector<WriteResult> steps) : steps_(std::move(steps)) {}

  WriteResult operator()(std::string_view rest) {
    offered.emplace_back(rest);
    // The current call is already recorded, so the first one answers with step 0. Past the
    // script's end the error makes WriteInFull stop instead of looping.
    if (offered.size() > steps_.size()) {
      ADD_FAILURE() << "called again after the script ran out, offered \"" << rest << '"';
      return {0, std::make_error_code(std::errc::operation_canceled)};
    }
    return steps_[offered.size() - 1];
  }

  std::vector<std::string> offered;

 private:
  std::vector<WriteResult> steps_;
};

TEST(WriteInFull, ResumesShortWritesAndStopsOnWhatWouldRepeat) {
  const auto broken = std::make_error_code(std::errc::broken_pipe);
  const auto no_progress = std::make_error_code(std::errc::io_error);
  const struct {
    const char* what;
    std::string_view text;
    std::vector<WriteResult> steps;
    std::vector<std::string> offered;
    WriteResult result;
  } cases[] = {
      {"taken in one call", "line\n", {{5, {}}}, {"line\n"}, {5, {}}},
      {"a short write resumes at the first byte not taken",
       "line\n",
       {{2, {}}, {1, {}}, {2, {}}},
       {"line\n", "ne\n", "e\n"},
       {5, {}}},
      {"an error ends it, with what went out before",
       "line\n",
       {{2, {}}, {0, broken}},
       {"line\n", "ne\n"},
       {2, broken}},
      {"an error on the first call", "line\n", {{0, broken}}, {"line\n"}, {0, broken}},
      {"a call that takes nothing ends it",
       "line\n",
       {{3, {}}, {0, {}}},
       {"line\n", "e\n"},
       {3, no_progress}},
      {"nothing to write makes no call", "", {}, {}, {0, {}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedWrites writes(c.steps);
    // WriteInFull takes its callable by value; without std::ref the offers would be recorded in a
    // copy and writes.offered would stay empty.
    const WriteResult result = WriteInFull(c.text, std::ref(writes));
    EXPECT_EQ(writes.offered, c.offered);
    EXPECT_EQ(result.bytes, c.result.bytes);
    EXPECT_EQ(result.error, c.result.error);
  }
}

}  // namespace
