#include "tasks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "operations.h"
#include "print.h"

namespace {

using Labels = std::vector<std::string>;
using Limits = std::numeric_limits<std::intptr_t>;

// The labels, read the way the line printer reads them.
const Labels& LabelsOf(const Tasks& tasks) { return std::get<0>(FieldAccess::Of(tasks)); }

// The changing operations need a record that exists, and so does Tally: a
// value offers IsZero alone. A const reference offers the two queries. The
// counter's conversion to an integer is not the record's: its count leaves by
// Tally.
// clang-format off
// on a value                                through a reference                           through a const reference
static_assert(!CanAdd<Tasks>);               static_assert(CanAdd<Tasks&>);                static_assert(!CanAdd<const Tasks&>);
static_assert(!CanTally<Tasks>);             static_assert(CanTally<Tasks&>);              static_assert(CanTally<const Tasks&>);
static_assert(CanIsZero<Tasks>);             static_assert(CanIsZero<Tasks&>);             static_assert(CanIsZero<const Tasks&>);
static_assert(!CanIncrement<Tasks>);         static_assert(CanIncrement<Tasks&>);          static_assert(!CanIncrement<const Tasks&>);
static_assert(!CanDecrement<Tasks>);         static_assert(CanDecrement<Tasks&>);          static_assert(!CanDecrement<const Tasks&>);
static_assert(!CanConvertToInteger<Tasks>);  static_assert(!CanConvertToInteger<Tasks&>);  static_assert(!CanConvertToInteger<const Tasks&>);
// clang-format on

// Tally hands out a plain integer, not a Count.
static_assert(std::is_same_v<decltype(std::declval<Tasks&>().Tally()), std::intptr_t>);

// The fields are the printer's to read, and never out of a temporary record,
// whose references would dangle.
template <class T>
concept CanReadFields = requires(T&& record) {
  // Forwarding keeps the value category: T = const Tasks& passes an lvalue, T = Tasks an rvalue.
  // Passing plain record would make both lvalues, and the check that rejects temporaries would
  // fail.
  FieldAccess::Of(std::forward<T>(record));
};
template <class T>
concept ShowsItsFields = requires(const T& record) {
  // Inside a requires expression an inaccessible or absent member makes the concept false instead
  // of stopping the build, so the refusal itself can be asserted.
  record.Fields();
};
static_assert(CanReadFields<const Tasks&>);
static_assert(!CanReadFields<Tasks>);
static_assert(!ShowsItsFields<Tasks>);

TEST(Tasks, StartsEmpty) {
  Tasks tasks;
  EXPECT_TRUE(LabelsOf(tasks).empty());
  EXPECT_EQ(tasks.Tally(), 0);
  EXPECT_TRUE(tasks.IsZero());
  EXPECT_TRUE(std::as_const(tasks).IsZero());
}

TEST(Tasks, AddAppendsInOrderAndCounts) {
  Tasks tasks;
  tasks.Add("Строка 1");
  EXPECT_EQ(LabelsOf(tasks), Labels{"Строка 1"});
  EXPECT_EQ(tasks.Tally(), 1);
  EXPECT_FALSE(tasks.IsZero());

  tasks.Add("Строка 2");
  // The extra parentheses keep the comma between the labels from splitting the macro's arguments;
  // a list of one label needs none.
  EXPECT_EQ(LabelsOf(tasks), (Labels{"Строка 1", "Строка 2"}));
  EXPECT_EQ(tasks.Tally(), 2);
  EXPECT_FALSE(tasks.IsZero());
}

TEST(Tasks, EmptyAndRepeatedLabelsCountLikeAnyOther) {
  Tasks tasks;
  tasks.Add("");
  tasks.Add("a");
  tasks.Add("a");
  EXPECT_EQ(LabelsOf(tasks), (Labels{"", "a", "a"}));
  EXPECT_EQ(tasks.Tally(), 3);
}

TEST(Tasks, StoredLabelOutlivesTheCallersText) {
  Tasks tasks;
  {
    std::string label = "Строка 1";
    tasks.Add(label);
    // Overwriting the string, then ending its scope, would expose a record that kept a view of the
    // caller's text.
    label.assign("changed");
  }
  EXPECT_EQ(LabelsOf(tasks), Labels{"Строка 1"});
}

TEST(Tasks, CopyKeepsTheStateItWasTakenIn) {
  Tasks tasks;
  const Tasks empty = tasks;
  tasks.Add("Строка 1");
  tasks.Add("Строка 2");
  const Tasks full = tasks;
  // From here the original moves on to three labels and a tally of 2 + 1 + 1 = 4, while the copies
  // must stay at 0 and 2.
  tasks.Add("Строка 3");
  tasks.Increment();

  EXPECT_TRUE(LabelsOf(empty).empty());
  EXPECT_TRUE(empty.IsZero());
  EXPECT_EQ(empty.Tally(), 0);
  EXPECT_EQ(LabelsOf(full), (Labels{"Строка 1", "Строка 2"}));
  EXPECT_EQ(full.Tally(), 2);
}

TEST(Tasks, TallyAndIsZeroFollowTheCounterNotTheLabels) {
  enum class Step { kIncrement, kDecrement };
  const struct {
    const char* what;
    Labels added;
    Step step;
    std::intptr_t tally;
  } cases[] = {
      {"raise the empty record", {}, Step::kIncrement, 1},
      {"lower the empty record", {}, Step::kDecrement, -1},
      {"raise after two adds", {"Строка 1", "Строка 2"}, Step::kIncrement, 3},
      {"lower after two adds", {"Строка 1", "Строка 2"}, Step::kDecrement, 1},
      {"lower after one add", {"Строка 1"}, Step::kDecrement, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Tasks tasks;
    for (const auto& label : c.added) tasks.Add(label);
    if (c.step == Step::kIncrement) {
      tasks.Increment();
    } else {
      tasks.Decrement();
    }
    EXPECT_EQ(tasks.Tally(), c.tally);
    // Zero means exactly zero: -1 is not zero, and one add then one decrement gives 1 - 1 = 0, so
    // IsZero is true although a label is still stored.
    EXPECT_EQ(tasks.IsZero(), c.tally == 0);
    EXPECT_EQ(LabelsOf(tasks), c.added);
  }
}

TEST(Tasks, RaiseThenLowerLeavesTheRecordAsItWas) {
  Tasks tasks;
  tasks.Add("a");
  tasks.Increment();
  tasks.Decrement();
  EXPECT_EQ(tasks.Tally(), 1);
  EXPECT_EQ(tasks.Tally(), 1);
  EXPECT_FALSE(tasks.IsZero());
  EXPECT_EQ(LabelsOf(tasks), Labels{"a"});
}

TEST(Tasks, CounterWrapsAtTheLimitsThroughTheRecord) {
  Tasks tasks;
  // Assigning through the Count reference puts the counter at its limit without that many calls.
  // One step up from max() must land on min(), and one step down must return.
  static_cast<Count&>(tasks) = Count(Limits::max());
  tasks.Increment();
  EXPECT_EQ(tasks.Tally(), Limits::min());
  tasks.Decrement();
  EXPECT_EQ(tasks.Tally(), Limits::max());

  tasks.Add("a");  // Add counts through the same wrapping step
  EXPECT_EQ(tasks.Tally(), Limits::min());
}

}  // namespace
