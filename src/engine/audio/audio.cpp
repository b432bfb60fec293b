/*
 * Keeps track of who owns the single music stream and passes playback on to a device if one is
 * open. Listeners and ownership work the same without one.
 */
#include "engine/audio/audio.h"

#include <stdexcept>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"

namespace ember {

// Defined here because the header only declares AudioDevice, and unique_ptr needs the full type to
// delete it.
Audio::Audio() = default;

Audio::~Audio() = default;

bool Audio::OpenDevice() {
    try {
        if (!device) device = std::make_unique<AudioDevice>();
    } catch (const std::runtime_error& error) {
        Log::Warning(std::string("playing without sound: ") + error.what());
    }
    return device != nullptr;
}

void Audio::PlayOnce(Clip clip, float volume) {
    if (!clip) return;
    if (device) device->PlayOnce(clip, volume);
    onPlayed(clip);
}

void Audio::StartStream(Ref<Object> player, Clip clip, float volume, bool loop) {
    if (!clip) return;
    streamPlayer = player;
    streamLoops = loop;
    if (device) device->StartStream(clip, volume, loop);
    onPlayed(clip);
}

void Audio::StopStream(Ref<Object> player) {
    // A player whose stream was taken over must not silence the new owner.
    if (streamPlayer != player) return;
    streamPlayer = nullptr;
    if (device) device->StopStream();
}

bool Audio::IsStreaming(Ref<Object> player) const {
    // Without a device nothing can report the end of a clip, so a looping stream counts as playing
    // until it is stopped, and any other as already over.
    return streamPlayer == player && (device ? device->IsStreaming() : streamLoops);
}

}  // namespace ember
