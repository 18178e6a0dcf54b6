#pragma once

#include <cstddef>
#include <string_view>
#include <system_error>

/// What one write did: the bytes that went out, and the error that stopped it.
struct WriteResult {
  std::size_t bytes = 0;
  std::error_code error;
};

/// A destination for whole lines of UTF-8 text.
class Output {
 public:
  Output() = default;
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  virtual ~Output() = default;

  /// Hands `bytes` on in one write; short writes are resumed, errors returned.
  virtual WriteResult Write(std::string_view bytes) = 0;
};

/// Offers `text` to `write_some`, which takes what it can of the rest it is
/// given in one call of the platform and says how many units that was. A short
/// write is resumed at the first unit not taken; an error ends it, and so does
/// a call that takes nothing (`std::errc::io_error`), which would only repeat.
/// The result counts the units taken, in `bytes`.
template <class Char, class WriteSome>
WriteResult WriteInFull(std::basic_string_view<Char> text, WriteSome write_some) {
  WriteResult result;
  while (result.bytes < text.size()) {
    const WriteResult step = write_some(text.substr(result.bytes));
    result.bytes += step.bytes;
    if (step.error) {
      result.error = step.error;
      break;
    }
    if (step.bytes == 0) {
      result.error = std::make_error_code(std::errc::io_error);
      break;
    }
  }
  return result;
}

/// Prepares the process for its run and returns its standard output.
///
/// Call once, first thing in `main`. A console interrupt from then on ends
/// the process with exit status 2; a standard output that is closed, full or
/// a pipe without a reader makes writes fail instead of ending the process.
/// Whether standard output is an interactive console is settled here, once.
Output& StartUp();
