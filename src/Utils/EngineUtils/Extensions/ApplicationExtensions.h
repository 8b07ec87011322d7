/*
 * Gives callers a free function that asks the engine's application to quit.
 */
#pragma once

#include "Engine/Core/Application.h"

namespace Utils::EngineUtils::Extensions::ApplicationExtensions {

inline void Quit() { Engine::Application::Get().Quit(); }

}  // namespace Utils::EngineUtils::Extensions::ApplicationExtensions
