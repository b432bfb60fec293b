/*
 * Runs a game under a simulated clock and plays it through its own input, as a user would. Start,
 * Restart and Stop manage its life, and Launch builds it from the stored options. Waiting steps
 * the game by Frames instead of sleeping, and the input methods also play the frames that their
 * gestures need. A tap by name first asks TapObstacle, and throws with the reason when something
 * is in the way. Frames, Require and Shown go through GetGame, which throws when no game runs.
 */
#include "driver/driver.h"

#include <fmt/core.h>

#include "app/game.h"
#include "driver/autoplay/free_player.h"
#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/graphics/immediate/immediate_mode.h"
#include "engine/graphics/view/view.h"
#include "engine/graphics/window/window.h"
#include "engine/input/hit_test.h"
#include "engine/scene/node_search.h"
#include "engine/storage/save_store.h"
#include "engine/widgets/control.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_rect.h"

namespace ember {
namespace {

constexpr int dragFrames = 20;

int FrameCount(float seconds) {
    // The added half rounds to the nearest frame. Without it, a product that falls just short of a
    // whole number would lose a frame.
    return Truncate<int>(seconds * Time::framesPerSecond + 0.5f);
}

/// Made on first use, since most runs never draw.
Window& OffscreenWindow() {
    if (Window* window = FindApp<Window>()) return *window;
    const glm::ivec2 size(App<View>().PixelSize());
    return Provide(std::make_unique<Window>(Window::Options{.width = size.x, .height = size.y, .offscreen = true}));
}

void ScrollIntoView(const Node& node) {
    // Pending layout is settled first, since scrolling depends on where the nodes lie.
    App<LayoutQueue>().Flush();
    // The climb goes on past the first list, so that a list within a list is scrolled too. A node
    // outside a list's content, such as a part of its frame, does not move that list.
    for (const Node* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) {
        ScrollRect* list = ancestor->Get<ScrollRect>();
        if (list && node.Parent()->IsWithin(*list->content)) list->ScrollIntoView(node);
    }
}

bool IsDisabled(const Node& node) {
    const Control* control = node.Get<Control>();
    return control && !control->IsUsable();
}

std::string ObstacleAtCenter(const Node& node) {
    const Vec2 point = ScreenCenter(node);
    if (IsDisabled(node)) return "is disabled";
    if (!Rect{{0, 0}, App<View>().PixelSize()}.Contains(point)) return "is off the screen";
    const ImmediateMode* immediate = FindApp<ImmediateMode>();
    if (immediate && immediate->Covers(point)) return "is covered by debug drawing";

    Node* hit = HitTest(point);
    const Node* taker = FindTaker(hit, Gesture::Press);
    // Either may contain the other: the press may be taken by a child of the node, or by a button
    // around it when the node is only its label.
    if (taker && (taker->IsWithin(node) || node.IsWithin(*taker))) return IsDisabled(*taker) ? "is disabled" : "";
    // Something unrelated was hit, so it is named as the cover. Otherwise the point is clear, or
    // hits the node's own branch, but nothing there takes a press.
    if (hit && !hit->IsWithin(node) && !node.IsWithin(*hit)) return "is covered by " + PathOf(*hit);
    return "takes no taps";
}

}  // namespace

Driver::Driver() = default;

Driver::~Driver() {
    Stop();
}

void Driver::Start(Options newOptions) {
    // The time is parsed before Stop, so that a bad one leaves a running game as it was.
    const auto now = LocalTime::Parse(newOptions.now);
    if (!now) throw DriverError(fmt::format("'{}' is not a time like 2027-01-04T10:00:00", newOptions.now));
    Stop();
    options = std::move(newOptions);
    Launch(now->ToUnix());
}

void Driver::Launch(int64_t unixSeconds) {
    game = std::make_unique<Game>(Game::Options{.dataFolder = DataFolder(),
                                                .assetsFolder = options.assetsFolder,
                                                .clock = std::make_unique<SimulatedClock>(unixSeconds),
                                                .seed = options.seed,
                                                .language = options.language,
                                                .firstScene = options.scene,
                                                .sandboxSettings = options.sandbox,
                                                .scripted = true});
    App<Log>().AddSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
    App<View>().SetPixelSize(options.size);
    auto overlay = std::make_unique<MemoryContent>();
    overlay->files = options.content;
    App<Content>().Mount(std::move(overlay));
    // The state is taken out of the options, so it is written for the first launch only. A later
    // Restart then finds what the game itself has saved, instead of the starting state. It is
    // stored before the first frame is played.
    if (const auto state = std::exchange(options.state, std::nullopt)) {
        if (!App<SaveStore>().Set("GameData", *state)) throw DriverError(App<SaveStore>().LastError());
    }
    Frames(1);
}

void Driver::Stop() {
    if (!game) return;
    // The clock belongs to the game, so it has to be read before the game goes. Restart counts
    // from this time.
    stoppedAt = App<Clock>().UnixSeconds();
    game->GetApplication().Quit();
    game.reset();
}

void Driver::Restart(int64_t secondsAway) {
    Stop();
    // A game stopped at 1000 and restarted with 3600 seconds away begins at 4600. When no game was
    // running, the time of the last stop still holds.
    Launch(stoppedAt + secondsAway);
}

Game& Driver::GetGame() const {
    if (!game) throw DriverError("the game is not running");
    return *game;
}

const std::string& Driver::DataFolder() const {
    // The temporary folder belongs to the driver and not to the game, so saves outlive a Restart.
    return options.dataFolder.empty() ? temporaryFolder.Path() : options.dataFolder;
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        GetGame().Frame();
        if (options.drawsEveryFrame) OffscreenWindow().Draw();
    }
}

