// Plays the game for hours under random taps. See docs/reliability.md.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/storage/files.h"
#include "soak/soak.h"

// Returns 0 when the run levels off, and 1 both when something kept growing and when an exception
// ends it.
int main(int argc, char** argv) try {
    using namespace ember;
    CLI::App cli("Plays Emberloft Saga under random taps, and watches for stalls and growth.");
    // Options copy this setting as they are added, so it comes first; the help then shows their
    // defaults.
    cli.option_defaults()->always_capture_default();
    Soak::Options options;
    std::string statePath;
    cli.add_option("--hours", options.hours, "Simulated time")->check(CLI::PositiveNumber);
    cli.add_option("--taps", options.taps, "How many random ones, spread over that time")->check(CLI::PositiveNumber);
    cli.add_option("--seed", options.seed, "The seed of the game and of the taps");
    cli.add_option("--state", statePath, "A JSON file to store as the player's state")->check(CLI::ExistingFile);
    cli.add_option("--picture", options.picture, "A PNG file in which to show a stall");
    // Returns from main at once on a bad argument or a request for help.
    CLI11_PARSE(cli, argc, argv);
    options.state = ReadFile(statePath);
    return Soak(std::move(options)).Run() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "soak: {}\n", error.what());
    return 1;
}
