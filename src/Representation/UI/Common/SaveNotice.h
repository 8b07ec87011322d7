#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Representation/UI/Services.h"
#include "Utils/EngineUtils/Saves/ISaves.h"

namespace Engine {
class TextLabel;
}

namespace Representation::UI::Common {

/// Says that the progress cannot be saved, and why, for as long as the saves fail. The save is
/// tried again every few seconds and at each save, and the first that reaches the storage takes the
/// notice away.
class SaveNotice final : public Engine::Component {
 public:
  void Describe(Engine::MemberTable& members) override;

 private:
  void OnFrame() override;
  const std::string& TextKeyOf(Utils::EngineUtils::Saves::WriteFailure failure) const;

  /// Shown only while the saves fail.
  Engine::Ref<Engine::SceneObject> notice;
  Engine::Ref<Engine::TextLabel> label;
  /// The keys of the texts in the localization, for a full storage and for one that refuses.
  std::string storageFull;
  std::string storageRefused;
  Engine::Injected<Utils::EngineUtils::Saves::ILocalSaves> localSaves;
  Engine::Injected<Localization> localization;

  Utils::EngineUtils::Saves::WriteFailure shown = Utils::EngineUtils::Saves::WriteFailure::None;
};

}  // namespace Representation::UI::Common
