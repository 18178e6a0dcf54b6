#pragma once

// What output_win32.cpp has beyond output.h, for the Windows tests: console
// events that wine cannot raise are handed to the handler directly.

/// The console event handler that `StartUp` installs: Ctrl-C and Ctrl-Break
/// end the process with exit status 2; for any other event it returns false,
/// which passes the event on to the next handler. (A `BOOL WINAPI` taking a
/// `DWORD`, spelled without <windows.h>.)
int __stdcall ExitOnConsoleInterrupt(unsigned long event);
