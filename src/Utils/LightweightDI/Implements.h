#pragma once

namespace Utils::LightweightDI {

/// How a service names the interfaces under which it is also found, inherited ones included:
///
///     using Interfaces = Utils::LightweightDI::Implements<ILocalSaves, ISaves>;
template <class... Interface>
struct Implements {};

}  // namespace Utils::LightweightDI
