/*
 * Keeps one scripted application per test and rebuilds it on the same data folder when the test
 * restarts. The clock goes with the application, while the log lines and the template counter
 * belong to the fixture and carry on across runs. Time passes by stepping frames, and `Play` turns
 * seconds into a number of them.
 */
#include "support/engine_test.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/storage/files.h"

namespace ember {

EngineTest::EngineTest() {
    Start(LocalTime{.year = 2027, .month = 1, .day = 4, .hour = 10}.ToUnix());
}

void EngineTest::Start(int64_t unixSeconds) {
    app.emplace(Application::Options{.folders = {dataFolder.Path(), DefaultAssetsFolder()},
                                     .clock = std::make_unique<SimulatedClock>(unixSeconds),
                                     .scripted = true});
    App<Log>().AddSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
}

void EngineTest::Restart() {
    // Read before the reset, which destroys the clock along with the application.
    const int64_t now = GetClock().UnixSeconds();
    app.reset();
    Start(now);
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) app->Frame();
}

void EngineTest::Play(float seconds) {
    Frames(static_cast<int>(Seconds(seconds).frames));
}

SimulatedClock& EngineTest::GetClock() {
    return static_cast<SimulatedClock&>(App<Clock>());
}

void EngineTest::AddFile(const std::string& path, std::string text) {
    auto content = std::make_unique<MemoryContent>();
    content->files[path] = std::move(text);
    App<Content>().Mount(std::move(content));
}

Node& EngineTest::Build(std::string_view xml) {
    // Names run test-1, test-2 and so on, so each call finds its own template.
    const std::string name = fmt::format("test-{}", ++builtCount);
    AddFile("templates/" + name + ".xml",
            fmt::format(R"(<templates><template name="{}">{}</template></templates>)", name, xml));
    return Template::Find(name).Instantiate(App<Scene>().Root());
}

int EngineTest::Logged(std::string_view text) const {
    const auto holdsText = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    // Counts lines, not occurrences: a line holding the text twice adds one.
    return static_cast<int>(std::ranges::count_if(logLines, holdsText));
}

}  // namespace ember
