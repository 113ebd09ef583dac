// The Windows entry point. The command line and the show state are not used.
#include <windows.h>

#include "app/win/application.h"
#include "app/win/trace.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  corvane::WriteTraceLine("Graph console:");
  {
    corvane::Application application;
    application.SetInstance(instance);
    application.Run();
  }
  return 0;
}
