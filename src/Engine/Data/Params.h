#pragma once

#include <string>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Data/Data.h"

namespace Engine {

/// The values that "$name" and "${name}" stand for in a file.
class Params {
 public:
  /// Adds the entries of a map, as names with their defaults.
  void Declare(const Data& defaults);
  void Declare(std::string_view name, Data value);

  /// Replaces defaults. A name that was not declared fails.
  void Assign(const Data& given);

  /// The data with every mention replaced. One that was not declared fails.
  Data Fill(const Data& data) const;

 private:
  Data FillText(const Data& data) const;
  const Data& ValueOf(std::string_view name, const Data& mention) const;

  OrderedMap<std::string, Data> values;
};

}  // namespace Engine
