/*
 * Keeps two ordered sets of ids; nothing here ties one to the other.
 */
#pragma once

#include <string>

#include "Engine/Core/OrderedMap.h"

namespace Utils::Milestones {

struct MilestoneRegistry {
  Engine::OrderedSet<std::string> CompletedIds;
  Engine::OrderedSet<std::string> AllIds;
};

}  // namespace Utils::Milestones
