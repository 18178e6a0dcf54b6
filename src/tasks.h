#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "count.h"

struct FieldAccess;  // the line printer's way to a record's fields (print.h)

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
  // Only a record that exists is asked: a temporary offers `IsZero` alone.
  std::intptr_t Tally() const&& = delete;

  // Hides the counter's conversion: the count leaves the record by `Tally`.
  explicit operator std::intptr_t() const = delete;

 private:
  // The line printer shows a record field by field; nothing else reads them.
  friend FieldAccess;
  [[nodiscard]] auto Fields() const& noexcept {
    return std::tie(slice, static_cast<const Count&>(*this));
  }

  // Each label is owned, so a stored label outlives whatever the caller passed.
  std::vector<std::string> slice;
};