void Driver::Wait(float seconds) {
    Frames(FrameCount(seconds));
}

bool Driver::PlayUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so n frames give n
    // + 1 tests. With zero seconds it is tested once and no frame passes.
    for (int left = FrameCount(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Frames(1);
    }
    return true;
}

void Driver::Until(std::string_view path, float seconds) {
    const Target target(path);
    if (!PlayUntil([&] { return target.IsShown(); }, seconds)) {
        throw DriverError(fmt::format("{} was not shown within {} s", path, seconds));
    }
}

bool Driver::Autoplay(float seconds, const std::function<bool()>& isOver) {
    // Called only for its exception when no game runs.
    GetGame();
    // It belongs to the run, so that it remembers its last video from one call to the next.
    auto* player = FindApp<autoplay::FreePlayer>();
    if (!player) player = &Provide(std::make_unique<autoplay::FreePlayer>(*this));
    // Time is the game's own, and a turn is never cut short, so the call may run past the end. The
    // question whether it is over is asked only between turns.
    for (const double end = Time::Seconds() + seconds; Time::Seconds() < end; player->TakeTurn()) {
        if (isOver && isOver()) return true;
    }
    return false;
}

void Driver::JumpClock(int64_t seconds) {
    // Launch installs a SimulatedClock. With any other clock the cast would throw.
    dynamic_cast<SimulatedClock&>(App<Clock>()).Jump(seconds);
}

std::string Driver::TapObstacle(std::string_view target) {
    // Shown comes first because Require throws for a target that is not there, while this answers
    // in words.
    return Shown(target) ? TapObstacle(NodeOf(Require(target))) : "is not shown";
}

std::string Driver::TapObstacle(const Node& node) {
    if (!IsShown(node)) return "is not shown";
    // Asking is not without effect: the lists around the node are scrolled to it. Tap on a node
    // relies on this, as it neither scrolls nor checks by itself.
    ScrollIntoView(node);
    return ObstacleAtCenter(node);
}

void Driver::Tap(std::string_view target) {
    const std::string obstacle = TapObstacle(target);
    if (!obstacle.empty()) throw DriverError(fmt::format("{} {}", target, obstacle));
    Tap(NodeOf(Require(target)));
}

/// Press and release share a frame, so that a moving target cannot slip away between them.
void Driver::Tap(const Node& node) {
    Input& input = App<Input>();
    input.MovePointer(ScreenCenter(node));
    input.Press();
    input.Release();
    Frames(1);
}

/// Immediate mode takes one step of the pointer in each frame.
void Driver::Tap(Vec2 point) {
    App<Input>().MovePointer(ToScreen(point));
    App<Input>().Press();
    Frames(1);
    App<Input>().Release();
    Frames(2);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    App<Input>().MovePointer(ToScreen(from));
    App<Input>().Press();
    // A frame passes before each move, so the press is first seen at the start point. A drag from
    // 0 to 200 moves 10 a frame, and the last step lands exactly on the end before the release.
    for (int frame = 1; frame <= dragFrames; ++frame) {
        Frames(1);
        App<Input>().MovePointer(ToScreen(Lerp(from, to, static_cast<float>(frame) / dragFrames)));
    }
    App<Input>().Release();
    Frames(2);
}

void Driver::Type(std::string text) {
    if (!App<Input>().WantsText()) throw DriverError("nothing has the keyboard");
    App<Input>().Type(std::move(text));
    Frames(1);
}

Object& Driver::Require(std::string_view target) const {
    GetGame();
    Object* object = Target(target).Resolve();
    if (!object) throw DriverError(fmt::format("{} is not there", target));
    return *object;
}

bool Driver::Shown(std::string_view target) const {
    GetGame();
    return Target(target).IsShown();
}

std::string Driver::TextOf(std::string_view target) const {
    Node& node = NodeOf(Require(target));
    // What was typed into a field goes first, then the node's own text, then the first one on an
    // active node inside. Only when none of these exists does the wider search in the children
    // decide.
    if (const InputField* field = node.Get<InputField>()) return field->GetText();
    const Text* text = node.Get<Text>();
    ForEachNode(node, [&](const Node& inner) {
        if (!text && inner.IsActive()) text = inner.Get<Text>();
    });
    if (!text) text = node.GetInChildren<Text>();
    if (!text) throw DriverError(fmt::format("{} has no text", target));
    return text->PlainText();
}

void Driver::Shot(const std::string& path) {
    GetGame();
    // Layout that is still queued would otherwise be missing from the picture, as no frame is
    // played here.
    App<LayoutQueue>().Flush();
    OffscreenWindow().SaveScreenshot(path);
}

}  // namespace ember
