#pragma once

#include "engine/audio/audio_source.h"

namespace ember {

/// Plays every sound but the music.
class AudioManager : public Component {
public:
    /// Its own node's, unless the scene names another.
    OptionalRef<AudioSource> source;

    FIELDS(Component, source)

    void PlayAudio(Clip clip) const;

private:
    void OnCreate() override;
};

}  // namespace ember
