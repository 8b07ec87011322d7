/*
 * Polls the shop zone effect of its actor every frame and copies it to the card: progress, circle
 * radius, remaining count and, while stock is left, the next offer. An actor without that effect
 * leaves the card showing its last values.
 */
#include "Representation/Gameplay/Actors/ItemView.h"

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Slider.h"
#include "Engine/Canvas/TextLabel.h"
#include "Engine/Scene/Scene.h"
#include "GameModel/Actors/Actor.h"
#include "GameModel/Services/Localization/Localization.h"
#include "Representation/Gameplay/FOV/CircleRenderer.h"
#include "Representation/ShowNumber.h"
#include "Runtime/Behaviours/Shop/ShopItemZone.h"
#include "Runtime/GameUtilities/Functions/TransactionUtils.h"

namespace Representation::Gameplay {

using namespace Engine;

void ItemView::Describe(MemberTable& members) {
  members.Field("progressBar", progressBar);
  members.Field("weapon", weapon);
  members.Field("name", name);
  members.Field("price", price);
  members.Field("countur", countur);
  members.Field("circle", circle);
  members.Field("shopAtlass", shopAtlass);
  members.Field("priceFormat", priceFormat);
  members.Inject("transactionUtils", transactionUtils);
  members.Inject("localization", localization);
}

void ItemView::OnFrame() {
  const auto shopItemZone = actor->GetEffect<Runtime::Behaviours::ShopItemZone>();
  if (!shopItemZone) return;
  progressBar->SetValue(shopItemZone->Progress);
  circle->radius = GameModel::Attributes::ShopItemZone_Range(actor->Attributes)->Value();
  // With a total of 3 and 1 purchase made, 2 are left and the label reads "2". From 1 downwards
  // the label is blank, so a last single item carries no number.
  const int left = shopItemZone->TotalCount() - shopItemZone->PurchaseCount;
  countur->SetText(left >= 2 ? std::to_string(left) : "");
  // A slot that has just sold out lasts until the end of its frame.
  if (left > 0) ShowOffer(shopItemZone->TransactionId());
}

void ItemView::ShowOffer(const std::string& transactionId) {
  const std::string item = Runtime::TransactionUtils::GetItemId(transactionId);
  const Sprite picture = shopAtlass.GetSprite(item);
  // An item with no sprite in the atlas hides the picture and leaves the name label's earlier text
  // in place; the price below is written either way.
  weapon->SetEnabled(static_cast<bool>(picture));
  if (picture) {
    weapon->SetSprite(picture);
    name->SetText(localization->GetTranslation(item));
  }
  ShowNumber(*price, transactionUtils->CoinPrice(transactionId), priceFormat);
}

}  // namespace Representation::Gameplay
