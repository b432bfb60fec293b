#include "soak/soak.h"

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/clock.h"
#include "engine/core/lifetime.h"
#include "engine/graphics/drawing/draw_pass.h"
#include "engine/storage/files.h"
#include "foundation/state/game_set.h"
#include "platform/sandbox/analytics/records.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace ember {
namespace {

constexpr double sampleSeconds = 30;
constexpr double longestLevel = 20 * 60;
/// Real seconds without a finished tap, after which SIGALRM ends the process.
constexpr unsigned longestHang = 120;
/// Every log and journal is capped; this is more than all the caps together.
constexpr size_t folderCeiling = 40 << 20;

size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

}  // namespace

Soak::Soak(Options soakOptions)
    : options(std::move(soakOptions)),
      monkey(driver, ~options.seed),
      figures{{"nodes", Growth(100)}, {"listeners", Growth(20)}, {"heap KB", Growth(1024)}, {"files", Growth(2)}} {}

bool Soak::Run() {
    driver.Start({.state = options.state, .seed = options.seed});
    try {
        Play();
    } catch (const std::exception&) {
        fmt::print(stderr, "After {:.0f} s of play with seed {}:\n", Time::Seconds(), options.seed);
        if (!options.picture.empty()) driver.Shot(options.picture);
        throw;
    }
    const bool level = Report();

    const int best = User().MaxPassLevel;
    driver.Restart();
    driver.Until("PanelBtnController");
    if (User().MaxPassLevel < best) throw DriverError("the restart lost the player's progress");
    return level;
}

void Soak::Play() {
    const double secondsPerTap = options.hours * 3600 / options.taps;
    double nextSample = sampleSeconds;
    for (int tap = 1; tap <= options.taps; ++tap) {
        alarm(longestHang);
        monkey.Tap();
        // Taps come in bursts, so that some land while a panel is still opening and others find it at rest.
        if (tap < options.taps && tap % 16 >= 12) continue;
        while (Time::Seconds() < tap * secondsPerTap) driver.Frames(1);
        if (tap % 8 == 0) BuildDrawList();
        if (Time::Seconds() < nextSample) continue;
        nextSample += sampleSeconds;
        ExpectProgress();
        Sample();
    }
}

void Soak::ExpectProgress() {
    for (const Driver::Event& event : driver.Events()) {
        if (event.name != "Level_Enter") continue;
        ++levelsPlayed;
        lastLevelTime = Time::Seconds();
    }
    if (Time::Seconds() - lastLevelTime > longestLevel) throw DriverError("no level has begun for twenty minutes");
}

void Soak::Sample() {
    // A scripted run keeps these for a test to read; the real game does not.
    using sandbox::Service;
    for (const Service service : {Service::Mobile, Service::Attribution, Service::Social}) {
        App<sandbox::Records>().Take(service);
    }
    driver.ForgetLog();

    const Driver::Stats stats = driver.GetStats();
    const std::vector<std::string> files = ListFiles(driver.DataFolder());
    figures.at("nodes").Add(stats.nodes);
    figures.at("listeners").Add(stats.listeners);
    figures.at("heap KB").Add(HeapBytes() >> 10);
    figures.at("files").Add(files.size());

    size_t bytes = 0;
    for (const std::string& file : files) bytes += std::filesystem::file_size(driver.DataFolder() + "/" + file);
    largestFolder = std::max(largestFolder, bytes);
}

bool Soak::Report() const {
    fmt::print("Seed {}: {:.2f} hours, {} taps, {} levels played, best level {}.\n", options.seed,
               Time::Seconds() / 3600, options.taps, levelsPlayed, User().MaxPassLevel);
    bool level = largestFolder <= folderCeiling;
    fmt::print("  data folder: at most {} KB{}\n", largestFolder >> 10, level ? "" : "  TOO LARGE");
    for (const auto& [name, growth] : figures) {
        const std::array<size_t, 4> quarters = growth.Quarters();
        fmt::print("  {} by quarter: {} {} {} {}{}\n", name, quarters[0], quarters[1], quarters[2], quarters[3],
                   growth.KeepsGrowing() ? "  KEEPS GROWING" : "");
        level = level && !growth.KeepsGrowing();
    }
    return level;
}

}  // namespace ember
