#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace ember {

/// Plays sounds: `<audio clip="theme" loop="true" volume="0.5"/>`.
class AudioSource : public Component {
public:
    Clip clip;
    bool loop = false;
    float volume = 1;

    FIELDS(Component, clip, loop, volume)

    /// Plays `sound` to its end, over whatever else is playing. The empty clip plays nothing.
    void PlayOneShot(Clip sound);
    /// Plays `clip` from its start, until `Stop`, until the node is hidden, or until another source plays its own.
    void Play();
    void Stop();
    bool IsPlaying();

private:
    void OnDisable() override { Stop(); }
};

}  // namespace ember
