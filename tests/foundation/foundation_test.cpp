/*
 * Gives the rules a world to run in without the scene's layers. The staged views write what the
 * rules ask for into the fixture's stage, or answer from what a test has put there. The fixture
 * builds that world for a first run and again after a restart, and its helpers store a state,
 * start up on it and move the clock between runs.
 */
#include "foundation/foundation_test.h"

#include <fmt/core.h>

#include "engine/assets/content.h"
#include "engine/package/built_in_content.h"
#include "engine/scene/component_types.h"
#include "engine/storage/save_store.h"
#include "foundation/components.h"
#include "platform/sandbox/sandbox.h"

namespace ember {
namespace {

struct StagedBattle : BattleView {
    explicit StagedBattle(Stage& stage) : stage(stage) {}
    void ShowTip(const std::string& text) override { stage.tips.push_back(text); }
    std::vector<Target> LivingEnemies() override { return stage.enemies; }
    void Damage(EnemyData& enemy, uint64_t damage, DamageType type) override {
        Note(EnumName(type), enemy.name, damage);
    }
    void CastElement(LMEnum element, const Target& enemy, uint64_t damage) override {
        Note(EnumName(element), enemy->name, damage);
    }
    void CastThunderbolt(uint64_t damage) override { Note("Bolt", "all", damage); }
    void CastMeteorShower(uint64_t damage) override { Note("Meteors", "all", damage); }
    // Notes a blow as kind, target and damage, such as "Ice fox 600", which tests compare as text
    // and in order.
    void Note(std::string_view kind, std::string_view target, uint64_t damage) {
        stage.blows.push_back(fmt::format("{} {} {}", kind, target, damage));
    }
    Stage& stage;
};

struct StagedFan : FanView {
    explicit StagedFan(Stage& stage) : stage(stage) {}
    std::vector<HeldSword> WholeSwords() override { return stage.wholeSwords; }
    void AddSword(const std::shared_ptr<SwordData>&) override { ++stage.swordsAdded; }
    Stage& stage;
};

struct StagedGuide : GuideView {
    explicit StagedGuide(Stage& stage) : stage(stage) {}
    void QueueTask(TaskEnum task, uint64_t) override { stage.queuedTasks.push_back(task); }
    Stage& stage;
};

struct StagedPanels : PanelsView {
    explicit StagedPanels(Stage& stage) : stage(stage) {}
    // The map makes a panel when it is first asked for, so the rules find one of any kind, and its
    // address holds until the stage is cleared.
    Ref<UI> Find(PanelKind kind) override { return &stage.panels[kind]; }
    Stage& stage;
};

/// The game's own templates name components of the layers above, which are not here.
void HideGameTemplates() {
    // Needs the built-in content mounted already, as it lists that content's templates and then
    // mounts empty ones over those that the tests do without.
    auto blanks = std::make_unique<MemoryContent>();
    for (const std::string& path : App<Content>().List("templates/")) {
        const bool isNeeded = path.starts_with("templates/kit/") || path.starts_with("templates/sandbox");
        if (!isNeeded) blanks->files[path] = "<templates/>";
    }
    App<Content>().Mount(std::move(blanks));
}

}  // namespace

void NotedPanel::ShowUI(const std::any& obj) {
    // The cast throws if the rules pass anything but a RewardGroup, which fails the test.
    for (const RewardData& reward : std::any_cast<const RewardGroup&>(obj).rewardList) {
        rewards.push_back(fmt::format("{} {}", EnumName(reward.awardEnum), reward.number));
    }
}

void FoundationTest::SetUpRun() {
    // The stage is emptied in place, because the views hold references to this member. The content
    // must be mounted before its templates can be hidden.
    stage = {};
    MountBuiltInContent();
    HideGameTemplates();
    sandbox::AddSandboxComponents(App<ComponentTypes>());
    AddFoundationComponents(App<ComponentTypes>());
    sandbox::Install({.scripted = true});
    Provide<BattleView>(std::make_unique<StagedBattle>(stage));
    Provide<FanView>(std::make_unique<StagedFan>(stage));
    Provide<GuideView>(std::make_unique<StagedGuide>(stage));
    Provide<PanelsView>(std::make_unique<StagedPanels>(stage));
}

void FoundationTest::StartWith(std::string_view members) {
    // Doubled braces stand for single ones, and the comma comes only with members: "Money": 5
    // gives {"isTeachCom": true, "Money": 5}.
    Store(fmt::format(R"({{"isTeachCom": true{}{}}})", members.empty() ? "" : ", ", members));
    StartUp();
}

void FoundationTest::NextRun(int64_t secondsAway) {
    // Nothing is saved here, so a test that wants its changes kept saves first. Clearing the log
    // lets Logged count the new run alone.
    GetClock().Jump(secondsAway);
    Restart();
    logLines.clear();
    SetUpRun();
}

void FoundationTest::ComeBack(int64_t secondsAway) {
    GameSet::instance().SaveUserData();
    NextRun(secondsAway);
    StartUp();
}

void FoundationTest::Store(std::string_view text) {
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(App<SaveStore>().Set("GameData", text));
}

void FoundationTest::Tick(int seconds) {
    // Sends the timer's event without moving the clock.
    for (int i = 0; i < seconds; ++i) _EventCenter::Broadcast(EventCode::OnMainTimerTrigger);
}

SwordData& FoundationTest::AddSword(int weaponLevel, int forgeLevel) {
    auto& swords = User().PlayerSwordList;
    // The size is read before the sword joins the list, so the first sword beside a new player's
    // one is numbered 2.
    swords.push_back(SwordData::Make(Tables().SwordList.at(weaponLevel), static_cast<int>(swords.size()) + 1));
    swords.back()->AddLevel(forgeLevel);
    return *swords.back();
}

FoundationTest::Texts FoundationTest::Events(std::string_view part, std::string_view parameter) {
    Texts events;
    // Events of other names are taken as well, so a later call with another part does not find
    // them.
    for (const Json& event : App<sandbox::Records>().TakeEvents(sandbox::Service::Product)) {
        const std::string name = event["name"].Text();
        const Json value = event["params"][parameter];
        if (name.find(part) != std::string::npos) events.push_back(value.IsNull() ? name : name + " " + value.Text());
    }
    return events;
}

}  // namespace ember
