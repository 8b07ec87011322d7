/*
 * Starts and ends a tracked object's shared life state; its last holder frees it.
 */
#include "Engine/Core/Ref.h"

namespace Engine {

void Lifeline::Free(State* state) { delete state; }

Tracked::Tracked() { life.state = new Lifeline::State; }

Tracked::~Tracked() { EndLife(); }

void Tracked::EndLife() { life.state->alive = false; }

}  // namespace Engine
