#pragma once

#include <cstdint>
#include <utility>

// Whether one operation can be called in one form: `T` stands for a value (a
// temporary), `T&` and `const T&` for references to an object that exists.

template <class T>
concept CanAdd = requires(T&& object) {
  std::forward<T>(object).Add("x");
};

template <class T>
concept CanTally = requires(T&& object) {
  std::forward<T>(object).Tally();
};

template <class T>
concept CanIsZero = requires(T&& object) {
  std::forward<T>(object).IsZero();
};

template <class T>
concept CanIncrement = requires(T&& object) {
  std::forward<T>(object).Increment();
};

template <class T>
concept CanDecrement = requires(T&& object) {
  std::forward<T>(object).Decrement();
};

template <class T>
concept CanConvertToInteger = requires(T&& object) {
  static_cast<std::intptr_t>(std::forward<T>(object));
};
