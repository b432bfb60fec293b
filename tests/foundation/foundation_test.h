#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/foundation.h"
#include "platform/sandbox/analytics/records.h"
#include "support/engine_test.h"

namespace ember {

/// Stands in for the battle's enemy, which the rules only pass along.
class EnemyData {
public:
    std::string name;
};

/// A panel that notes how it was opened.
class NotedPanel : public UI {
public:
    using UI::ShowUI;
    void ShowUI() override { ++shown; }
    void ShowUI(bool) override { ++shown; }
    void ShowUI(Action YesCall, Action) override { yes = std::move(YesCall); }
    void ShowUI(const std::string& msg) override { messages.push_back(msg); }
    void ShowUI(const std::any& obj) override;

    int shown = 0;
    Action yes;
    std::vector<std::string> messages;
    /// As "Jade 200".
    std::vector<std::string> rewards;
};

/// What the rules have asked of the layers above.
struct Stage {
    std::vector<std::string> tips;
    /// As "Ice fox 600" or "Critical fox 300".
    std::vector<std::string> blows;
    std::vector<BattleView::Target> enemies;
    std::vector<FanView::HeldSword> wholeSwords;
    int swordsAdded = 0;
    std::vector<TaskEnum> queuedTasks;
    std::map<PanelKind, NotedPanel> panels;
};

/// Counts the broadcasts of one event without arguments.
struct Counter : Object {
    explicit Counter(EventCode code) { _EventCenter::AddListener(code, this, &Counter::Count); }
    void Count() { ++count; }
    int count = 0;
};

/// The rules on the real tables and a scripted sandbox, with a stage in place of the scene.
class FoundationTest : public EngineTest {
protected:
    using Texts = std::vector<std::string>;

    FoundationTest() { SetUpRun(); }

    /// Starts up a player who has finished the tutorial and has these further JSON members.
    static void StartWith(std::string_view members = {});
    /// Starts up on whatever is stored.
    static void StartUp() { GameSet::instance().SetGameConfig(); }
    /// Ends the run and begins another this much later, up to just before the start-up.
    void NextRun(int64_t secondsAway = 0);
    /// Saves first, and starts up.
    void ComeBack(int64_t secondsAway);

    static void Store(std::string_view text);
    static void Tick(int seconds);
    static void Train(ExerciseEnum kind, float value) { UserDataGet::SetExerciseValue(kind, value); }
    static SwordData& AddSword(int weaponLevel, int forgeLevel = 0);
    /// Product analytics' events since the last call whose names hold `part`, each followed by its `parameter`.
    static Texts Events(std::string_view part, std::string_view parameter = "");
    NotedPanel& Panel(PanelKind kind) { return stage.panels[kind]; }

    Stage stage;

private:
    void SetUpRun();
};

}  // namespace ember
