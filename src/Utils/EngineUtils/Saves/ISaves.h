#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Engine/Core/Task.h"
#include "Utils/EngineUtils/Saves/SavedMembers.h"

namespace Utils::EngineUtils::Saves {

/// What keeps the writes of a store from reaching its storage.
enum class WriteFailure { None, StorageFull, StorageRefused };

/// Records under text keys, each in the JSON form that `SavedMembers` describes. A write that does
/// not reach the storage answers false.
class ISaves {
 public:
  virtual ~ISaves() = default;

  /// Why the last write did not reach the storage; `None` once one has. Each write tries anew.
  virtual WriteFailure LastWriteFailure() const = 0;

  /// Stores a record without logging it.
  template <class T>
  Engine::Task<bool> Create(std::string key, const T& value) {
    return CreateRecord(std::move(key), Serialize(value));
  }

  /// The stored record, or the default when there is none or it cannot be read. A member that is
  /// damaged reads as missing, and the rest is read. Read a record that cannot be copied through a
  /// `std::shared_ptr`.
  template <class T>
  Engine::Task<T> Read(std::string key, T defaultResult) {
    T record{};
    const RecordReader reader = [&](const JsonValue& json) {
      return SavedMembers::FromJson(json, record);
    };
    const bool found = co_await ReadRecord(key, reader);
    co_return std::move(found ? record : defaultResult);
  }

  template <class T>
  Engine::Task<bool> Update(std::string key, const T& value) {
    return UpdateRecord(std::move(key), Serialize(value));
  }

  virtual Engine::Task<bool> Delete(std::string key) = 0;
  virtual Engine::Task<bool> Clear() = 0;

 protected:
  /// Fills the record, and answers what it could not read.
  using RecordReader = std::function<SavedMembers::Damages(const JsonValue&)>;

 private:
  virtual Engine::Task<bool> CreateRecord(std::string key, std::string json) = 0;
  /// False when there is no record, or the reader has thrown.
  virtual Engine::Task<bool> ReadRecord(std::string key, RecordReader reader) = 0;
  virtual Engine::Task<bool> UpdateRecord(std::string key, std::string json) = 0;
};

/// The saves on this device.
class ILocalSaves : public ISaves {};

/// Saves that follow the player from device to device.
class ICloudSaves : public ISaves {
 public:
  virtual Engine::Task<bool> Init() = 0;
};

}  // namespace Utils::EngineUtils::Saves
