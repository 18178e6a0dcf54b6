#pragma once

#include <cstdint>

/// How many tasks have been counted; 0 means none. A signed integer of the
/// machine's word size with no bounds: a step past either limit wraps around.
class Count {
 public:
  Count() = default;
  constexpr explicit Count(std::intptr_t count) noexcept : value_(count) {}
  constexpr explicit operator std::intptr_t() const noexcept { return value_; }

  // The steps go through the unsigned type, where wrapping is defined; the
  // conversion back is modulo 2^N, so the limits wrap in two's complement.
  constexpr void Increment() & noexcept {
    value_ = static_cast<std::intptr_t>(static_cast<std::uintptr_t>(value_) + 1U);
  }
  constexpr void Decrement() & noexcept {
    value_ = static_cast<std::intptr_t>(static_cast<std::uintptr_t>(value_) - 1U);
  }
  [[nodiscard]] constexpr bool IsZero() const noexcept { return value_ == 0; }

 private:
  std::intptr_t value_ = 0;
};
