#include "soak/soak.h"

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/clock.h"
#include "engine/core/lifetime.h"
#include "engine/core/numbers.h"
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

/// A player past the tutorial with this many swords, at the first weapon level.
std::string PlayerWithSwords(int count) {
    std::string list;
    for (int index = 1; index <= count; ++index) {
        list += fmt::format(R"({}{{"swordIndex": {}, "weaponLevel": 1}})", index > 1 ? ", " : "", index);
    }
    return fmt::format(R"({{"isTeachCom": true, "PlayerSwordList": [{}]}})", list);
}

/// Opens the weapon hub, whose cards of the swords stay once it has been shown; false when it cannot be opened yet.
bool ShowTheSwordCards(Driver& driver) {
    constexpr std::string_view hub = "PanelBtnController.weaponBtn";
    if (!driver.PlayUntil([&] { return driver.TapObstacle(hub).empty(); }, 5)) return false;
    driver.Tap(hub);
    driver.Wait(1);
    return true;
}

/// What one more sword brings: its card, its holder with the sword in it, and what listens in them. Taken from two
/// games that differ by that sword alone, each with the sword cards shown.
Driver::Stats SwordCost() {
    const auto measure = [](int swords) {
        Driver probe;
        probe.Start({.state = PlayerWithSwords(swords), .scene = "Game"});
        if (!ShowTheSwordCards(probe)) throw DriverError("the weapon hub does not open");
        return probe.GetStats();
    };
    const Driver::Stats one = measure(1);
    const Driver::Stats two = measure(2);
    return {.nodes = LeftOut(two.nodes, one.nodes, "the nodes of a second sword"),
            .listeners = LeftOut(two.listeners, one.listeners, "the listeners of a second sword")};
}

}  // namespace

size_t LeftOut(size_t figure, size_t part, std::string_view what) {
    if (part > figure) {
        throw DriverError(fmt::format("{}: {} less {} would fall below zero, so what a sword brings is mismeasured",
                                      what, figure, part));
    }
    return figure - part;
}

void CheckRestart(Driver& driver) {
    // A level's end saves before it moves the best level on, and the move reaches the disk with the next one-second
    // save; nothing is saved as the game closes. So the restart must keep the best level of that next save, which
    // the listeners of its tick see just before it is written.
    struct Tick : Object {
        std::optional<int> best;
        void OnMainTimerTrigger() { best = User().MaxPassLevel; }
    } tick;
    _EventCenter::AddListener(EventCode::OnMainTimerTrigger, &tick, &Tick::OnMainTimerTrigger);
    if (!driver.PlayUntil([&] { return tick.best.has_value(); }, 2)) throw DriverError("the clock has stopped");
    driver.Restart();
    driver.Until("PanelBtnController");
    if (User().MaxPassLevel < *tick.best) throw DriverError("the restart lost the player's progress");
}

Soak::Soak(Options soakOptions)
    : options(std::move(soakOptions)),
      monkey(driver, ~options.seed),
      player(driver),
      figures{{"nodes", Growth(100)}, {"listeners", Growth(20)}, {"heap KB", Growth(1024)}, {"files", Growth(2)}} {}

bool Soak::Run() {
    swordCost = SwordCost();
    driver.Start({.state = options.state, .seed = options.seed});
    // The swords' cost was measured with their cards shown, and is left out of the figures only so. A new player, who
    // cannot open the hub yet, holds no more than a sword or two, and opens it soon enough to forge.
    if (ShowTheSwordCards(driver)) driver.Tap("GameManager.weaponPanel.closeBtn");
    try {
        Play();
        alarm(0);  // The rest is no turn of play, and a test goes on after it.
    } catch (const std::exception&) {
        alarm(0);
        fmt::print(stderr, "After {:.0f} s of play with seed {}:\n", Time::Seconds(), options.seed);
        if (!options.picture.empty()) driver.Shot(options.picture);
        throw;
    }
    const bool level = Report();
    CheckRestart(driver);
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
    if (options.atBattleStart) options.atBattleStart();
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
    const size_t swordsHeld = User().PlayerSwordList.size();
    const auto withoutSwords = [&](size_t figure, size_t each, std::string_view what) {
        return LeftOut(figure, SaturatingMul(swordsHeld, each), what);
    };
    figures.at("nodes").Add(withoutSwords(stats.nodes, swordCost.nodes, "the nodes without the swords"));
    figures.at("listeners")
        .Add(withoutSwords(stats.listeners, swordCost.listeners, "the listeners without the swords"));
    figures.at("heap KB").Add(HeapBytes() >> 10);
    figures.at("files").Add(files.size());
    swords.Add(swordsHeld);

    size_t bytes = 0;
    for (const std::string& file : files) bytes += std::filesystem::file_size(driver.DataFolder() + "/" + file);
    largestFolder = std::max(largestFolder, bytes);
}

bool Soak::Report() const {
    fmt::print("Seed {}: {:.2f} hours, {} random taps, {} battles, best level {}.\n", options.seed,
               Time::Seconds() / 3600, tapsMade, battles, User().MaxPassLevel);
    bool level = largestFolder <= folderCeiling;
    fmt::print("  data folder: at most {} KB{}\n", largestFolder >> 10, level ? "" : "  TOO LARGE");
    for (const auto& [name, growth] : figures) {
        const std::array<size_t, 4> quarters = growth.Quarters();
        const bool isFault = growth.KeepsGrowing();
        fmt::print("  {} by quarter: {} {} {} {}{}\n", name, quarters[0], quarters[1], quarters[2], quarters[3],
                   isFault ? "  KEEPS GROWING" : "");
        level = level && !isFault;
    }
    const std::array<size_t, 4> swordQuarters = swords.Quarters();
    fmt::print("  swords by quarter: {} {} {} {}, each bringing {} nodes and {} listeners, which are left out above\n",
               swordQuarters[0], swordQuarters[1], swordQuarters[2], swordQuarters[3], swordCost.nodes,
               swordCost.listeners);
    return level;
}

}  // namespace ember
