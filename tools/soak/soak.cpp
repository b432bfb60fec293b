#include "soak/soak.h"

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/clock.h"
#include "engine/core/lifetime.h"
#include "engine/storage/files.h"
#include "foundation/foundation.h"
#include "platform/sandbox/analytics/records.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace ember {
namespace {

constexpr double roundSeconds = 300;
constexpr double sampleSeconds = 7;
constexpr double longestBattle = 20 * 60;
/// Real seconds without a finished turn, after which SIGALRM ends the process.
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
      player(driver),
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
    _EventCenter::AddListener(EventCode::OnBattleStart, this, &Soak::OnBattleStart);
    const int rounds = std::max(1, Truncate<int>(options.hours * 3600 / roundSeconds));
    const double length = options.hours * 3600 / rounds;
    for (int round = 1; round <= rounds; ++round) {
        TapAtRandom(static_cast<int>(int64_t{options.taps} * round / rounds) - tapsMade, length / 2);
        while (Time::Seconds() < round * length) {
            player.TakeTurn();
            Watch();
        }
    }
}

void Soak::TapAtRandom(int count, double seconds) {
    const double start = Time::Seconds();
    monkey.Wake();
    for (int tap = 1; tap <= count; ++tap, ++tapsMade) {
        monkey.Tap();
        Watch();
        // Some taps come in a burst, so that they land while a panel is still opening or closing.
        if (tap % 16 >= 12) continue;
        while (Time::Seconds() < start + seconds * tap / count) driver.Frames(1);
    }
}

void Soak::OnBattleStart() {
    ++battles;
    lastBattleTime = Time::Seconds();
}

void Soak::Watch() {
    alarm(longestHang);
    if (Time::Seconds() - lastBattleTime > longestBattle) throw DriverError("no battle has begun for twenty minutes");
    if (Time::Seconds() < nextSampleTime) return;
    nextSampleTime += sampleSeconds;
    Sample();
}

void Soak::Sample() {
    // A scripted run keeps these for a test to read; the real game does not.
    using sandbox::Service;
    for (const Service service : {Service::Mobile, Service::Product, Service::Attribution, Service::Social}) {
        App<sandbox::Records>().Take(service);
    }
    driver.ForgetLog();

    const Driver::Stats stats = driver.GetStats();
    const std::vector<std::string> files = ListFiles(driver.DataFolder());
    figures.at("nodes").Add(stats.nodes);
    figures.at("listeners").Add(stats.listeners);
    figures.at("heap KB").Add(HeapBytes() >> 10);
    figures.at("files").Add(files.size());
    swords.Add(User().PlayerSwordList.size());

    size_t bytes = 0;
    for (const std::string& file : files) bytes += std::filesystem::file_size(driver.DataFolder() + "/" + file);
    largestFolder = std::max(largestFolder, bytes);
}

bool Soak::Report() const {
    fmt::print("Seed {}: {:.2f} hours, {} random taps, {} battles, best level {}.\n", options.seed,
               Time::Seconds() / 3600, tapsMade, battles, User().MaxPassLevel);
    bool level = largestFolder <= folderCeiling;
    fmt::print("  data folder: at most {} KB{}\n", largestFolder >> 10, level ? "" : "  TOO LARGE");
    // Nodes and listeners rise with every sword that the player gains, so they are judged only over a stretch in
    // which the swords stayed the same; a run that starts with every sword judges them all along.
    const std::array<size_t, 4> swordQuarters = swords.Quarters();
    const bool swordsGrew = swordQuarters[3] > swordQuarters[1];
    for (const auto& [name, growth] : figures) {
        const std::array<size_t, 4> quarters = growth.Quarters();
        const bool isExplained = swordsGrew && (name == "nodes" || name == "listeners");
        const bool isFault = growth.KeepsGrowing() && !isExplained;
        fmt::print("  {} by quarter: {} {} {} {}{}\n", name, quarters[0], quarters[1], quarters[2], quarters[3],
                   isFault ? "  KEEPS GROWING" : "");
        level = level && !isFault;
    }
    fmt::print("  swords by quarter: {} {} {} {}\n", swordQuarters[0], swordQuarters[1], swordQuarters[2],
               swordQuarters[3]);
    return level;
}

}  // namespace ember
