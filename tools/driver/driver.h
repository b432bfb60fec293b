#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/driver_error.h"
#include "driver/target.h"
#include "engine/core/temporary_folder.h"
#include "platform/json.h"

namespace ember {

class Game;

/// Plays the real game with no window, on a simulated clock. What cannot be done throws `DriverError`.
///
/// A target is a path as `Target` reads it. Points are window pixels from the top left.
class Driver {
public:
    struct Options {
        /// Empty: a temporary folder, which lasts as long as the driver.
        std::string dataFolder;
        /// Empty: the one beside the program.
        std::string assetsFolder;
        /// JSON to store, unchecked, as the player's state before the start.
        std::optional<std::string> state;
        /// JSON laid over the shipped sandbox settings.
        std::string sandbox;
        uint64_t seed = 1;
        /// Local time.
        std::string now = "2027-01-04T10:00:00";
        std::string language = "en";
        Vec2 size = canvasSize;
        /// Empty: the start-up scene.
        std::string scene;
        bool drawsEveryFrame = false;
        /// Content files to lay over the built ones, by their paths.
        std::map<std::string, std::string, std::less<>> content;
    };
    struct Event {
        std::string name;
        Json params;
    };
    struct Stats {
        size_t nodes = 0;
        size_t listeners = 0;
        size_t drawCalls = 0;
    };

    Driver();
    ~Driver();

    /// Starts the game and plays the frame that creates its first scene.
    void Start(Options options);
    /// Closes the game in good order.
    void Stop();
    /// Closes the game if it runs, and starts it again on the same files this much later.
    void Restart(int64_t secondsAway = 0);

    void Frames(int count);
    void Wait(float seconds);
    void Until(std::string_view target, float seconds = 30);
    /// Plays on until the condition holds; false when the time runs out first.
    bool PlayUntil(const std::function<bool()>& condition, float seconds = 30);
    /// Lets the scripted player play; it finishes the errand that it is on. True when `isOver` has stopped it early.
    bool Autoplay(float seconds, const std::function<bool()>& isOver = {});
    /// Moves the date without playing, as setting the device's clock does.
    void JumpClock(int64_t seconds);

    /// Scrolls the target into view, and taps its centre through the real hit test.
    void Tap(std::string_view target);
    /// Scrolls it into view likewise, and tells why a tap would fail; empty when it would not.
    std::string TapObstacle(std::string_view target);
    std::string TapObstacle(const Node& node);
    /// Taps the node's centre, whatever lies there.
    void Tap(const Node& node);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void Type(std::string text);

    bool Shown(std::string_view target) const;
    /// Of the target, or else of the first text shown in it, without its tags.
    std::string TextOf(std::string_view target) const;
    /// The target, shown or not, or the `T` on its node.
    template <class T>
    T& Find(std::string_view target) const {
        Object& object = Require(target);
        T* found = dynamic_cast<T*>(&object);
        if (!found) found = dynamic_cast<T*>(&NodeOf(object));
        if (!found) found = NodeOf(object).Get<T>();
        if (!found) throw DriverError(std::string(target) + " is not of that type");
        return *found;
    }
    void Shot(const std::string& path);
    Stats GetStats() const;

    /// The player's state as it would be saved now.
    std::string State() const;
    /// What product analytics has received since the last call.
    std::vector<Event> Events();
    /// Runs a debug option, or sets it to `value`.
    void Option(std::string_view name, std::optional<std::string_view> value = {});

    const std::string& DataFolder() const;
    /// Of every run so far.
    const std::vector<std::string>& LogLines() const { return logLines; }
    void ForgetLog() { logLines = {}; }
    Game& GetGame() const;

private:
    void Launch(int64_t unixSeconds);
    Object& Require(std::string_view target) const;
    Vec2 ToScreen(Vec2 point) const { return {point.x, options.size.y - point.y}; }

    Options options;
    TemporaryFolder temporaryFolder;
    std::vector<std::string> logLines;
    int64_t stoppedAt = 0;
    std::unique_ptr<Game> game;
};

}  // namespace ember
