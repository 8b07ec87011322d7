#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Component.h"

/// The component classes that files may name. A new world knows the engine's own.
namespace Engine::ComponentRegistry {

using Factory = std::unique_ptr<Component> (*)();

/// A later class of the same name replaces the earlier.
void Add(std::string_view name, Factory factory);

/// Null for an unknown name.
Factory Find(std::string_view name);

/// Adds each class under its short name.
template <std::derived_from<Component>... T>
void Add() {
  (Add(TypeName<T>(), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }), ...);
}

/// Defined in `EngineComponents.cpp`, above all the areas that it lists.
void AddEngineComponents();

}  // namespace Engine::ComponentRegistry
