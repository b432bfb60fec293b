// Lets the scripted player play from an empty folder, and prints how fast it got on. See docs/balance.md.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>

#include "balance/pace.h"
#include "driver/autoplay/judgement.h"
#include "driver/driver.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

/// A best level, and the window of minutes of play in which it must come.
struct Goal {
    // The best level to reach, compared with the keys of Pace::reached.
    int level;
    // Arriving sooner fails as well, so a game that has become too easy is caught too.
    int earliest;
    int latest;
};

// The last entry also ends each game in Play, so it has to stay the one with the highest level and
// the latest time.
constexpr Goal goals[] = {{20, 0, 15}, {99, 25, 70}, {200, 60, 130}, {1000, 300, 600}};
constexpr int longestWaitMinutes = 30;

// Writes to standard error, so the table on standard output stays whole when it is redirected.
void Trace() {
    const UserData& user = User();
    fmt::print(
        stderr,
        "{:4.0f} min  level {:4}  sword {:2}+{}  swords {:2}  pick-axes {:2}  minings {:5}  floor {:3}  tasks {}\n",
        Time::Seconds() / 60, user.MaxPassLevel, autoplay::Lead().weaponLevel, autoplay::Lead().forgeLevel,
        user.PlayerSwordList.size(), user.PickAxe, user.SDKData.GetOreCounter, user.VentureData.ventureMaxPassCount_1,
        user.IAPData.TaskCounter);
}

// Plays one game until the last goal is reached or its time has run out.
Pace Play(uint64_t seed, bool traces) {
    constexpr Goal last = std::end(goals)[-1];
    constexpr float stretch = 300;
    Driver driver;
    driver.Start({.seed = seed});
    Pace pace;
    // The check is also the observer: whenever Autoplay asks whether to stop, the pace is brought
    // up to date first.
    const auto isOver = [&] {
        pace.Observe();
        // With the last goal at 600 minutes, a game that never gets there ends once 36,000 seconds
        // have passed.
        return pace.reached.contains(last.level) || Time::Seconds() > last.latest * 60;
    };
    // Each round that ends without success is followed by another of 300 seconds, which gives the
    // five minutes between trace lines.
    while (!driver.Autoplay(stretch, isOver)) {
        if (traces) Trace();
    }
    return pace;
}

bool IsWithinLimits(const Pace& pace) {
    const auto isMet = [&](Goal goal) {
        const auto time = pace.reached.find(goal.level);
        // A level that was never reached fails, and both ends of the window are allowed: level 99
        // may come from 1,500 to 4,200 seconds.
        return time != pace.reached.end() && time->second >= goal.earliest * 60 && time->second <= goal.latest * 60;
    };
    // Taking the larger of the two waits holds both to 1,800 seconds.
    return std::ranges::all_of(goals, isMet) &&
           std::max(pace.longestStall.seconds, pace.slowestTask.seconds) <= longestWaitMinutes * 60;
}

void PrintRow(uint64_t seed, const Pace& pace) {
    fmt::print("| {} |", seed);
    for (const Goal& goal : goals) {
        const auto time = pace.reached.find(goal.level);
        fmt::print(" {} |", time == pace.reached.end() ? "never" : fmt::format("{:.0f}", time->second / 60));
    }
    // Task rows count from zero in the table but from one in print.
    fmt::print(" {:.1f} (level {}) | {:.1f} (row {}) |\n", pace.longestStall.seconds / 60, pace.longestStall.where,
               pace.slowestTask.seconds / 60, pace.slowestTask.where + 1);
    // A game takes long, so its row is pushed out at once even into a pipe or file.
    std::fflush(stdout);
}

void PrintHead() {
    std::string head = "| seed |";
    std::string rule = "|---|";
    for (const Goal& goal : goals) {
        head += fmt::format(" level {} |", goal.level);
        rule += "---|";
    }
    // The two extra rules belong to the two columns after the goals, in the order PrintRow fills
    // them.
    fmt::print("{} longest stall | slowest scripted task |\n{}---|---|\n", head, rule);
}

int Main(int argc, char** argv) {
    CLI::App cli("Measures, in minutes of play, how fast the scripted player gets through Emberloft Saga.");
    std::vector<uint64_t> seeds{1, 2, 3, 4, 5};
    bool traces = false;
    cli.add_option("seeds", seeds, "One game is played for each")->capture_default_str();
    cli.add_flag("--trace", traces, "Report every five minutes of play on standard error");
    CLI11_PARSE(cli, argc, argv);

    PrintHead();
    bool isWithinLimits = true;
    for (const uint64_t seed : seeds) {
        const Pace pace = Play(seed, traces);
        PrintRow(seed, pace);
        // One seed outside the limits fails the run, but the remaining seeds are still played and
        // printed.
        isWithinLimits &= IsWithinLimits(pace);
    }
    return isWithinLimits ? 0 : 1;
}

}  // namespace
}  // namespace ember

// An exception gives the same exit status as a missed limit, so only the message tells them apart.
int main(int argc, char** argv) try { return ember::Main(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "balance: {}\n", error.what());
    return 1;
}
