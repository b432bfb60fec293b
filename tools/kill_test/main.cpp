// Kills the real game at random moments, and checks that no save is lost. See docs/reliability.md.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <atomic>
#include <list>
#include <random>
#include <thread>

#include "kill_test/victim.h"

namespace ember {
namespace {

/// Hands out the kills to the threads, and stops them all at the first loss.
class Campaign {
public:
    explicit Campaign(int kills) : kills(kills) {}

    // Runs on a thread of its own for each victim. Exceptions end here, since one that left the
    // thread's function would terminate the program.
    void Work(Victim& victim) {
        try {
            // The atomic counter gives each number to one thread. Every thread that runs out has
            // drawn one number too many, so 500 kills with 4 threads leave `next` at 504.
            for (int kill = 0; !failed && (kill = next++) < kills;) {
                victim.Kill(static_cast<KillMoment>(kill % momentCount));
                if ((kill + 1) % 50 == 0) fmt::print(stderr, "{} kills\n", kill + 1);
            }
            // Reached after another thread's failure too, so this victim's last kill is still
            // checked.
            victim.Finish();
        } catch (const std::exception& error) {
            failed = true;
            fmt::print(stderr, "kill_test: {}\n", error.what());
        }
    }
    bool Failed() const { return failed; }

private:
    // Must equal the number of `KillMoment` values: kills 0, 1, 2 and 3 strike at StartUp, Play,
    // Save and StartUp.
    static constexpr int momentCount = 3;

    int kills;
    std::atomic<int> next = 0;
    std::atomic<bool> failed = false;
};

int Main(int argc, char** argv) {
    CLI::App cli("Kills Emberloft Saga at random moments, and checks that no save is lost.");
    cli.option_defaults()->always_capture_default();
    std::string program;
    int kills = 500;
    int folders = 4;
    cli.add_option("game", program, "The game's program")->required()->check(CLI::ExistingFile);
    cli.add_option("--kills", kills, "How many in all")->check(CLI::PositiveNumber);
    cli.add_option("--folders", folders, "How many games run side by side")->check(CLI::Range(1, 64));
    CLI11_PARSE(cli, argc, argv);

    std::list<Victim> victims;
    // The victims are made here because seeding a save belongs on the main thread. A list keeps
    // them in place for the threads' references.
    for (int i = 0; i < folders; ++i) victims.emplace_back(program, std::random_device()());
    Campaign campaign(kills);
    std::vector<std::jthread> threads;
    for (Victim& victim : victims) threads.emplace_back([&] { campaign.Work(victim); });
    // Destroying a `jthread` joins it, so the result below is read after all the work is done.
    threads.clear();

    if (campaign.Failed()) return 1;
    fmt::print("{} kills on {} data folders: no save was lost.\n", kills, folders);
    return 0;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) try { return ember::Main(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "kill_test: {}\n", error.what());
    return 1;
}
