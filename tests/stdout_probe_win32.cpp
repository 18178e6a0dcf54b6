// Runs a command with its standard output a named pipe in message mode, which
// keeps the boundary of every write, and prints each message it sends as its
// size in bytes, a blank and the message itself. Exits with the command's
// status, or 125 when it cannot run it.
//
// usage: stdout_probe COMMAND [ARGUMENT...]
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After <windows.h>, whose types it needs.
#include <shellapi.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

int Fail(const char* what) {
  std::fprintf(stderr, "stdout_probe: %s failed (error %lu)\n", what, GetLastError());
  return 125;
}

// Quotes an argument so that the child's runtime splits it back out as it is:
// backslashes count only before a quote, which they then escape.
void AppendArgument(std::wstring& line, std::wstring_view argument) {
  if (!line.empty()) line += L' ';
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring_view::npos) {
    line += argument;
    return;
  }
  line += L'"';
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    line += c;
    backslashes = 0;
  }
  line.append(2 * backslashes, L'\\');
  line += L'"';
}

}  // namespace

int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == nullptr) return Fail("CommandLineToArgvW");
  if (argc < 2) {
    std::fputs("usage: stdout_probe COMMAND [ARGUMENT...]\n", stderr);
    return 125;
  }
  std::wstring command_line;
  for (int i = 1; i < argc; ++i) AppendArgument(command_line, argv[i]);

  // The probe's end reads and is not inherited; the command's end writes and is.
  const std::wstring name = L"\\\\.\\pipe\\stdout_probe." + std::to_wstring(GetCurrentProcessId());
  const HANDLE reader = CreateNamedPipeW(
      name.c_str(), PIPE_ACCESS_INBOUND | FILE_FLAG_FIRST_PIPE_INSTANCE,
      PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT, 1, 0, 4096, 0, nullptr);
  if (reader == INVALID_HANDLE_VALUE) return Fail("CreateNamedPipeW");
  SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
  const HANDLE writer =
      CreateFileW(name.c_str(), GENERIC_WRITE, 0, &inherited, OPEN_EXISTING, 0, nullptr);
  if (writer == INVALID_HANDLE_VALUE) return Fail("CreateFileW");

  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = writer;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION child = {};
  if (CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                     &startup, &child) == 0) {
    return Fail("CreateProcessW");
  }
  CloseHandle(writer);  // so the read sees the end once the command is done

  // A message longer than the buffer comes in parts (ERROR_MORE_DATA); a read
  // that succeeds ends the message.
  std::string report;
  std::string message;
  char buffer[4096];
  for (;;) {
    DWORD size = 0;
    const bool whole = ReadFile(reader, buffer, sizeof buffer, &size, nullptr) != 0;
    if (!whole && GetLastError() == ERROR_BROKEN_PIPE) break;
    if (!whole && GetLastError() != ERROR_MORE_DATA) return Fail("ReadFile");
    message.append(buffer, size);
    if (whole) {
      report += std::to_string(message.size()) + ' ' + message;
      message.clear();
    }
  }

  // Binary mode: the messages' line feeds pass without a carriage return.
  _setmode(_fileno(stdout), _O_BINARY);
  std::fwrite(report.data(), 1, report.size(), stdout);

  DWORD status = 0;
  if (WaitForSingleObject(child.hProcess, INFINITE) != WAIT_OBJECT_0 ||
      GetExitCodeProcess(child.hProcess, &status) == 0) {
    return Fail("GetExitCodeProcess");
  }
  return static_cast<int>(status);
}
