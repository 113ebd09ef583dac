// The Windows entry point. The first argument of the command line names a document to open; the
// show state is not used.
#include <windows.h>

#include <cstdlib>

#include "app/win/application.h"
#include "app/win/trace.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  corvane::WriteTraceLine("Graph console:");
  {
    corvane::Application application;
    application.SetInstance(instance);
    if (__argc > 1) application.commandLineFile = __argv[1];
    application.Run();
  }
  return 0;
}
