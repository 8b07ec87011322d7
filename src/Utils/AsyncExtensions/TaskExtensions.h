#pragma once

#include "Engine/Core/Task.h"

namespace Utils::AsyncExtensions::TaskExtensions {

/// Lets a task run on with nobody waiting for it. Its result is dropped, and its failure goes to
/// the handler of unobserved failures, never to the caller.
template <class T>
void Forget(const Engine::Task<T>& task) {
  task.Forget();
}

}  // namespace Utils::AsyncExtensions::TaskExtensions
