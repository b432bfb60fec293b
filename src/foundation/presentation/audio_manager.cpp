/*
 * Plays single clips through one source, on a node kept across scenes and published in GameSet.
 */
#include "foundation/presentation/audio_manager.h"

#include "foundation/state/game_set.h"

namespace ember {

void AudioManager::OnCreate() {
    if (!source) source = Get<AudioSource>();
    GetNode().KeepAcrossScenes();
    GameSet::instance().audioManager = this;
}

void AudioManager::PlayAudio(Clip clip) const {
    // The setting is read on each call, so a change counts from the next clip.
    if (User().setData.sound) source->PlayOneShot(clip);
}

}  // namespace ember
