#pragma once

#include <string>

#include "Utils/EngineUtils/Saves/CustomContractResolver.h"
#include "Utils/EngineUtils/Saves/ISaves.h"
#include "Utils/LightweightDI/Implements.h"

namespace Utils::EngineUtils::Saves {

/// Saves in the engine's preference store; every task is done when it is returned. A record that
/// cannot be read, or only in part, is kept aside under another key, since the next save
/// overwrites it.
class PreferencesSaves final : public ILocalSaves {
 public:
  using Interfaces = LightweightDI::Implements<ILocalSaves, ISaves>;

  WriteFailure LastWriteFailure() const override;
  Engine::Task<bool> Delete(std::string key) override;
  Engine::Task<bool> Clear() override;

 private:
  Engine::Task<bool> CreateRecord(std::string key, std::string json) override;
  Engine::Task<bool> ReadRecord(std::string key, RecordReader reader) override;
  Engine::Task<bool> UpdateRecord(std::string key, std::string json) override;

  SerializerSettings settings = CustomContractResolver::Settings;
};

}  // namespace Utils::EngineUtils::Saves
