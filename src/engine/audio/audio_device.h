#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/clip.h"

namespace ember {

/// The open sound card, and the clips that it has decoded.
class AudioDevice {
public:
    /// Throws `std::runtime_error` when there is none.
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    void PlayOnce(Clip clip, float volume);
    void StartStream(Clip clip, float volume, bool loop);
    void StopStream() { stream.reset(); }
    bool IsStreaming() const { return Mix_PlayingMusic() != 0; }

private:
    struct Sample {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
        int64_t lastFrame = -1;
    };

    Sample& Decoded(Clip clip);

    std::map<std::string, Sample> samples;
    /// The mixer decodes from these as it plays.
    std::string streamBytes;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
};

}  // namespace ember
