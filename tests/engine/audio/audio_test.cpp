/*
 * Plays the shipped clips through SDL_mixer on a dummy driver, or with no device at all, and
 * checks what is reported, logged and still sounding. OpenDevice chooses the driver through the
 * environment and has to run before a test relies on the mixer.
 */
#include "engine/audio/audio.h"

#include <SDL_mixer.h>

#include <cstdlib>

#include "engine/assets/content.h"
#include "engine/audio/audio_source.h"
#include "engine/package/built_in_content.h"
#include "support/engine_test.h"

namespace ember {
namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() { MountBuiltInContent(); }
    // The variable belongs to the whole process, so it would otherwise decide the driver for later
    // tests.
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    static bool OpenDevice(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        return App<Audio>().OpenDevice();
    }
    AudioSource& BuildMusic() { return *Build(R"(<audio clip="theme" loop="true"/>)").Get<AudioSource>(); }
};

TEST_F(AudioTest, WithNoDeviceTheGameRunsSilent) {
    EXPECT_FALSE(OpenDevice("absent"));
    AudioSource& source = BuildMusic();
    std::vector<std::string_view> played;
    App<Audio>().onPlayed.Add(source, [&](Clip clip) { played.push_back(clip.Name()); });
    source.Play();
    source.PlayOneShot(Clip::Find("coin"));
    source.PlayOneShot(Clip::Find("absent"));
    // The missing clip is not reported, but the two real ones are, even though nothing can be
    // heard.
    EXPECT_EQ(played, (std::vector<std::string_view>{"theme", "coin"}));
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, MusicStopsWithItsOwnSourceOnly) {
    ASSERT_TRUE(OpenDevice("dummy"));
    AudioSource& source = BuildMusic();
    source.Play();
    // This second source never played, so stopping it must not silence the music of the first.
    BuildMusic().Stop();
    EXPECT_TRUE(source.IsPlaying());
    source.Destroy();
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(AudioTest, EveryShippedClipDecodesAndABrokenOneIsLoggedOnce) {
    ASSERT_TRUE(OpenDevice("dummy"));
    AddFile("sound/broken.ogg", "not a sound");
    for (const std::string& path : App<Content>().List("sound/")) {
        const Clip clip = Clip::Find(Replace(Replace(path, "sound/", ""), ".ogg", ""));
        // Repeating each clip shows that a failed load is remembered: the broken one is tried 40
        // times and logged once.
        for (int i = 0; i < 40; ++i) App<Audio>().PlayOnce(clip, 1);
    }
    EXPECT_EQ(Logged("cannot be played"), 1);
    EXPECT_EQ(Logged("broken.ogg"), 1);
    EXPECT_GT(Mix_Playing(-1), 0);
    // Repeats must not each take a channel. Even with one channel per clip the count stays below
    // the list's length, since the broken clip is listed but cannot play.
    EXPECT_LT(Mix_Playing(-1), std::ssize(App<Content>().List("sound/")));
}

}  // namespace
}  // namespace ember
