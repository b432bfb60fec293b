#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/application.h"
#include "engine/core/temporary_folder.h"
#include "engine/scene/component.h"

namespace ember {

/// A running engine with no window, on a simulated clock and a data folder of its own.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    /// Ends the run and starts another on the same data folder, at the same moment.
    void Restart();
    void Frames(int count);
    void Play(float seconds);
    SimulatedClock& GetClock();

    /// Mounts a content file for this run.
    void AddFile(const std::string& path, std::string text);
    /// Builds one element, written as in a scene file, under the root.
    Node& Build(std::string_view xml);
    /// How many lines of the log hold `text`.
    int Logged(std::string_view text) const;

    TemporaryFolder dataFolder;
    std::vector<std::string> logLines;
    std::optional<Application> app;

private:
    void Start(int64_t unixSeconds);

    int builtCount = 0;
};

}  // namespace ember
