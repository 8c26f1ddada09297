// The Windows program: the project's window, run by the form runtime. The
// program takes no arguments.
#include <windows.h>

#include "platform/win32/win32_platform.h"
#include "runtime/run.h"
#include "showcase/project.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  platform_win32::Win32Platform platform(instance);
  return runtime::run(showcase::project(), platform);
}
