#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Ref.h"
#include "GameModel/Attributes/FloatAttribute.h"
#include "GameModel/Attributes/TextAttributes.h"
#include "Utils/PatternInterfaces/IId.h"
#include "Utils/PatternInterfaces/IPrototype.h"

namespace GameModel::Attributes {

template <class Attribute>
using AttributeMap = Engine::OrderedMap<std::string, std::shared_ptr<Attribute>>;

/// Every tunable number, name and list of one thing in the game, by attribute id. The sheets of the
/// configuration are templates: clone one before changing it. Read it through the accessors of
/// `AttributesExtensions.h`.
class AttributeSheet final : public Engine::Tracked,
                             public Utils::PatternInterfaces::IId,
                             public Utils::PatternInterfaces::IPrototype<AttributeSheet> {
 public:
  explicit AttributeSheet(std::string id = {}) : id(std::move(id)) {}

  /// The entity that it was built for; empty on a sheet that code made.
  const std::string& Id() const override { return id; }
  void SetId(std::string newId) { id = std::move(newId); }

  std::shared_ptr<AttributeSheet> Clone() const override;
  std::string ToString() const;

  AttributeMap<FloatAttribute> Floats;
  AttributeMap<StringAttribute> Strings;
  AttributeMap<SetAttribute> Sets;

  /// The id of the actor that lives by this sheet, if any, for error messages. Clones have none.
  std::string Owner;

 private:
  std::string id;
};

/// How sheets are kept and handed around. Null stands for no sheet.
using Sheet = std::shared_ptr<AttributeSheet>;

}  // namespace GameModel::Attributes
