/*
 * Runs one state machine over a motion mixer. A state's number is its place in the data, and it
 * indexes both the names and the mixer's motions. On each advance the transitions are tried in the
 * order in which they are written, the first open one starts its state, and then the mixer moves
 * on unless it is at rest.
 */
#include "Engine/Animation/AnimatorLayer.h"

#include <algorithm>

#include "Engine/Data/Read.h"

namespace Engine {

AnimatorLayer::AnimatorLayer(const Data& data, Motion::Parameters parameters, Pose& pose,
                             SceneObject& root) {
  data.AllowOnly({"states", "transitions"});
  for (const auto& [name, motion] : data["states"].Entries()) {
    stateNames.push_back(name.Text());
    mixer.Add(Motion(motion, parameters, pose, root));
  }
  // `Restart` starts state 0, so there has to be one.
  if (stateNames.empty()) data.Fail("a layer needs a state");
  // Transitions are parsed after all states, so that they can name any of them.
  for (const Data& item : data["transitions"].Items()) {
    transitions.push_back(ParseTransition(item, parameters));
  }
  Restart();
}

AnimatorLayer::Transition AnimatorLayer::ParseTransition(const Data& data,
                                                         Motion::Parameters parameters) const {
  data.AllowOnly({"from", "to", "when", "unless", "fade"});
  if (data["when"] && data["unless"]) data.Fail("give 'when' or 'unless', not both");
  Transition transition;
  if (data["from"]) transition.from = StateNamedBy(data["from"]);
  transition.to = StateNamedBy(data.Require("to"));
  // With neither key this is true but unused, since `parameter` stays empty and the transition
  // waits for the end of the motion.
  transition.wanted = !data["unless"];
  if (const Data name = data[transition.wanted ? "when" : "unless"]) {
    transition.parameter = AnimatorParameter::IndexOf(parameters, name);
  }
  transition.fade = ReadOr(data["fade"], 0.F);
  return transition;
}

std::optional<std::size_t> AnimatorLayer::FindState(std::string_view name) const {
  const auto found = std::ranges::find(stateNames, name);
  if (found == stateNames.end()) return std::nullopt;
  return found - stateNames.begin();
}

std::size_t AnimatorLayer::StateNamedBy(const Data& name) const {
  const auto state = FindState(name.Text());
  if (!state) name.Fail("there is no state '" + name.Text() + "'");
  return *state;
}

bool AnimatorLayer::Play(std::string_view state) {
  const auto index = FindState(state);
  if (index) mixer.Start(*index, 0);
  return index.has_value();
}

bool AnimatorLayer::IsOpen(const Transition& transition, Motion::Parameters parameters) const {
  if (transition.from && *transition.from != mixer.Current()) return false;
  const bool restarts = transition.to == mixer.Current();
  // Without the check for a restart, a transition from any state would start its own target again
  // each time that reached its end.
  if (!transition.parameter) return !restarts && mixer.ReachedEnd();
  const AnimatorParameter& parameter = parameters[*transition.parameter];
  // A switch stays on, and would hold its state at the first frame.
  if (restarts && !parameter.IsTrigger) return false;
  // With "when", a value of 1 opens the transition; with "unless", a value of 0 does.
  return (parameter.Value != 0) == transition.wanted;
}

bool AnimatorLayer::Advance(std::span<AnimatorParameter> parameters, float seconds) {
  for (const Transition& transition : transitions) {
    if (!IsOpen(transition, parameters)) continue;
    if (transition.parameter && parameters[*transition.parameter].IsTrigger) {
      parameters[*transition.parameter].Value = 0;
    }
    mixer.Start(transition.to, transition.fade);
    // At most one transition is taken in each call, so going through two states takes at least two
    // calls, and triggers of later transitions stay set.
    break;
  }
  // Asked only after the transitions, so that one of them can wake a layer at rest.
  if (mixer.AtRest()) return false;
  mixer.Advance(parameters, seconds);
  return true;
}

}  // namespace Engine
