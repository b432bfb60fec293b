#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>
#include <thread>

#include "battle/game_manager.h"
#include "battle/levels/enemies_controller.h"
#include "driver/driver.h"
#include "engine/graphics/drawing/draw_pass.h"
#include "engine/graphics/window/renderer.h"
#include "engine/graphics/window/window.h"
#include "engine/scene/scene.h"
#include "foundation/foundation.h"
#include "platform/json.h"
#include "platform/sandbox/device/phone.h"
#include "platform/sandbox/store/ledger.h"
#include "services/purchase/vx_purchase_manager.h"
#include "ui/dialogs/reward_group_panel.h"

namespace ember {
namespace {

/// Twenty swords in flight and every element firing, at a boss and six others that outlast the measurement.
class HeaviestBattle : public Driver {
public:
    HeaviestBattle() {
        Start({.state = R"({"isTeachCom": true, "NowPassLevel": 605, "MaxPassLevel": 604})",
               .size = {1280, 720},
               .scene = "Game"});
        Option("ChangeSwordLevel", "20");
        Option("ChangeSwordNum", "20");
        for (const auto& enemy : Enemies().enemyList) {
            enemy->health = enemy->maxHealth = UINT64_MAX;
            enemy->Armor = 0;
        }
        for (int i = 0; i < 20; ++i) _EventCenter::Broadcast(EventCode::ShootSword);
        Wait(5);
    }
};

template <class Work>
double Milliseconds(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void ReportTimes(benchmark::State& state, std::vector<double> times) {
    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["worst_ms"] = times.back();
}

void HeaviestBattleUpdateAndDrawList(benchmark::State& state) {
    HeaviestBattle battle;
    std::vector<double> times;
    size_t mostDrawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        times.push_back(Milliseconds([&] {
            battle.Frames(1);
            mostDrawCalls = std::max(mostDrawCalls, BuildDrawList().Batches().size());
        }));
    }
    ReportTimes(state, times);
    state.counters["most_draw_calls"] = static_cast<double>(mostDrawCalls);
}
BENCHMARK(HeaviestBattleUpdateAndDrawList)->Iterations(3000)->Unit(benchmark::kMillisecond);

void HeaviestBattleUndrawn(benchmark::State& state) {
    HeaviestBattle battle;
    for ([[maybe_unused]] auto iteration : state) battle.Wait(1);
    state.counters["times_real_time"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
BENCHMARK(HeaviestBattleUndrawn)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Reading a pixel back makes OpenGL finish, so that each frame is charged its own drawing.
void Finish(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

/// The same draw calls with nothing of the game around them.
void Replay(Renderer& renderer, const DrawList& list) {
    SDL_RenderClear(renderer.Native());
    for (const DrawList::Batch& batch : list.Batches()) {
        SDL_RenderGeometry(renderer.Native(), renderer.TextureOf(batch.page),
                           reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                           static_cast<int>(batch.vertices.size()), batch.indices.data(),
                           static_cast<int>(batch.indices.size()));
    }
    SDL_RenderPresent(renderer.Native());
    Finish(renderer.Native());
}

Window& OpenWindow() {
    Window& window = Provide(std::make_unique<Window>(Window::Options{.offscreen = true}));
    window.Draw();
    return window;
}

/// Past the uploads that the boot screen would have hidden.
Window& OpenSettledWindow() {
    Window& window = OpenWindow();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    for (int frame = 0; frame < 30; ++frame) window.Draw();
    Finish(window.GetRenderer().Native());
    return window;
}

double WholeFrame(Driver& game, Window& window) {
    return Milliseconds([&] {
        game.Frames(1);
        window.Draw();
        Finish(window.GetRenderer().Native());
    });
}

void HeaviestBattleWholeFrame(benchmark::State& state) {
    HeaviestBattle battle;
    Window& window = OpenSettledWindow();
    std::vector<double> times;
    double bare = 0;
    for ([[maybe_unused]] auto iteration : state) {
        times.push_back(WholeFrame(battle, window));
        const DrawList& list = BuildDrawList();
        bare += Milliseconds([&] { Replay(window.GetRenderer(), list); });
    }
    state.counters["to_bare_replay"] = std::accumulate(times.begin(), times.end(), 0.0) / bare;
    ReportTimes(state, times);
}
BENCHMARK(HeaviestBattleWholeFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

/// From the tap that closes the reward list until the last of 440 icons has landed.
void LargestJadePackFlies(benchmark::State& state) {
    Driver game;
    game.Start({.state = R"({"isTeachCom": true})", .size = {1280, 720}, .scene = "Game"});
    ShowRewards({0, 22000, 0, 0});
    game.Wait(3);
    Window& window = OpenSettledWindow();
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        const double tap = Milliseconds([] { Manager().rewardGroupPanel->CloseMe(); });
        while (User().RewardPool_Jade > 0) times.push_back(WholeFrame(game, window));
        times.front() += tap;
    }
    ReportTimes(state, times);
}
BENCHMARK(LargestJadePackFlies)->Iterations(1)->Unit(benchmark::kMillisecond);

/// In real time, as the window does it: a frame that is late is played but not drawn.
void PlayBootScreen(Driver& game) {
    for (auto due = std::chrono::steady_clock::now(); App<Scene>().Name() != "Game"; game.Frames(1)) {
        due += std::chrono::microseconds(1'000'000 / Time::framesPerSecond);
        if (std::chrono::steady_clock::now() < due) App<Window>().Draw();
        std::this_thread::sleep_until(due);
    }
    WholeFrame(game, App<Window>());
}

/// From nothing to the first drawn frame of the game scene, less the second for which the boot screen always stays.
void StartUp(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Driver game;
        const double toBootScreen = Milliseconds([&] {
            game.Start({.size = {1280, 720}});
            OpenWindow();
        });
        const double toGame = Milliseconds([&] { PlayBootScreen(game); });
        state.SetIterationTime((toBootScreen + toGame) / 1000 - 1);
        state.counters["to_boot_screen_ms"] = toBootScreen;
    }
}
BENCHMARK(StartUp)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// `item` `count` times, as the elements of a JSON list.
std::string Repeated(std::string_view item, int count) {
    std::string list = "[";
    for (int i = 0; i < count; ++i) list.append(i > 0 ? "," : "").append(item);
    return list + "]";
}

/// States that play cannot make, as an edited or damaged save may hold, after one that it can.
const std::vector<std::pair<std::string, std::string>>& OversizedStates() {
    static const std::vector<std::pair<std::string, std::string>> states{
        {"20 swords, as play makes", R"("PlayerSwordList": )" + Repeated(R"({"weaponLevel": 1})", 20)},
        {"30,000 swords", R"("PlayerSwordList": )" + Repeated(R"({"weaponLevel": 1})", 30'000)},
        {"100,000 swords", R"("PlayerSwordList": )" + Repeated(R"({"weaponLevel": 1})", 100'000)},
        {"1,000,000 swords", R"("PlayerSwordList": )" + Repeated("{}", 1'000'000)},
        {"a 20 MB name",
         R"("PlayerSwordList": [{"weaponLevel": 1, "name": ")" + std::string(20'000'000, 'x') + R"("}])"},
        {"100,000 outfits", R"("PlayerOutfitList": )" + Repeated(R"({"type": 1, "level": 2})", 100'000)},
        {"100,000 affixes", R"("PlayerLMList": [{"level": 6, "affixList": )" + Repeated("{}", 100'000) + "}]"},
    };
    return states;
}

/// From the stored state to the game's first frame; then the heap's growth over a minute of play.
void StartUpBeyondPlay(benchmark::State& state) {
    const auto& [name, members] = OversizedStates().at(static_cast<size_t>(state.range(0)));
    const std::string saved = R"({"isTeachCom": true, "NowPassLevel": 5, "MaxPassLevel": 4, )" + members + "}";
    for ([[maybe_unused]] auto iteration : state) {
        Driver game;
        state.SetIterationTime(Milliseconds([&] { game.Start({.state = saved, .scene = "Game"}); }) / 1000);
        game.Wait(5);
        const double heap = HeapMegabytes();
        game.Wait(60);
        state.counters["heap_growth_MB"] = HeapMegabytes() - heap;
        state.counters["listeners"] = static_cast<double>(game.GetStats().listeners);
    }
    state.SetLabel(name);
}
BENCHMARK(StartUpBeyondPlay)->DenseRange(0, 6)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A store that keeps this many orders open, as one whose confirmations never arrive does.
std::string LedgerOfOpenOrders(int count) {
    std::vector<Json> orders;
    for (int i = 0; i < count; ++i) {
        const std::string id = fmt::format("SBX.{:06}", i);
        const Json receipt = Json::Object({{"Store", "Sandbox"}, {"TransactionID", id}});
        orders.push_back(Json::Object({{"id", id},
                                       {"productId", "com.emberloftsaga.soulstones1"},
                                       {"receipt", receipt.Dump()},
                                       {"isOpen", true}}));
    }
    return Json::Object({{"orderCount", count}, {"orders", Json::Array(orders)}}).Dump();
}

/// From a start with this many open orders to the game that has them all. The store starts during loading, or (second
/// argument 1) only once the game is on screen, and then hands over each order alone. With the third argument 0 it
/// never hears a confirmation: the first start pays the orders, and the second (`repeat_ms`) hears them all again. With
/// 1 it hears them, and the first start lasts until the store has closed every order.
void StartUpWithOpenOrders(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool isStoreLate = state.range(1) != 0;
    const bool closes = state.range(2) != 0;
    const std::string store = fmt::format(R"({{"store": {{"losesConfirmations": {}{}}}}})", closes ? "false" : "true",
                                          isStoreLate ? R"(, "delay": 8)" : "");
    const auto isAllClosed = [] {
        return std::ranges::none_of(App<sandbox::Ledger>().Orders(), &sandbox::Ledger::Order::isOpen);
    };
    for ([[maybe_unused]] auto iteration : state) {
        Driver game;
        game.Start({.state = R"({"isTeachCom": true})", .sandbox = store});
        App<sandbox::PhoneStorage>().Set("ledger", LedgerOfOpenOrders(count));
        const auto restart = [&] {
            return Milliseconds([&] {
                game.Restart();
                game.Until("LeftUIController.IAP_StoreBtn");
                game.PlayUntil([] { return VxPurchaseManager::Instance().IsInitialized(); }, 20);
                if (closes) game.PlayUntil(isAllClosed, 300);
            });
        };
        const double first = restart();
        state.SetIterationTime(first / 1000);
        if (!closes) state.counters["repeat_ms"] = restart();
        state.counters["jade_per_order"] = static_cast<double>(User().Jade + User().RewardPool_Jade) / count;
        state.counters["open_orders"] = static_cast<double>(
            std::ranges::count_if(App<sandbox::Ledger>().Orders(), &sandbox::Ledger::Order::isOpen));
    }
}
BENCHMARK(StartUpWithOpenOrders)
    ->ArgsProduct({{1'000, 3'000}, {0, 1}, {0, 1}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// A minimised window plays sixty frames a second and draws none.
void HeaviestBattleMinimised(benchmark::State& state) {
    HeaviestBattle battle;
    const std::clock_t start = std::clock();
    const double elapsed = Milliseconds([&] {
        for ([[maybe_unused]] auto iteration : state) {
            battle.Frames(1);
            std::this_thread::sleep_for(std::chrono::duration<double>(Time::frameLength));
        }
    });
    const double busy = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    state.counters["percent_of_a_core"] = 100 * busy / elapsed;
}
BENCHMARK(HeaviestBattleMinimised)->Iterations(300)->Unit(benchmark::kMillisecond);

/// All that is allocated in the heaviest battle with the hub open. Software OpenGL keeps its textures there too.
void Memory(benchmark::State& state) {
    const double before = HeapMegabytes();
    for ([[maybe_unused]] auto iteration : state) {
        HeaviestBattle battle;
        Window& window = OpenWindow();
        battle.Tap("PanelBtnController.weaponBtn");
        for (int frame = 0; frame < 120; ++frame) WholeFrame(battle, window);
        state.counters["heap_MB"] = HeapMegabytes() - before;
    }
}
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace ember
