/*
 * Checks the text the line printer builds and how it is handed on. The FormatLine tests compare
 * finished strings, including records whose fields are reached through FieldAccess. The Println
 * tests swap in an Output that records writes and gives a fixed answer, so the number of writes
 * and the returned result can be checked without touching standard output.
 */
#include "print.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "count.h"
#include "output.h"
#include "tasks.h"

namespace {

using Limits = std::numeric_limits<std::intptr_t>;

Tasks MakeTasks(std::initializer_list<const char*> labels) {
  Tasks tasks;
  for (const char* label : labels) tasks.Add(label);
  return tasks;
}

TEST(FormatLine, DefaultForms) {
  Tasks lowered;
  // Moves the inherited counter without touching the labels, so the record prints an empty list
  // beside -1.
  lowered.Decrement();
  const std::vector<std::string> labels{"", "x"};

  // The lines are formatted while the table is built; the loop only compares them. In the last row
  // the empty text still gets a blank on either side, hence two blanks between 0 and 1.
  const struct {
    const char* what;
    std::string line;
    std::string expected;
  } cases[] = {
      {"no values", FormatLine(), "\n"},
      {"true", FormatLine(true), "true\n"},
      {"false", FormatLine(false), "false\n"},
      {"zero", FormatLine(0), "0\n"},
      {"negative integer", FormatLine(-42), "-42\n"},
      {"highest word", FormatLine(Limits::max()), std::to_string(Limits::max()) + "\n"},
      {"lowest word", FormatLine(Limits::min()), std::to_string(Limits::min()) + "\n"},
      {"named integer", FormatLine(Count(-3)), "-3\n"},
      {"text, unquoted", FormatLine("Строка 1"), "Строка 1\n"},
      {"std::string", FormatLine(std::string("a b")), "a b\n"},
      {"empty text", FormatLine(""), "\n"},
      {"empty list", FormatLine(std::vector<std::string>{}), "[]\n"},
      {"list keeps an empty item", FormatLine(labels), "[ x]\n"},
      {"list of integers", FormatLine(std::vector<int>{1, -2}), "[1 -2]\n"},
      {"empty record", FormatLine(Tasks{}), "{[] 0}\n"},
      {"record with labels", FormatLine(MakeTasks({"a", "b c"})), "{[a b c] 2}\n"},
      {"record with a negative counter", FormatLine(lowered), "{[] -1}\n"},
      {"one blank between values of any kind", FormatLine(true, 0, "", Count(1)), "true 0  1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.line, c.expected);
  }
}

TEST(FormatLine, StatusLinesOfTheRun) {
  Tasks tasks;
  EXPECT_EQ(FormatLine(tasks.IsZero(), tasks.Tally(), tasks), "true 0 {[] 0}\n");
  tasks.Add("Строка 1");
  tasks.Add("Строка 2");
  const std::string second = FormatLine(tasks.IsZero(), tasks.Tally(), tasks);
  EXPECT_EQ(second, "false 2 {[Строка 1 Строка 2] 2}\n");
  // Counts bytes, not letters: each Cyrillic letter takes two in UTF-8, so a label is 6 * 2 + 2 =
  // 14, and the line is 10 + 14 + 1 + 14 + 5 = 44.
  EXPECT_EQ(second.size(), 44U);
}

// Keeps every write it is handed and answers with a preset result.
class RecordingOutput final : public Output {
 public:
  explicit RecordingOutput(WriteResult answer = {}) : answer_(std::move(answer)) {}

  WriteResult Write(std::string_view bytes) override {
    // Stores a copy, because the view points into the temporary line that Println destroys once
    // the write returns.
    writes.emplace_back(bytes);
    return answer_;
  }

  std::vector<std::string> writes;

 private:
  WriteResult answer_;
};

TEST(Println, HandsTheWholeLineToOneWrite) {
  RecordingOutput out;
  Println(out, false, 2, MakeTasks({"a", "b"}));
  Println(out, "next");
  EXPECT_EQ(out.writes, (std::vector<std::string>{"false 2 {[a b] 2}\n", "next\n"}));
}

TEST(Println, ReturnsWhatTheWriteDid) {
  const auto broken = std::make_error_code(std::errc::broken_pipe);
  RecordingOutput out(WriteResult{0, broken});
  // The preset answer reports zero bytes and an error for a five-byte line, so the checks pass
  // only if Println returns the output's result unchanged.
  const WriteResult result = Println(out, "lost");
  EXPECT_EQ(result.bytes, 0U);
  EXPECT_EQ(result.error, broken);
}

}  // namespace
