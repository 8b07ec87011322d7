#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class Data;

/// A WAV file of 16-bit samples under "audio"; as a field, its name. It is cheap to
/// copy. Only the file's header is read until a device first plays it.
class AudioClip {
 public:
  /// No clip: it tests false and has no length.
  AudioClip() = default;

  /// No clip when there is no such file. A file of another kind throws a `DataError`.
  static AudioClip Find(std::string_view name);
  static AudioClip FromData(const Data& name);

  explicit operator bool() const { return file != nullptr; }
  bool operator==(const AudioClip& other) const { return Name() == other.Name(); }

  std::string_view Name() const;
  /// In seconds.
  float Length() const;
  int Channels() const;
  int SampleRate() const;
  /// From the file, with the channels interleaved.
  std::vector<std::int16_t> ReadSamples() const;

 private:
  struct File;

  std::shared_ptr<const File> file;
};

}  // namespace Engine
