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

struct Goal {
    int level;
    int minutes;
};

constexpr Goal goals[] = {{20, 15}, {99, 60}, {200, 120}, {500, 720}, {1000, 720}};
constexpr int longestStallMinutes = 30;

void Trace() {
    const UserData& user = User();
    fmt::print(stderr, "{:4.0f} min  level {:4}  sword {:2}+{}  swords {:2}  pick-axes {:2}  floor {:3}  tasks {}\n",
               Time::Seconds() / 60, user.MaxPassLevel, autoplay::Lead().weaponLevel, autoplay::Lead().forgeLevel,
               user.PlayerSwordList.size(), user.PickAxe, user.VentureData.ventureMaxPassCount_1,
               user.IAPData.TaskCounter);
}

Pace Play(uint64_t seed, bool traces) {
    constexpr Goal last = std::end(goals)[-1];
    constexpr float stretch = 300;
    Driver driver;
    driver.Start({.seed = seed});
    Pace pace;
    const auto isOver = [&] {
        pace.Observe();
        return pace.reached.contains(last.level) || Time::Seconds() > last.minutes * 60;
    };
    while (!driver.Autoplay(stretch, isOver)) {
        if (traces) Trace();
    }
    return pace;
}

/// False when the row breaks a limit.
bool PrintRow(uint64_t seed, const Pace& pace) {
    bool isWithinLimits = pace.longestStall <= longestStallMinutes * 60;
    std::string row = fmt::format("| {} |", seed);
    for (const auto [level, minutes] : goals) {
        const bool isReached = pace.reached.contains(level);
        row += isReached ? fmt::format(" {:.0f} |", pace.reached.at(level) / 60) : " never |";
        isWithinLimits &= isReached && pace.reached.at(level) <= minutes * 60;
    }
    const auto slowest = std::ranges::max_element(pace.taskSeconds, {}, [](const auto& task) { return task.second; });
    fmt::print("{} {:.0f} (level {}) | {:.1f} (row {}) |\n", row, pace.longestStall / 60, pace.stallLevel,
               slowest->second / 60, slowest->first + 1);
    std::fflush(stdout);
    return isWithinLimits;
}

void PrintHead() {
    std::string head = "| seed |";
    std::string rule = "|---|";
    for (const Goal& goal : goals) {
        head += fmt::format(" level {} |", goal.level);
        rule += "---|";
    }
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
    for (const uint64_t seed : seeds) isWithinLimits &= PrintRow(seed, Play(seed, traces));
    return isWithinLimits ? 0 : 1;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) try { return ember::Main(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "balance: {}\n", error.what());
    return 1;
}
