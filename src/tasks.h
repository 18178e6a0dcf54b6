#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "count.h"

/// The task labels in the order they were added, and how many were counted.
///
/// The counter is embedded as a public base, so `IsZero`, `Increment` and
/// `Decrement` are the counter's own and act on it. The counter is a field of
/// its own: only `Add` keeps it in step with the labels.
class Tasks : public Count {
 public:
  /// Appends `task` after the labels already held, then counts it.
  void Add(std::string task) & {
    slice.push_back(std::move(task));
    Increment();
  }

  /// The counter as a plain integer, detached from the record.
  [[nodiscard]] std::intptr_t Tally() const& noexcept {
    return static_cast<std::intptr_t>(static_cast<const Count&>(*this));
  }

  /// The fields in declaration order (the labels, then the counter), for code
  /// that shows a record field by field.
  friend auto Fields(const Tasks& tasks) noexcept {
    return std::tie(tasks.slice, static_cast<const Count&>(tasks));
  }

 private:
  // Each label is owned, so a stored label outlives whatever the caller passed.
  std::vector<std::string> slice;
};
