/*
 * Builds a line of text from what the current level pays, one amount and icon per currency, and
 * puts it into the label's format. The same pay decides whether the offer is shown.
 */
#include "Representation/UI/Windows/LevelEnd/PendingRewardLabel.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/GameUtilities/Functions/LevelRewards.h"

namespace Representation::UI::Windows {

using namespace Engine;
using Runtime::GameUtilities::Functions::LevelPay;

namespace {

constexpr std::string_view Placeholder = "{0}";

}  // namespace

void PendingRewardLabel::Describe(MemberTable& members) {
  members.Field("label", label);
  members.Field("rewardFormat", rewardFormat);
  members.Field("offer", offer);
  members.Inject("configs", configs);
  members.Inject("player", player);
}

void PendingRewardLabel::UpdateView() {
  const auto pay = LevelPay(*configs, *player);
  if (offer) offer->SetActive(!pay.Nothing());
  std::string paid;
  for (const auto& [amount, currency] :
       {std::pair{pay.Coins, "Coin"}, std::pair{pay.Gems, "Gem"}}) {
    // 50 coins and 2 gems give two parts with a space between; 0 coins and 2 gems give the gem
    // part alone, with no leading space.
    if (amount <= 0) continue;
    if (!paid.empty()) paid += ' ';
    paid += fmt::format(R"(+{} <sprite name="{}">)", amount, currency);
  }
  std::string text = rewardFormat;
  // Plain replacement, so other braces in the format are left as text; only the first placeholder
  // is filled.
  if (const auto at = text.find(Placeholder); at != std::string::npos) {
    text.replace(at, Placeholder.size(), paid);
  }
  label->SetText(text);
}

}  // namespace Representation::UI::Windows
