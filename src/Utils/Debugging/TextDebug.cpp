/*
 * Holds timed texts in whichever component woke last. Callers reach it through a system record,
 * and each frame it sweeps out the texts whose time has come.
 */
#include "Utils/Debugging/TextDebug.h"

#include <algorithm>

#include "Engine/Core/System.h"
#include "Engine/Scene/Scene.h"

using namespace Engine;

namespace {

struct CurrentTextDebug final : System {
  Ref<TextDebug> Instance;
};

}  // namespace

TextDebug* TextDebug::Instance() { return GetSystem<CurrentTextDebug>().Instance.Get(); }

void TextDebug::DrawText(Vec3 pos, std::string_view text, std::optional<Color> color,
                         float duration) {
  TextDebug* instance = Instance();
  if (!instance || !instance->IsRunning()) return;
  // At time 10 with a frame of 0.02, a duration of 0 gives 10.02.
  const float eraseTime = Time::Now() + std::max(duration, Time::Delta());
  instance->strings.push_back({pos, std::string(text), color, eraseTime});
}

void TextDebug::OnWake() { GetSystem<CurrentTextDebug>().Instance = this; }

void TextDebug::OnFrame() {
  std::erase_if(strings, [](const DebugString& entry) { return entry.eraseTime <= Time::Now(); });
}
