/*
 * Forwards a component's sounds to the shared Audio, with the component itself as the stream's
 * owner.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/core/lifetime.h"

namespace ember {

void AudioSource::PlayOneShot(Clip sound) {
    if (IsRunning()) App<Audio>().PlayOnce(sound, volume);
}

void AudioSource::Play() {
    if (IsRunning()) App<Audio>().StartStream(this, clip, volume, loop);
}

void AudioSource::Stop() {
    // Needs no check for running, as Audio ignores a player that does not own the stream.
    App<Audio>().StopStream(this);
}

bool AudioSource::IsPlaying() {
    return App<Audio>().IsStreaming(this);
}

}  // namespace ember
