#pragma once

#include <nlohmann/json.hpp>

namespace Playtest {

class Driver;

/// The answer of the `state` command. Its pixels count from the top left.
nlohmann::ordered_json State(const Driver& driver);

/// To three decimals, so that JSON shows 0.3 and not the digits of the nearest float.
double Rounded(float value);

}  // namespace Playtest
