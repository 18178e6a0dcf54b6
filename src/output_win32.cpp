#include "output_win32.h"

#include <windows.h>

#include <string>

#include "output.h"
#include "utf16.h"

namespace {

std::error_code LastError() {
  return std::error_code(static_cast<int>(GetLastError()), std::system_category());
}

class StandardOutput final : public Output {
 public:
  StandardOutput() : handle_(GetStdHandle(STD_OUTPUT_HANDLE)) {
    DWORD mode = 0;
    console_ = handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE &&
               GetConsoleMode(handle_, &mode) != 0;
  }

  WriteResult Write(std::string_view bytes) override {
    return console_ ? WriteToConsole(bytes) : WriteToFile(bytes);
  }

 private:
  // Wide characters show as the same letters whatever the console's code page.
  WriteResult WriteToConsole(std::string_view bytes) {
    const std::u16string text = Utf8ToUtf16(bytes);
    const WriteResult units =
        WriteInFull(std::u16string_view(text), [this](std::u16string_view rest) -> WriteResult {
          DWORD written = 0;
          // WCHAR is 16 bits on Windows, so the code units pass as they are.
          if (WriteConsoleW(handle_, reinterpret_cast<const wchar_t*>(rest.data()),
                            static_cast<DWORD>(rest.size()), &written, nullptr) == 0) {
            return {0, LastError()};
          }
          return {written, {}};
        });
    if (units.bytes == text.size()) return {bytes.size(), {}};
    // Stopped short: what went out, as the bytes of the line behind the units.
    return {Utf8PrefixLength(bytes, units.bytes), units.error};
  }

  // A file or a pipe gets the UTF-8 bytes unchanged.
  WriteResult WriteToFile(std::string_view bytes) {
    return WriteInFull(bytes, [this](std::string_view rest) -> WriteResult {
      DWORD written = 0;
      if (WriteFile(handle_, rest.data(), static_cast<DWORD>(rest.size()), &written, nullptr) ==
          0) {
        return {0, LastError()};
      }
      return {written, {}};
    });
  }

  HANDLE handle_;
  bool console_ = false;
};

}  // namespace

BOOL WINAPI ExitOnConsoleInterrupt(DWORD event) {
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) ExitProcess(2);
  return FALSE;  // other events go to the next handler
}

Output& StartUp() {
  SetConsoleCtrlHandler(ExitOnConsoleInterrupt, TRUE);
  static StandardOutput standard_output;
  return standard_output;
}
