/*
 * Presents the upgrades offered after a level, as cards to choose from and as a reward button tied
 * to an advertisement. Both kinds hold an UpgradeFace, which draws the sprite, name and bonus from
 * an upgrade id. A chosen card only reports its entry through Active and Upgrade, leaving the
 * purchase to its caller, while the reward button executes its transaction itself.
 */
#include "Representation/UI/Windows/LevelEnd/UpgradeCards.h"

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/Services/Advertisment/IAds.h"
#include "GameModel/Services/Localization/Localization.h"
#include "Runtime/GameUtilities/Functions/TransactionUtils.h"
#include "Runtime/GameUtilities/Functions/UpgradeUtils.h"

namespace Representation::UI::Windows {

using namespace Engine;
using GameModel::ShopData::ShopEntry;

void UpgradeFace::Describe(MemberTable& members) {
  members.Field("shopAtlas", shopAtlas);
  members.Field("image", image);
  members.Field("labelName", labelName);
  members.Field("labelBonus", labelBonus);
  members.Inject("localization", localization);
  members.Inject("upgradeUtils", upgradeUtils);
}

void UpgradeFace::Show(const std::string& upgradeId) const {
  image->SetSprite(shopAtlas.GetSprite(upgradeId));
  labelName->SetText(localization->GetTranslation(upgradeId));
  labelBonus->SetText(upgradeUtils->GetUpgradeValueString(upgradeId));
}

void SessionUpgradeView::Describe(MemberTable& members) {
  // The face is no component, so its members are registered in its owner's table; their names must
  // differ from the owner's own.
  face.Describe(members);
  members.Field("frame", frame);
}

void SessionUpgradeView::OnLink() { toggle = Object().GetComponentInChildren<Toggle>(); }

void SessionUpgradeView::SetUpgrade(const ShopEntry& entry) {
  // Kept as a copy, because WinScreen passes an entry of a shop that lives only while it deals the
  // cards.
  upgrade = entry;
  face.Show(entry.Id());
}

// A hidden card may still have its toggle on, so both are checked.
bool SessionUpgradeView::Active() const { return Object().ActiveSelf() && toggle->IsOn(); }

void SessionUpgradeView::OnFrame() { frame->SetActive(toggle->IsOn()); }

}  // namespace Representation::UI::Windows

namespace Representation::UI::Common::WinScreenButtons {

using namespace Engine;
using GameModel::ShopData::ShopEntry;

void SessionUpgradeRewardButton::Describe(MemberTable& members) {
  face.Describe(members);
  members.Field("checkmark", checkmark);
  members.Field("adsImage", adsImage);
  members.Inject("transactionUtils", transactionUtils);
  members.Inject("ads", ads);
}

void SessionUpgradeRewardButton::SetUpgrade(const ShopEntry& entry) {
  upgrade = entry;
  face.Show(entry.Id());
  // The button may have been granted in an earlier showing; a new upgrade makes it available
  // again.
  RewertState();
}

Task<> SessionUpgradeRewardButton::Run() {
  // The upgrade is granted only in the reward callback; the end of the request by itself grants
  // nothing.
  const auto request = ads->ShowRewarded("SessionUpgradeRewardButton", [this] { OnReward(); });
  co_await request;
}

void SessionUpgradeRewardButton::OnReward() {
  // Stops a repeated callback from executing the transaction twice for one offer.
  if (granted) return;
  transactionUtils->ExecuteTransaction(upgrade.GetFirstTransaction());
  SetGranted(true);
}

// The one place that changes the flag, so that button, checkmark and advertisement icon stay in
// step with it.
void SessionUpgradeRewardButton::SetGranted(bool value) {
  granted = value;
  button->SetEnabled(!granted);
  checkmark->SetEnabled(granted);
  adsImage->SetEnabled(!granted);
}

}  // namespace Representation::UI::Common::WinScreenButtons
