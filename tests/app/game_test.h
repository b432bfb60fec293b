#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "driver/driver.h"
#include "engine/core/clock.h"
#include "engine/core/lifetime.h"

namespace ember {

/// The whole game, played by taps. A command that fails ends the test with its reason.
class GameTest : public testing::Test, public Driver {
protected:
    using Lines = std::vector<std::string>;
    using Driver::Tap;

    /// The content check cannot see a term whose key is put together at run time.
    void TearDown() override {
        for (const std::string& line : LogLines()) EXPECT_FALSE(line.starts_with("there is no term")) << line;
    }

    /// Goes straight to the game scene with this save, whose missing fields keep their defaults.
    void StartGame(std::string state = R"({"isTeachCom": true})", std::string sandbox = "") {
        Start({.state = std::move(state), .sandbox = std::move(sandbox), .scene = "Game"});
        Frames(1);
    }

    /// Gives a panel the time to open or close first, as a player would.
    void Tap(std::string_view target) {
        PlayUntil([&] { return TapObstacle(target).empty(); }, 3);
        Driver::Tap(target);
    }

    void WatchVideo() {
        Until("SandboxAd.doneMark");
        Tap("SandboxAd.closeBtn");
        Wait(0.5f);
    }

    /// The events of one name since the last call, each as its values of `params` with blanks between.
    Lines Sent(std::string_view name, std::initializer_list<std::string_view> params = {}) {
        Lines lines;
        for (const Event& event : Events()) {
            if (event.name != name) continue;
            std::string& line = lines.emplace_back();
            for (const std::string_view param : params) {
                const Json value = event.params[param];
                line += (line.empty() ? "" : " ") + (value.IsText() ? value.Text() : value.Dump());
            }
        }
        return lines;
    }

    /// How many lines of the log hold `text`.
    int Logged(std::string_view text) const {
        const auto holdsText = [&](const std::string& line) { return line.find(text) != std::string::npos; };
        return static_cast<int>(std::ranges::count_if(LogLines(), holdsText));
    }
};

}  // namespace ember
