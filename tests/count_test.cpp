#include "count.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

#include "operations.h"

namespace {

using Limits = std::numeric_limits<std::intptr_t>;

std::intptr_t ValueOf(Count count) { return static_cast<std::intptr_t>(count); }

// A type of its own, one machine word wide, passing to and from the plain
// integer only when asked.
static_assert(!std::is_same_v<Count, std::intptr_t>);
static_assert(sizeof(Count) == sizeof(void*));
static_assert(!std::is_convertible_v<Count, std::intptr_t>);
// is_convertible asks about implicit conversion only, so the explicit constructor and the explicit
// operator both leave these false. Dropping either explicit would stop the build here.
static_assert(!std::is_convertible_v<std::intptr_t, Count>);

// The steps change a counter that exists; the query, and the explicit
// conversion to the plain integer, are offered in every form.
// clang-format off
// on a value                               through a reference                          through a const reference
static_assert(!CanIncrement<Count>);        static_assert(CanIncrement<Count&>);         static_assert(!CanIncrement<const Count&>);
static_assert(!CanDecrement<Count>);        static_assert(CanDecrement<Count&>);         static_assert(!CanDecrement<const Count&>);
static_assert(CanIsZero<Count>);            static_assert(CanIsZero<Count&>);            static_assert(CanIsZero<const Count&>);
static_assert(CanConvertToInteger<Count>);  static_assert(CanConvertToInteger<Count&>);  static_assert(CanConvertToInteger<const Count&>);
// clang-format on
static_assert(Count{}.IsZero());

// The steps wrap by defined arithmetic, so a step at either limit is a
// constant expression: one that overflowed a signed integer would not compile.
constexpr std::intptr_t AfterStep(std::intptr_t from, void (Count::*step)() &) {
  Count count(from);
  (count.*step)();
  return static_cast<std::intptr_t>(count);
}
static_assert(AfterStep(Limits::max(), &Count::Increment) == Limits::min());
static_assert(AfterStep(Limits::min(), &Count::Decrement) == Limits::max());

TEST(Count, MadeWithoutAValueHoldsZero) {
  Count count;
  EXPECT_EQ(ValueOf(count), 0);
  EXPECT_TRUE(count.IsZero());
}

TEST(Count, IsZeroOnlyForZero) {
  const struct {
    std::intptr_t value;
    bool zero;
  } cases[] = {{0, true}, {1, false}, {-1, false}, {Limits::max(), false}, {Limits::min(), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const Count count(c.value);
    EXPECT_EQ(count.IsZero(), c.zero);
    EXPECT_EQ(count.IsZero(), c.zero);  // asking again changes nothing
    EXPECT_EQ(ValueOf(count), c.value);
  }
}

TEST(Count, StepsMoveByOneAndWrapAtTheLimits) {
  using Step = void (Count::*)()&;
  // The & in Step is part of the member function's type, so the steps' addresses would not convert
  // without it. Their noexcept may be dropped in that conversion.
  const struct {
    const char* what;
    std::intptr_t from;
    Step step;
    std::intptr_t to;
  } cases[] = {
      {"raise from zero", 0, &Count::Increment, 1},
      {"lower from zero is not held at zero", 0, &Count::Decrement, -1},
      {"raise from -1 reaches zero", -1, &Count::Increment, 0},
      {"lower from one reaches zero", 1, &Count::Decrement, 0},
      {"raise the highest wraps to the lowest", Limits::max(), &Count::Increment, Limits::min()},
      {"lower the lowest wraps to the highest", Limits::min(), &Count::Decrement, Limits::max()},
      {"lower the highest", Limits::max(), &Count::Decrement, Limits::max() - 1},
      {"raise the lowest", Limits::min(), &Count::Increment, Limits::min() + 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Count count(c.from);
    (count.*c.step)();
    EXPECT_EQ(ValueOf(count), c.to);
    // The expected flag is derived from the target value, so the rows from -1 up and from 1 down
    // must turn it true, and the wrapping rows must leave it false.
    EXPECT_EQ(count.IsZero(), c.to == 0);
  }
}

TEST(Count, RaiseAndLowerUndoEachOther) {
  // The starts make one of the two orders cross zero or a limit. From the highest value, the first
  // pair goes highest, lowest, highest; from the lowest, the second pair goes lowest, highest,
  // lowest.
  for (const std::intptr_t start :
       {std::intptr_t{0}, std::intptr_t{-1}, Limits::max(), Limits::min()}) {
    SCOPED_TRACE(start);
    Count count(start);
    count.Increment();
    count.Decrement();
    EXPECT_EQ(ValueOf(count), start);
    count.Decrement();
    count.Increment();
    EXPECT_EQ(ValueOf(count), start);
  }
}

TEST(Count, StepLandsOnTheCounterReferredTo) {
  Count count(5);
  // A copy taken before the step shows that the reference shares state and the copy does not:
  // count goes from 5 to 6 while before stays 5.
  const Count before = count;
  Count& same = count;
  same.Increment();
  EXPECT_EQ(ValueOf(count), 6);
  EXPECT_EQ(ValueOf(before), 5);
}

}  // namespace
