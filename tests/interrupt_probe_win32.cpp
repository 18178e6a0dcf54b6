// Starts up as the program does, then raises Ctrl-C at its console: the
// start-up handler must end the process with status 2 before the wait runs out.
#include <windows.h>

#include "output.h"

int main() {
  StartUp();
  if (GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0) == 0) return 3;
  Sleep(10000);
  return 0;
}
