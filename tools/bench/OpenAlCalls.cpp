// Counts the calls of OpenAL's source, buffer and listener functions that the speakers' thread
// makes. Each is defined here in the engine's place and hands the call on to the library: such a
// call can wait on a lock that the game's thread holds while it loads a clip.
#include <AL/al.h>
#include <dlfcn.h>
#include <pthread.h>

#include <array>
#include <atomic>
#include <string_view>

#include "bench/Measures.h"

namespace {

std::atomic<std::size_t> speakersCalls = 0;

bool OnSpeakersThread() {
  thread_local const bool speakers = [] {
    std::array<char, 16> name{};
    pthread_getname_np(pthread_self(), name.data(), name.size());
    return std::string_view(name.data()).starts_with(Bench::SpeakersThread);
  }();
  return speakers;
}

template <class Function>
Function* Library(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// Each defines the function with its parameters, and calls the library's with their names.
#define HAND_ON(result, function, parameters, names)                    \
  extern "C" result function parameters {                               \
    if (OnSpeakersThread()) speakersCalls.fetch_add(1);                 \
    static auto* const library = Library<result parameters>(#function); \
    return library names;                                               \
  }

HAND_ON(void, alGenSources, (ALsizei n, ALuint* sources), (n, sources))
HAND_ON(void, alDeleteSources, (ALsizei n, const ALuint* sources), (n, sources))
HAND_ON(ALboolean, alIsSource, (ALuint source), (source))
HAND_ON(void, alSourcef, (ALuint source, ALenum what, ALfloat value), (source, what, value))
HAND_ON(void, alSourcei, (ALuint source, ALenum what, ALint value), (source, what, value))
HAND_ON(void, alGetSourcei, (ALuint source, ALenum what, ALint* value), (source, what, value))
HAND_ON(void, alSourcePlay, (ALuint source), (source))
HAND_ON(void, alSourceStop, (ALuint source), (source))
HAND_ON(void, alSourceQueueBuffers, (ALuint source, ALsizei n, const ALuint* buffers),
        (source, n, buffers))
HAND_ON(void, alSourceUnqueueBuffers, (ALuint source, ALsizei n, ALuint* buffers),
        (source, n, buffers))
HAND_ON(void, alGenBuffers, (ALsizei n, ALuint* buffers), (n, buffers))
HAND_ON(void, alDeleteBuffers, (ALsizei n, const ALuint* buffers), (n, buffers))
HAND_ON(ALboolean, alIsBuffer, (ALuint buffer), (buffer))
HAND_ON(void, alBufferData,
        (ALuint buffer, ALenum format, const ALvoid* data, ALsizei size, ALsizei frequency),
        (buffer, format, data, size, frequency))
HAND_ON(void, alGetBufferi, (ALuint buffer, ALenum what, ALint* value), (buffer, what, value))
HAND_ON(void, alListenerf, (ALenum what, ALfloat value), (what, value))

namespace Bench {

std::size_t SpeakersOpenAlCalls() { return speakersCalls.load(); }

}  // namespace Bench
