#include "Engine/Core/Application.h"

namespace Engine {

std::string_view Application::Version() { return APPLICATION_VERSION; }

void Application::Quit(int code) {
  if (!std::exchange(quitRequested, true)) exitCode = code;
}

}  // namespace Engine
