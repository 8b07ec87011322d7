/*
 * Polls the local saves for their last write failure each frame, and switches the notice and its
 * text to match.
 */
#include "Representation/UI/Common/SaveNotice.h"

#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/Services/Localization/Localization.h"

namespace Representation::UI::Common {

using Utils::EngineUtils::Saves::WriteFailure;

void SaveNotice::Describe(Engine::MemberTable& members) {
  members.Field("notice", notice);
  members.Field("label", label);
  members.Field("storageFull", storageFull);
  members.Field("storageRefused", storageRefused);
  members.Inject("localSaves", localSaves);
  members.Inject("localization", localization);
}

void SaveNotice::OnFrame() {
  const WriteFailure failure = localSaves->LastWriteFailure();
  // The labels are touched only when the failure changes. As shown starts at None, the notice
  // object keeps its initial state until a first failure.
  if (failure == shown) return;
  shown = failure;
  notice->SetActive(failure != WriteFailure::None);
  if (failure != WriteFailure::None) {
    label->SetText(localization->GetTranslation(TextKeyOf(failure)));
  }
}

const std::string& SaveNotice::TextKeyOf(WriteFailure failure) const {
  // Every failure but a full storage gets the refusal text; OnFrame leaves None out before it
  // calls this.
  return failure == WriteFailure::StorageFull ? storageFull : storageRefused;
}

}  // namespace Representation::UI::Common
