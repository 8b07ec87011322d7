/*
 * Connects to the install-attribution service and sends it events, logging the standard exceptions
 * that this raises. OnWake subscribes to pause changes, and each return to the foreground runs
 * AttributionConnect again.
 */
#include "GameModel/Services/Analytics/AttributionAnalytics.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Attribution.h"

namespace GameModel::Services::Analytics {

using namespace Engine;

namespace {

// Builds the key on each call and may throw, so it is called inside the try blocks.
AttributionSdk& AttributionInstance() {
  return AttributionSdk::GetInstance(AttributionSdk::BuildKey());
}

}  // namespace

void AttributionAnalytics::OnWake() {
  pauseChanged = Application::Get().PauseChanged.Subscribe([this](bool paused) {
    // The event reports both directions; false means that the program has come back.
    if (!paused) AttributionConnect();
  });
}

void AttributionAnalytics::AttributionConnect() const {
  try {
    AttributionInstance().OptIn();
    AttributionInstance().SetAppStoreType(AppStoreType::GooglePlay);
    AttributionInstance().Connect();
  } catch (const std::exception& failure) {
    Log::Exception(failure);
  }
}

void AttributionAnalytics::SendEvent(std::string_view eventName, int value) const {
  Log::Info(fmt::format("Sending the event {} to install attribution", eventName));
  try {
    AttributionInstance().SendEvent(eventName, std::to_string(value));
  } catch (const std::exception& failure) {
    // A malformed key must not stop a level from loading.
    Log::Exception(failure);
  }
}

}  // namespace GameModel::Services::Analytics
