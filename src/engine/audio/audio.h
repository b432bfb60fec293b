#pragma once

#include <memory>

#include "engine/audio/clip.h"
#include "engine/core/signal.h"

namespace ember {

class AudioDevice;

/// Everything that is heard: `App<Audio>()`. It is silent until a host opens the device.
class Audio {
public:
    Audio();
    ~Audio();

    /// False, and logged, when there is no audio device; the game then stays silent.
    bool OpenDevice();

    void PlayOnce(Clip clip, float volume);
    /// There is one stream, for music: this takes it from whoever had it.
    void StartStream(Ref<Object> player, Clip clip, float volume, bool loop);
    void StopStream(Ref<Object> player);
    bool IsStreaming(Ref<Object> player) const;

    /// Told of each clip that starts, with or without a device.
    Signal<Clip> onPlayed;

private:
    std::unique_ptr<AudioDevice> device;
    Ref<Object> streamPlayer;
    bool streamLoops = false;
};

}  // namespace ember
