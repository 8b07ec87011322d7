/*
 * Finds a sound by name, reads from the WAV header where its samples lie, and loads them on
 * request. The header's facts are kept in one constant File that copies of a clip share. A File
 * exists only if its constructor found a playable data chunk; without one, the accessors answer 0
 * or nothing.
 */
#include "Engine/Audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <bit>
#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Core/Errors.h"
#include "Engine/Data/Data.h"
#include "Engine/Data/Resources.h"

namespace Engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV numbers are read as they lie");

struct WavChunk {
  bool Is(std::string_view name) const { return std::string_view(tag.data(), tag.size()) == name; }

  std::array<char, 4> tag;
  std::uint32_t size;
};

// Read straight over the chunk's first 16 bytes, so the fields' order and widths must stay: 2 + 2
// + 4 + 4 + 2 + 2.
struct WavFormat {
  bool IsPlayable() const {
    constexpr std::uint16_t WholeNumbers = 1;
    return encoding == WholeNumbers && bits == 16 && (channels == 1 || channels == 2) &&
           sampleRate > 0 && sampleRate <= 384000;
  }

  std::uint16_t encoding;
  std::uint16_t channels;
  std::uint32_t sampleRate;
  std::uint32_t bytesPerSecond;
  std::uint16_t bytesPerFrame;
  std::uint16_t bits;
};

template <class T>
bool ReadWavBytes(std::istream& stream, T* target, std::size_t count = 1) {
  return stream
      .read(reinterpret_cast<char*>(target), static_cast<std::streamsize>(sizeof(T) * count))
      .good();
}

}  // namespace

struct AudioClip::File {
  File(std::string_view name, const std::filesystem::path& path) : name(name), path(path) {
    std::ifstream stream(path, std::ios::binary);
    WavChunk chunk{};
    const bool isWav = ReadWavBytes(stream, &chunk) && chunk.Is("RIFF");
    // Past the RIFF tag, the size and the form type, four bytes each.
    start = 12;
    while (isWav && ReadWavBytes(stream.seekg(start), &chunk)) {
      start += static_cast<std::streamoff>(sizeof(chunk));
      if (chunk.Is("fmt ")) ReadWavBytes(stream, &format);
      // The format must come before the data: until it is read its fields are 0, which is not
      // playable.
      if (chunk.Is("data") && format.IsPlayable()) {
        // A file that was cut short plays as far as it goes.
        const std::size_t present =
            std::filesystem::file_size(path) - static_cast<std::size_t>(start);
        // Whole frames only: 10 bytes of stereo are 10 / 2 / 2 = 2 frames, and the odd 2 bytes are
        // dropped.
        frames =
            std::min<std::size_t>(chunk.size, present) / sizeof(std::int16_t) / format.channels;
        return;
      }
      // Chunks are padded to an even length: after a size of 5 the next begins 6 bytes on.
      start += std::streamoff{chunk.size} + chunk.size % 2;
    }
    throw DataError(path.filename().string() + ": expected a WAV file of 16-bit mono or stereo");
  }

  std::string name;
  std::filesystem::path path;
  WavFormat format{};
  std::streamoff start = 0;
  std::size_t frames = 0;
};

AudioClip AudioClip::Find(std::string_view name) {
  AudioClip clip;
  if (const auto path = Resources::Find("audio", name)) {
    clip.file = std::make_shared<const File>(name, *path);
  }
  return clip;
}

AudioClip AudioClip::FromData(const Data& name) {
  if (!name) return {};
  AudioClip clip = Find(name.Text());
  if (!clip) name.Fail("there is no sound or music '" + name.Text() + "'");
  return clip;
}

std::string_view AudioClip::Name() const { return file ? file->name : std::string_view{}; }

float AudioClip::Length() const {
  return file ? static_cast<float>(file->frames) / static_cast<float>(SampleRate()) : 0;
}

int AudioClip::Channels() const { return file ? file->format.channels : 0; }

int AudioClip::SampleRate() const { return file ? static_cast<int>(file->format.sampleRate) : 0; }

std::vector<std::int16_t> AudioClip::ReadSamples() const {
  if (!file) return {};
  // The samples begin as zeros, so any that cannot be read are silence.
  std::vector<std::int16_t> samples(file->frames * file->format.channels);
  std::ifstream stream(file->path, std::ios::binary);
  ReadWavBytes(stream.seekg(file->start), samples.data(), samples.size());
  return samples;
}

}  // namespace Engine
