#include "kill_test/victim.h"

#include <fmt/core.h>

#include <thread>

#include "engine/storage/files.h"
#include "kill_test/game_process.h"
#include "kill_test/save_watch.h"

namespace ember {
namespace {

constexpr int lookEveryMilliseconds = 50;
constexpr auto patience = std::chrono::minutes(2);

}  // namespace

Victim::Victim(std::string program, uint64_t seed) : program(std::move(program)), random(seed) {
    SaveWatch::Seed(DataFolder());
    countdown = SaveWatch(DataFolder()).CountdownLeftBehind();
}

void Victim::Kill(KillMoment moment) {
    const SaveWatch watch(DataFolder());
    started = std::chrono::steady_clock::now();
    hasWritten = false;
    {
        GameProcess game(program, home.Path());
        if (moment != KillMoment::StartUp) FollowToFirstTick(game, watch);
        const Seconds span = moment == KillMoment::StartUp ? startUpTime : Seconds(2);
        const Seconds end = Elapsed() + span * random.Float(0, 1);
        Follow(game, watch, [&](Seconds now) { return now >= end; });
        if (moment == KillMoment::Save) AwaitNextSave(game, watch);
    }
    Accept(watch.CountdownLeftBehind(), "the kill left");
    ExpectNoDebris();
}

void Victim::Finish() {
    Kill(KillMoment::Play);
}

void Victim::Follow(GameProcess& game, const SaveWatch& watch, const std::function<bool(Seconds)>& done) {
    while (!done(Elapsed())) {
        // Until its first write the game may be recovering the file, and must be left alone with it.
        hasWritten = watch.AwaitWrite(lookEveryMilliseconds) || hasWritten;
        if (const auto found = hasWritten ? watch.Countdown() : std::nullopt) Accept(*found, "the game saved");
        game.ExpectRunning();
        if (Elapsed() > patience) throw std::runtime_error("the game does not save");
    }
}

void Victim::FollowToFirstTick(GameProcess& game, const SaveWatch& watch) {
    Follow(game, watch, [this, loaded = countdown](Seconds) { return countdown < loaded; });
    startUpTime = Elapsed();
}

/// A save takes about a millisecond from its first write, so chance alone would hardly ever strike one.
void Victim::AwaitNextSave(GameProcess& game, const SaveWatch& watch) {
    while (!watch.AwaitWrite(lookEveryMilliseconds)) {
        game.ExpectRunning();
        if (Elapsed() > patience) throw std::runtime_error("the game has stopped saving");
    }
    if (random.Int(0, 2) == 0) std::this_thread::sleep_for(std::chrono::microseconds(random.Int(0, 500)));
}

void Victim::Accept(double found, const char* where) {
    if (found > countdown) {
        throw std::runtime_error(
            fmt::format("{} a state {:.2f} s older than an earlier save", where, found - countdown));
    }
    // More than could have been played: the player's state has given way to another, such as a new player's.
    if (countdown - found > Elapsed().count() + 1) {
        throw std::runtime_error(fmt::format("{} a countdown of {} after one of {}", where, found, countdown));
    }
    countdown = found;
}

void Victim::ExpectNoDebris() const {
    for (const std::string& path : ListFiles(DataFolder())) {
        for (const char* mark : {"damaged", "unreadable"}) {
            if (path.find(mark) != std::string::npos) throw std::runtime_error("the game set aside " + path);
        }
    }
}

}  // namespace ember
