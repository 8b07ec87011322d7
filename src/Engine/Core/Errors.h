#pragma once

#include <stdexcept>
#include <string_view>

namespace Engine {

/// Something was asked for that is not there: a key, an attribute, a service, an object.
class MissingError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

/// A content file is wrong. The message begins with the file's name and the line.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws a `MissingError` such as "Missing key 'Coin'".
[[noreturn]] void ThrowMissing(std::string_view kind, std::string_view name);

}  // namespace Engine
