#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Button;
class TextLabel;

/// A rewarded advertisement, played by a placeholder card. It runs on unscaled time, since the game
/// is paused around it.
class RewardedAd final : public Component {
 public:
  /// Shows the card: `Shown`, and later `Rewarded` with `Closed`, or only `Closed` if the player
  /// does not wait. `FailedToLoad` without a card; `FailedToShow` when the card or this component
  /// is under something inactive. While the card is up, a second call changes nothing.
  void Present();
  /// What the card's close button does.
  void Close();
  bool IsShowing() const { return secondsLeft.has_value(); }

  Event<> Shown;
  Event<> Closed;
  Event<> Rewarded;
  Event<std::string_view> FailedToShow;
  Event<std::string_view> FailedToLoad;

  void Describe(MemberTable& members) override;

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnDisable() override { Close(); }
  void TakeDown();
  void ShowCountdown() const;
  void LetClose(bool closable) const;

  /// Inactive until it is presented. It must block every touch.
  Ref<SceneObject> card;
  /// Both optional.
  Ref<Button> closeButton;
  Ref<TextLabel> countdown;
  float rewardAfter = 3;
  /// The close button takes no touch for this long, so that the second tap of whoever opened the
  /// card cannot close it.
  float closableAfter = 0.5F;

  std::optional<float> secondsLeft;
  Subscription closing;
};

/// Marks the place of a banner, for which the local service has none.
class BannerAd final : public Component {};

/// The advertisement service, as a local one that is ready as soon as it is built.
class AdManager {
 public:
  class Builder {
   public:
    Builder& WithCompletionListener(std::function<void()> listener);
    /// Reports "ads: ready" and calls the listener.
    std::shared_ptr<AdManager> Build() const;

   private:
    std::function<void()> completed;
  };

  static Builder NewBuilder() { return {}; }
};

}  // namespace Engine
