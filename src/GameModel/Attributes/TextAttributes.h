#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>

#include "Engine/Core/OrderedMap.h"
#include "Utils/PatternInterfaces/IId.h"

namespace GameModel::Attributes {

/// One text: a side, a skin, the id of something else.
class StringAttribute final : public Utils::PatternInterfaces::IId {
 public:
  StringAttribute() = default;
  StringAttribute(std::string id, std::string value) : Value(std::move(value)), id(std::move(id)) {}

  const std::string& Id() const override { return id; }
  std::shared_ptr<StringAttribute> Clone() const;
  const std::string& ToString() const { return Value; }

  std::string Value;

 private:
  std::string id;
};

/// Texts without repeats, in the order first added. The order decides which ability applies first
/// and which AI state starts.
class SetAttribute final : public Utils::PatternInterfaces::IId {
 public:
  SetAttribute() = default;
  SetAttribute(std::string id, std::span<const std::string> values);

  const std::string& Id() const override { return id; }
  std::shared_ptr<SetAttribute> Clone() const;
  std::string ToString() const;

  Engine::OrderedSet<std::string> Values;

 private:
  std::string id;
};

}  // namespace GameModel::Attributes
