/*
 * Plays clips through SDL_mixer. Short sounds are decoded whole on first use and kept by path,
 * then played on one of a fixed number of voices. Music is instead decoded while it plays, from
 * bytes that this object holds for as long as the stream exists.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/assets/content.h"
#include "engine/core/clock.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"

namespace ember {
namespace {

constexpr int sampleRate = 44100;
constexpr int samplesPerBuffer = 1024;
constexpr int voiceCount = 32;

int MixerVolume(float volume) {
    // The mixer counts volume from 0 to 128, so 0.5 becomes 64, and anything above 1 is held at
    // 128.
    return Truncate<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

SDL_RWops* Reader(const std::string& bytes) {
    // The reader does not copy, so the bytes must outlive it.
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

void LogUnplayable(Clip clip) {
    Log::Error(fmt::format("{} cannot be played: {}", clip.Path(), Mix_GetError()));
}

}  // namespace

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, samplesPerBuffer) != 0) {
        // The reason is copied before the shutdown, which could replace the error text. The
        // subsystem has to be released here because no destructor runs for a constructor that
        // throws.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    Mix_AllocateChannels(voiceCount);
}

AudioDevice::~AudioDevice() {
    // The music and the chunks belong to the mixer, so they are freed before it closes.
    stream.reset();
    samples.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::PlayOnce(Clip clip, float volume) {
    Sample& sample = Decoded(clip);
    // Twenty swords may strike in one frame, and copies that start together only add up to a distorted one.
    if (!sample.chunk || std::exchange(sample.lastFrame, Time::Frame()) == Time::Frame()) return;
    int voice = Mix_GroupAvailable(-1);
    // With every voice busy, the sound that has played longest gives up its place.
    if (voice < 0) voice = Mix_GroupOldest(-1);
    Mix_Volume(voice, MixerVolume(volume));
    Mix_PlayChannel(voice, sample.chunk.get(), 0);
}

void AudioDevice::StartStream(Clip clip, float volume, bool loop) {
    // The old stream must go before streamBytes is overwritten, since it still reads from them.
    StopStream();
    streamBytes = App<Content>().Read(clip.Path()).value_or("");
    // SDL_TRUE gives the reader to the mixer, which closes it along with the music.
    stream.reset(Mix_LoadMUS_RW(Reader(streamBytes), SDL_TRUE));
    if (!stream) return LogUnplayable(clip);
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(stream.get(), loop ? -1 : 1);
}

AudioDevice::Sample& AudioDevice::Decoded(Clip clip) {
    // The entry stays even when decoding fails, so an unplayable clip is read and logged once, and
    // later calls find an empty chunk.
    const auto [entry, isNew] = samples.try_emplace(clip.Path());
    if (isNew) {
        const std::string bytes = App<Content>().Read(clip.Path()).value_or("");
        // The mixer, when told to close the reader, forgets to for a file of no known format.
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> reader(Reader(bytes), SDL_RWclose);
        entry->second.chunk.reset(Mix_LoadWAV_RW(reader.get(), SDL_FALSE));
        if (!entry->second.chunk) LogUnplayable(clip);
    }
    return entry->second;
}

}  // namespace ember
