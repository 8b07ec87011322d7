/*
 * Defines the event parameter, a pair of texts that can be printed and saved, and the interface
 * for sending events.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace GameModel::Services::Analytics {

struct EventParam {
  std::string ToString() const { return Name + " : " + Value; }
  void DescribeSaved(auto& members) {
    members.Member("Name", Name);
    members.Member("Value", Value);
  }

  std::string Name;
  std::string Value;
};

class IAnalyticsProvider {
 public:
  virtual ~IAnalyticsProvider() = default;
  // The parameters are only a view: a provider that sends later must copy them first.
  virtual void SendEvent(std::string_view eventId, std::span<const EventParam> parameters) = 0;
};

}  // namespace GameModel::Services::Analytics
