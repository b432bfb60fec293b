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

    /// How many lines of the log hold `text`.
    int Logged(std::string_view text) const {
        const auto holdsText = [&](const std::string& line) { return line.find(text) != std::string::npos; };
        return static_cast<int>(std::ranges::count_if(LogLines(), holdsText));
    }
};

}  // namespace ember
