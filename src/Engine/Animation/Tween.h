#pragma once

#include <functional>

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"

namespace Engine {

/// Hands `apply` a value once a frame, going from one number to another in unscaled time and ending
/// exactly on the second; at once when there are no seconds. It stops short when the task is
/// cancelled, or when the owner of the token (a component's `Life()`) is gone.
Task<> Tween(float from, float to, float seconds, Ease ease, std::function<void(float)> apply,
             Lifeline token);

}  // namespace Engine
