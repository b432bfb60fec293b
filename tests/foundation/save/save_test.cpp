/*
 * Checks how a player's state is written, read, repaired and recovered. A typical test starts up
 * on a stored state and plays with a save each second until a good copy exists beside the store.
 * It then begins a new run, damages the store or the copy, starts up again, and looks at the state
 * loaded, the notices shown and the files left. Runs within one test share the data folder, so the
 * order of NextRun, the damage and StartUp matters.
 */
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/storage/files.h"
#include "engine/storage/save_store.h"
#include "foundation/foundation_test.h"
#include "foundation/save/save_keeper.h"
#include "support/full_disk.h"
#include "support/read_only.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SaveTest : public FoundationTest {
protected:
    std::string PathOf(std::string_view name) const { return fmt::format("{}/{}", dataFolder.Path(), name); }
    // Throws when there is no text or it cannot be read as a state, so a missing file fails the
    // test instead of passing for zero.
    static uint64_t MoneyIn(const std::optional<std::string>& text) { return StateFromJson(text.value()).user->Money; }

    /// Plays with a save each second, as the game does, and gives what the player was told.
    Texts NoticesOver(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // Time passes before the save, so sixty rounds end with a save at the full minute.
            Play(1);
            GameSet::instance().SaveUserData();
        }
        // Empties the panel's list as well, so the next call gives only newer notices.
        return std::exchange(Panel(PanelKind::Message).messages, {});
    }
};

TEST_F(SaveTest, AStateComesBackExactly) {
    StartWith();
    UserData& user = User();
    // Too large for a double to hold exactly, so a detour through one would show.
    user.Money = std::numeric_limits<uint64_t>::max() - 1;
    user.AutoAttackDuration = 119.98f;
    user.IAPData.OnBuySubscribe();
    user.PlayerOutfitList.push_back(Data_Outfit::CreatRandOutFit(OutfitLevel::Blue));
    // The current venture is the list's own object, not one equal to it.
    user.VentureData.currentLMVenture = user.VentureData.venture_2_List[1];
    SwordData& sword = AddSword(40, 9);
    // Quotes, a character beyond ASCII, a backslash and a line break each need right handling in
    // JSON.
    sword.name = "\"剑\"\\\n";
    sword.affixList[1] = UserDataGet::GetRandAffix(sword);

    const std::string text = StateToJson(user);
    const auto loaded = StateFromJson(text).user;
    // Writing the loaded state again covers every field that is saved, without naming them.
    EXPECT_EQ(StateToJson(*loaded), text);
    EXPECT_EQ(std::tuple(loaded->Money, loaded->AutoAttackDuration, loaded->PlayerSwordList[1]->name),
              std::tuple(user.Money, 119.98f, sword.name));
    for (const char* form :
         {R"({"setData":{"music":true,)", R"("Money":18446744073709551614,)", R"("LastDay":"2027-01-04T00:00:00")",
          R"({"enum":1,"needPower":1,"count":1,"canUse":true})", R"("PlayerApplyOutfitList":[null,null,null,null])",
          R"("saveDataTest":{"data2List":[]})", R"("lockSkillList":[{"lockType":1,"isLock":true},)"}) {
        // Pins names, order and number forms, since a change that reads back its own output would
        // pass the comparison above and still not read states stored earlier.
        EXPECT_THAT(text, HasSubstr(form));
    }
    // The sprite belongs to the table and is not part of the state.
    EXPECT_THAT(text, Not(HasSubstr("sprite")));
}

TEST_F(SaveTest, MissingFieldsKeepTheirDefaultsAndNumbersStopAtTheirLimits) {
    const auto user =
        StateFromJson(R"({"Money": -5, "Jade": 1e30, "MP": 9999999999, "IAPData": {"RemainingDay": 3}, "Unknown": 1})")
            .user;
    // A number beyond its type's range stops at the nearest limit: -5 at 0 for an unsigned field,
    // 9999999999 at the largest int.
    EXPECT_EQ(std::tuple(user->Money, user->Jade, user->MP),
              std::tuple(0, std::numeric_limits<uint64_t>::max(), std::numeric_limits<int>::max()));
    EXPECT_EQ(std::tuple(user->IAPData.OutfitBonusTimer, user->RewardSDKTimer_Money), std::tuple(172800, -2.0f));
    EXPECT_EQ(std::tuple(Logged("-5 was out of range"), Logged("1e+30 was out of range")), std::tuple(1, 1));

    StateFromJson(R"({"PlayerOreList": [{"count": 8888888888}, {"count": 8888888888}]})");
    EXPECT_EQ(Logged("8888888888 was out of range"), 1) << "once for the field, not once for each element";
}

TEST_F(SaveTest, WhatIsNotAStateIsRefused) {
    std::string nested = "{}";
    // Each round adds two objects and a list, so the text is well-formed JSON some 3,000 levels
    // deep.
    for (int i = 0; i < 1000; ++i) nested = R"({"data2List": [{"data_1": )" + nested + "}]}";
    for (const std::string& text :
         Texts{"", "null", "[]", R"({"Money": 1)", R"({"Money": "1"})", R"({"PlayerSwordList": {}})",
               R"({"PlayerOreList": [1]})", R"({"saveDataTest": )" + nested + "}"}) {
        // The failure message is cut, as the nested text runs to many thousands of characters.
        EXPECT_THROW(StateFromJson(text), UnreadableState) << text.substr(0, 40);
    }
}

TEST_F(SaveTest, AStateThatWouldIndexOutsideATableIsRepairedOnce) {
    StartWith(R"("Money": 5, "NowPassLevel": -3, "MaxPassLevel": -99, "TeachTaskIndex": -1, "UnlockedWeaponLevel": 999,
        "PlayerSwordList": [null, {"weaponLevel": 999, "forgeLevel": 50, "affixList": [{"affixEnum": 9}]}],
        "PlayerLMList": [{"lmEnum": 3, "level": 4, "affixList": [null, {"affixLevel": 7}, {"affixEnum": 4, "lmEnum": 9}]}, {"lmEnum": -1}],
        "PlayerOreList": [{"enum": 9, "count": 12}], "PlayerSkillList": [null], "PlayerExerciseList": null,
        "PlayerOutfitList": [null, {"type": 4}, {"level": 5}, {"isApply": true}],
        "PlayerApplyOutfitList": [{"type": 2}, {"type": 2}], "LockData": {"lockSkillList": [{"lockType": 77}]},
        "TimeBonusData": null, "VideoBonusData": {"LMVentureList": []},
        "VentureData": {"venture_3_BossIconIndex": 50, "currentLMVenture": {"lMEnum": 2}, "venture_2_List": [null]})");
    const UserData& user = User();
    // Each number stops at the nearest allowed one: the current level at 1, the highest won at 0,
    // the weapon level at the table's last row, 40.
    EXPECT_EQ(
        std::tuple(user.Money, user.NowPassLevel, user.MaxPassLevel, user.TeachTaskIndex, user.UnlockedWeaponLevel),
        std::tuple(5, 1, 0, 0, 40));
    ASSERT_EQ(user.PlayerSwordList.size(), 1);
    // The null entry is gone. The other sword stays with its levels brought down to 40 and 9, and
    // its unknown affix becomes an empty slot.
    const SwordData& sword = *user.PlayerSwordList[0];
    EXPECT_EQ(std::tuple(sword.weaponLevel, sword.forgeLevel, sword.affixList[0]), std::tuple(40, 9, nullptr));
    // Entries are placed by their enum, not by their position in the text, so the first one listed
    // is found at 3. One of its three affixes survives.
    const LMData& wind = *user.PlayerLMList.at(3);
    EXPECT_EQ(std::tuple(wind.level, wind.affixList.size(), wind.odds), std::tuple(4, 1, 6));
    EXPECT_EQ(std::tuple(user.PlayerOreList.at(9)->count, user.PlayerSkillList.size(), user.PlayerExerciseList.size()),
              std::tuple(12, 6, 15));
    // Slots go by type, so only one of the two pieces of type 2 can be worn.
    EXPECT_THAT(user.PlayerApplyOutfitList, ElementsAre(nullptr, nullptr, testing::NotNull(), nullptr));
    EXPECT_EQ(user.PlayerOutfitList.size(), 2);
    EXPECT_EQ(std::tuple(user.LockData.lockSkillList.size(), user.VentureData.venture_3_BossIconIndex),
              std::tuple(6, 4));
    // Compares pointers: the current venture must be the list's own entry again, even though the
    // stored list held only null.
    EXPECT_EQ(user.VentureData.currentLMVenture, user.VentureData.venture_2_List.at(2));
    EXPECT_EQ(Logged("时间存档检查未通过(1)"), 1);
    // Once for the unlocked weapon level and once for the sword's.
    EXPECT_EQ(Logged("999 was out of range"), 2);

    // Saves the repaired state and starts up on it. The log begins anew with the run, so the count
    // covers the second start-up alone.
    ComeBack(0);
    EXPECT_EQ(Logged("repaired"), 0);
}

/// `item` `count` times, as a JSON list.
std::string Repeated(std::string_view item, size_t count) {
    std::string list = "[";
    // The comma follows every item but the last: "{}" three times gives [{},{},{}], and a count of
    // 0 gives [].
    for (size_t i = 0; i < count; ++i) list.append(item).append(i + 1 < count ? "," : "");
    return list + "]";
}

TEST_F(SaveTest, ListsAndTextsBeyondPlayAreCutOnceAndTheGamePlaysOn) {
    struct Case {
        std::string members;
        std::string logged;
        // A plain function pointer, so the lambdas below must capture nothing.
        size_t (*size)(const UserData&);
        size_t expected;
    };
    const Case cases[] = {
        {R"("PlayerSwordList": )" + Repeated(R"({"weaponLevel": 1})", 30'000), "it held 30000 entries",
         [](const UserData& user) { return user.PlayerSwordList.size(); }, 20},
        {R"("PlayerSwordList": [{"weaponLevel": 1, "name": ")" + std::string(20'000'000, 'x') + R"("}])",
         "texts cut to 256 bytes: 1", [](const UserData& user) { return user.PlayerSwordList[0]->name.size(); }, 256},
        {R"("PlayerOutfitList": )" + Repeated(R"({"type": 1, "level": 2})", 100'000), "it held 100000 entries",
         [](const UserData& user) { return user.PlayerOutfitList.size(); }, 500},
        {R"("PlayerApplyOutfitList": )" + Repeated(R"({"type": 1})", 100'000), "it held 100000 entries",
         [](const UserData& user) {
             const auto isWorn = [](const auto& outfit) { return outfit != nullptr; };
             // Worn and loose pieces are counted together, so a piece that finds its slot taken
             // still counts.
             return std::ranges::count_if(user.PlayerApplyOutfitList, isWorn) + user.PlayerOutfitList.size();
         },
         4},
        {R"("PlayerLMList": [{"lmEnum": 0, "level": 6, "affixList": )" + Repeated(R"({"affixEnum": 1})", 100'000) +
             "}]",
         "it held 100000 entries", [](const UserData& user) { return user.PlayerLMList[0]->affixList.size(); }, 4},
        {R"("IAPData": {"DeliveredOrders": )" + Repeated(R"("order")", 10'001) + R"(, "RemainingDay": 1})",
         "it held 10001 entries", [](const UserData& user) { return user.IAPData.DeliveredOrders.size(); }, 10'000},
        {R"("saveDataTest": {"data2List": )" + Repeated("{}", 100'000) + "}", "it held 100000 entries",
         [](const UserData& user) { return user.saveDataTest.data2List.size(); }, 0},
    };
    for (const Case& oversized : cases) {
        NextRun();
        StartWith(oversized.members);
        EXPECT_EQ(oversized.size(User()), oversized.expected) << oversized.logged;
        EXPECT_EQ(Logged(oversized.logged), 1);
        // One second past the minute, so that both the store and the good copy have been written
        // from the shortened state before their sizes are read.
        NoticesOver(61);
        EXPECT_LT(App<SaveStore>().Get("GameData")->size(), 200'000u) << oversized.logged;
        EXPECT_LT(ReadFile(PathOf(SaveKeeper::goodCopyName))->size(), 200'000u) << oversized.logged;
    }
}

TEST_F(SaveTest, TheNewestDeliveredOrdersAreKept) {
    Texts orders;
    // One more than is kept, in order of delivery, so exactly "order 0" must go. Losing the newest
    // instead would forget an order that was just delivered.
    for (int i = 0; i < 10'001; ++i) orders.push_back(fmt::format(R"("order {}")", i));
    StartWith(fmt::format(R"("IAPData": {{"DeliveredOrders": [{}]}})", fmt::join(orders, ",")));
    const auto& kept = User().IAPData.DeliveredOrders;
    EXPECT_EQ(std::tuple(kept.size(), kept.front(), kept.back()), std::tuple(10'000, "order 1", "order 10000"));
}

TEST_F(SaveTest, AnUnreadableSaveIsKeptAsideAndTheGoodCopyTakesOver) {
    StartWith(R"("Money": 70)");
    // A full minute of saves, after which the good copy exists.
    NoticesOver(60);
    for (const int n : {1, 2}) {
        NextRun();
        Store("{broken " + ToText(n));
        StartUp();
        EXPECT_EQ(User().Money, 70);
        // Fewer than sixty seconds, and the one notice must not repeat with later saves.
        EXPECT_THAT(NoticesOver(10), ElementsAre(Translate("Save_Restored")));
    }
    // The second unreadable save gets a number of its own and does not overwrite the first.
    EXPECT_EQ(ReadFile(PathOf("GameData.unreadable-1.json")), "{broken 1");
    EXPECT_EQ(ReadFile(PathOf("GameData.unreadable-2.json")), "{broken 2");
}

TEST_F(SaveTest, WithNoGoodCopyThePlayerIsToldOfTheNewStart) {
    Store("{broken");
    StartUp();
    EXPECT_THAT(NoticesOver(10), ElementsAre(Translate("Save_StartedAnew")));
    // The new start was saved, so the next run finds a readable state and has nothing to tell.
    ComeBack(0);
    EXPECT_THAT(NoticesOver(10), IsEmpty());
}

/// `text` with one bit flipped: `mask` in the byte `offset` places after the first `at`.
std::string Flipped(std::string text, std::string_view at, size_t offset, int mask) {
    const size_t place = text.find(at);
    // Without this a test could pass on text that was never damaged.
    if (place == std::string::npos) throw std::invalid_argument(fmt::format("{} is not in the text", at));
    text.at(place + offset) = static_cast<char>(text.at(place + offset) ^ mask);
    return text;
}

TEST_F(SaveTest, OneFlippedBitThatLeavesTheStateReadableIsDamageAndTheGoodCopyTakesOver) {
    StartWith(R"("Money": 1000000000000, "Jade": 777777, "Souls": 5000, "NowPassLevel": 301, "MaxPassLevel": 300)");
    // Starts at 1 because a new player already has one sword, so the list ends up exactly full.
    for (int i = 1; i < UserData::mostSwords; ++i) AddSword(5);
    for (int i = 0; i < 3; ++i) User().PlayerOutfitList.push_back(Data_Outfit::CreatRandOutFit(OutfitLevel::Blue));
    NoticesOver(60);
    const auto held = [] {
        const UserData& user = User();
        return std::tuple(user.Money, user.Jade, user.Souls, user.PlayerSwordList.size(), user.PlayerOutfitList.size(),
                          user.MaxPassLevel);
    };
    const auto played = held();
    struct Flip {
        std::string_view at;
        size_t offset;
        int mask;
    };
    // 1 turns a 7 into a 6, and 0x20 turns a name's first letter to the other case.
    const Flip flips[] = {{"777777", 0, 1},
                          {R"("Money":)", 1, 0x20},
                          {R"("Jade":)", 1, 0x20},
                          {R"("Souls":)", 1, 0x20},
                          {R"("PlayerSwordList":)", 1, 0x20},
                          {R"("PlayerOutfitList":)", 1, 0x20},
                          {R"("MaxPassLevel":)", 1, 0x20}};
    int setAside = 0;
    for (const Flip& flip : flips) {
        SCOPED_TRACE(flip.at);
        // Taken before the run ends, from a store that the saves of the round before have made
        // whole again.
        const std::string damaged =
            Flipped(App<SaveStore>().Get(SaveKeeper::key).value(), flip.at, flip.offset, flip.mask);
        NextRun();
        Store(damaged);
        StartUp();
        EXPECT_EQ(held(), played);
        EXPECT_THAT(NoticesOver(5), ElementsAre(Translate("Save_Restored")));
        // The numbers go on from round to round, since the files stay in the folder.
        EXPECT_EQ(ReadFile(PathOf(fmt::format("GameData.unreadable-{}.json", ++setAside))), damaged);
    }
}

TEST_F(SaveTest, AGoodCopyWhoseDigestFailsIsNeitherLoadedNorKept) {
    StartWith(R"("Money": 777777, "NowPassLevel": 301, "MaxPassLevel": 300)");
    NoticesOver(60);
    // Turns 777777 into 677777: still readable, with a claimed progress of 300 levels, but no
    // longer matching its digest.
    const std::string damaged = Flipped(ReadFile(PathOf(SaveKeeper::goodCopyName)).value(), "777777", 0, 1);

    // Its progress would otherwise keep every lesser state from replacing it.
    ASSERT_TRUE(WriteFile(PathOf(SaveKeeper::goodCopyName), damaged));
    NextRun();
    Store(R"({"isTeachCom": true, "Money": 5, "NowPassLevel": 3, "MaxPassLevel": 2})");
    StartUp();
    NoticesOver(61);
    // The state has won only 2 levels against the copy's 300, yet it replaces the copy, because a
    // damaged one has no say.
    EXPECT_EQ(MoneyIn(ReadFile(PathOf(SaveKeeper::goodCopyName))), 5);

    ASSERT_TRUE(WriteFile(PathOf(SaveKeeper::goodCopyName), damaged));
    NextRun();
    Store("{broken");
    StartUp();
    EXPECT_EQ(User().Money, 0);
    EXPECT_THAT(NoticesOver(5), ElementsAre(Translate("Save_StartedAnew")));
    // The copy is moved aside rather than deleted, and nothing is left under its own name to be
    // tried again.
    EXPECT_EQ(ReadFile(PathOf("GameData.unreadable-1.json")), damaged);
    EXPECT_FALSE(PathExists(PathOf(SaveKeeper::goodCopyName)));
}

TEST_F(SaveTest, AStateSavedWithoutADigestLoadsAndGainsOne) {
    Store(R"({"isTeachCom": true, "Money": 70})");
    StartUp();
    EXPECT_EQ(User().Money, 70);
    // A state without a digest is accepted without a notice, unlike one whose digest does not
    // match.
    EXPECT_THAT(NoticesOver(60), IsEmpty());
    const std::string stored = App<SaveStore>().Get(SaveKeeper::key).value();
    // As a version that knows no digest reads them.
    EXPECT_EQ(std::tuple(MoneyIn(stored), MoneyIn(ReadFile(PathOf(SaveKeeper::goodCopyName)))), std::tuple(70, 70));

    NextRun();
    // Offset 8 is the 7 after "Money":, so 70 becomes 60. That it is refused shows that the saves
    // above added a digest.
    Store(Flipped(stored, R"("Money":70)", 8, 1));
    StartUp();
    EXPECT_EQ(User().Money, 70);
    EXPECT_THAT(NoticesOver(5), ElementsAre(Translate("Save_Restored")));
}

TEST_F(SaveTest, AGoodCopyIsNotReadThroughALink) {
    // A state that would load if it stood there itself, so only the link can be the reason for the
    // new start.
    ASSERT_TRUE(WriteFile(PathOf("elsewhere.json"), R"({"isTeachCom": true, "Money": 70})"));
    std::filesystem::create_symlink(PathOf("elsewhere.json"), PathOf(SaveKeeper::goodCopyName));
    Store("{broken");
    StartUp();
    EXPECT_EQ(User().Money, 0);
    EXPECT_THAT(NoticesOver(5), ElementsAre(Translate("Save_StartedAnew")));
    EXPECT_EQ(Logged("is a link, and is not followed"), 1);
}

TEST_F(SaveTest, APipeAtTheGoodCopysNameIsNotReadAndGivesWayToTheCopy) {
    // Opening a pipe that nobody writes to would block, so a start-up that tried to read this one
    // would hang.
    ASSERT_EQ(mkfifo(PathOf(SaveKeeper::goodCopyName).c_str(), 0600), 0);
    StartWith(R"("Money": 70)");
    NoticesOver(60);
    // The copy due after a minute has taken the pipe's place.
    EXPECT_EQ(MoneyIn(ReadFile(PathOf(SaveKeeper::goodCopyName))), 70);
    EXPECT_EQ(Logged("is not a file, and is not read"), 1);
}

TEST_F(SaveTest, ASaveIsKeptOnceTheStoreAndTheGoodCopyHoldAFinishedTutorial) {
    struct Case {
        const char* name;
        bool isTutorialDone;
        bool isCopyAskedFor;
        bool canStore;
        bool canCopy;
        bool isKept;
    };
    const Case cases[] = {
        {"stored and copied", true, true, true, true, true},
        {"during the tutorial", false, false, true, true, false},
        {"during the tutorial, with a copy asked for", false, true, true, true, false},
        {"on a full disk", true, true, false, true, false},
        {"with no good copy written", true, true, true, false, false},
    };
    int kept = 0;  // Outlives every run that counts into it.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        NextRun();
        // Without this a good copy from the case before would still be there.
        for (const std::string& file : ListFiles(dataFolder.Path())) RemoveFile(PathOf(file));
        Store(test.isTutorialDone ? R"({"isTeachCom": true})" : "{}");
        StartUp();
        kept = 0;
        // Registered after start-up, so the three saves below are what it can count.
        GameSet::instance().ListenForKeptStates([&] { ++kept; });
        // The timed copy is due only after a minute, so within three seconds just a request brings
        // one about.
        if (test.isCopyAskedFor) GameSet::instance().KeepNextSaveAsGoodCopy();
        // A directory in the copy's place cannot be overwritten by a file.
        if (!test.canCopy) std::filesystem::create_directory(PathOf(SaveKeeper::goodCopyName));
        // Declared outside the condition so that the disk stays full until the end of the case.
        std::optional<FullDisk> fullDisk;
        if (!test.canStore) fullDisk.emplace();
        NoticesOver(3);
        EXPECT_EQ(kept, test.isKept ? 3 : 0);
    }
}

TEST_F(SaveTest, AStateThatShowsPlayButNoFinishedTutorialIsDamagedAndOneThatDoesNotIsDropped) {
    struct Case {
        const char* name;
        std::string stored;
        bool isDamaged;
        // Left out in most rows, where a good copy is there to take over.
        bool hasGoodCopy = true;
    };
    const std::string play = R"("Money": 777777, "NowPassLevel": 301, "MaxPassLevel": 300)";
    const Case cases[] = {
        {"a bit flipped in the flag's name", R"({"isTeachCoe": true, )" + play + "}", true},
        {"the same with no good copy", R"({"isTeachCoe": true, )" + play + "}", true, false},
        {"the flag missing", "{" + play + "}", true},
        {"the flag null", R"({"isTeachCom": null, )" + play + "}", true},
        {"the flag false", R"({"isTeachCom": false, )" + play + "}", true},
        {"the flag false beside a forged sword", R"({"isTeachCom": false, "PlayerSwordList": [{"weaponLevel": 7}]})",
         true},
        // As a player leaves it who bought jade before the tutorial ended.
        {"an unfinished tutorial", R"({"isTeachCom": false, "Money": 30, "Jade": 2000, "NowPassLevel": 2})", false},
        {"an unfinished tutorial without the flag", R"({"NowPassLevel": 2, "MaxPassLevel": 1})", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        NextRun();
        for (const std::string& file : ListFiles(dataFolder.Path())) RemoveFile(PathOf(file));
        StartWith(R"("Money": 70, "NowPassLevel": 41, "MaxPassLevel": 40)");
        // Zero seconds means no save at all, and so no good copy.
        NoticesOver(test.hasGoodCopy ? 60 : 0);
        NextRun();
        Store(test.stored);
        StartUp();

        // Longer than a minute, so the new state has its chance to replace the good copy, which
        // must still hold 70 below.
        const Texts told = NoticesOver(80);
        const bool isRestored = test.isDamaged && test.hasGoodCopy;
        // A state that is dropped gives neither the good copy's 70 nor its own 30: the player
        // begins anew, without a notice and without a file set aside.
        EXPECT_EQ(std::tuple(User().Money, User().isTeachCom), std::tuple(isRestored ? 70 : 0, isRestored));
        if (test.isDamaged) {
            EXPECT_THAT(told, ElementsAre(Translate(isRestored ? "Save_Restored" : "Save_StartedAnew")));
            EXPECT_EQ(ReadFile(PathOf("GameData.unreadable-1.json")), test.stored);
        } else {
            EXPECT_THAT(told, IsEmpty());
            EXPECT_FALSE(PathExists(PathOf("GameData.unreadable-1.json")));
        }
        if (test.hasGoodCopy) {
            EXPECT_EQ(MoneyIn(ReadFile(PathOf(SaveKeeper::goodCopyName))), 70);
        }
    }
}

TEST_F(SaveTest, AGoodCopyIsNeverReplacedByAStateWithLessProgress) {
    StartWith(R"("Money": 70, "NowPassLevel": 301, "MaxPassLevel": 300, "UnlockedWeaponLevel": 20)");
    NoticesOver(60);
    // Each state falls short in one way: the tutorial, the levels won, or the weapon level
    // unlocked.
    for (const char* lesser :
         {R"({"NowPassLevel": 2})",
          R"({"isTeachCom": true, "NowPassLevel": 201, "MaxPassLevel": 200, "UnlockedWeaponLevel": 20})",
          R"({"isTeachCom": true, "NowPassLevel": 301, "MaxPassLevel": 300, "UnlockedWeaponLevel": 5})"}) {
        SCOPED_TRACE(lesser);
        NextRun();
        Store(lesser);
        StartUp();
        NoticesOver(61);
        // The timed copy has been refused by now, and one that is asked for must be refused too.
        GameSet::instance().KeepNextSaveAsGoodCopy();
        NoticesOver(1);
        EXPECT_EQ(MoneyIn(ReadFile(PathOf(SaveKeeper::goodCopyName))), 70);
    }
    // The log is cleared with each run, so this covers the last state, which was held back at
    // least twice.
    EXPECT_EQ(Logged("holds more progress, and is kept"), 1) << "once in a run";

    // Still in the last run, whose refused request stays open. Equal progress is enough, so the
    // next save becomes the copy without another request.
    User().MaxPassLevel = 300;
    User().UnlockedWeaponLevel = 20;
    User().Money = 90;
    NoticesOver(1);
    EXPECT_EQ(MoneyIn(ReadFile(PathOf(SaveKeeper::goodCopyName))), 90) << "asked for, and now as far on";

    // A copy beyond the highest weapon level would stay ahead of every state that the repair lets be.
    NextRun();
    ASSERT_TRUE(WriteFile(PathOf(SaveKeeper::goodCopyName), R"({"isTeachCom": true, "UnlockedWeaponLevel": 999})"));
    StartWith(R"("Money": 100, "UnlockedWeaponLevel": 999)");
    GameSet::instance().KeepNextSaveAsGoodCopy();
    NoticesOver(1);
    EXPECT_EQ(MoneyIn(ReadFile(PathOf(SaveKeeper::goodCopyName))), 100);
}

TEST_F(SaveTest, TheGoodCopyOutlivesADamagedStoreAndARunThatNeverSaved) {
    StartWith(R"("Money": 70)");
    NoticesOver(60);
    NextRun();
    // Written between two runs, so that the next one opens a store that is no database.
    ASSERT_TRUE(WriteFile(PathOf("save.db"), std::string(5000, 'x')));
    NextRun();
    // Opens the damaged store without a start-up. Such a run must neither save an empty state nor
    // use up the notice, which the following run still has to show.
    App<SaveStore>();
    EXPECT_FALSE(GameSet::instance().SaveUserData()) << "nothing has been loaded yet";
    NextRun();
    StartUp();
    EXPECT_EQ(User().Money, 70);
    EXPECT_THAT(NoticesOver(5), ElementsAre(Translate("Save_Restored")));
}

TEST_F(SaveTest, TheGoodCopyIsTakenAfterAMinuteOfPlayAndThenEveryTenMinutes) {
    StartWith(R"("Money": 70)");
    NoticesOver(58);
    EXPECT_FALSE(ReadFile(PathOf(SaveKeeper::goodCopyName)));
    User().Money = 80;
    // Goes from second 58 to 63, past the minute. The copy must hold the 80 of that moment.
    NoticesOver(5);
    EXPECT_EQ(MoneyIn(ReadFile(PathOf(SaveKeeper::goodCopyName))), 80);
    User().Money = 90;
    // No saves during this stretch. It leads to second 653, and the next calls end at 658 and 663,
    // just before and after ten minutes from the first copy.
    Play(590);
    NoticesOver(5);
    EXPECT_EQ(MoneyIn(ReadFile(PathOf(SaveKeeper::goodCopyName))), 80);
    NoticesOver(5);
    EXPECT_EQ(MoneyIn(ReadFile(PathOf(SaveKeeper::goodCopyName))), 90);
}

TEST_F(SaveTest, TheFirstGoodCopyWaitsForTheEndOfTheTutorial) {
    StartUp();
    // Well past the minute, but nothing may be copied while the tutorial runs.
    NoticesOver(90);
    User().isTeachCom = true;
    User().Money = 70;
    // The minute has long passed, so the first save after the tutorial is copied at once.
    NoticesOver(1);
    NextRun();
    Store("{broken");
    StartUp();
    EXPECT_EQ(std::tuple(User().Money, User().isTeachCom), std::tuple(70, true));
    EXPECT_THAT(NoticesOver(5), ElementsAre(Translate("Save_Restored")));
}

TEST_F(SaveTest, AGoodCopyOfAnUnfinishedTutorialIsNoBackup) {
    // As the last version took one after a minute of the tutorial.
    ASSERT_TRUE(WriteFile(PathOf(SaveKeeper::goodCopyName),
                          R"({"isTeachCom": false, "Money": 70, "NowPassLevel": 4, "MaxPassLevel": 3})"));
    Store("{broken");
    StartUp();
    // Neither the broken store nor the copy's 70 is used.
    EXPECT_EQ(std::tuple(User().Money, User().isTeachCom), std::tuple(0, false));
    EXPECT_THAT(NoticesOver(5), ElementsAre(Translate("Save_StartedAnew")));

    // Nor does it hold back the copy of a new tutorial's end, which has won fewer levels.
    User().isTeachCom = true;
    NoticesOver(60);
    EXPECT_TRUE(StateFromJson(ReadFile(PathOf(SaveKeeper::goodCopyName)).value()).user->isTeachCom);
}

TEST_F(SaveTest, AStateThatNeverPlaysAMinuteLeavesTheGoodCopyAlone) {
    StartWith(R"("Money": 70)");
    NoticesOver(60);
    // One run never saves, and the other saves its 5 to the store but ends before a copy is due.
    for (const int seconds : {0, 30}) {
        NextRun();
        StartWith(R"("Money": 5)");
        NoticesOver(seconds);
    }
    NextRun();
    Store("{broken");
    StartUp();
    EXPECT_EQ(User().Money, 70);
}

TEST_F(SaveTest, WithTheStoreGoneAndTheGoodCopyUnreadableThePlayerIsTold) {
    StartWith(R"("Money": 70)");
    NoticesOver(60);
    NextRun();
    // SQLite keeps recent writes in the two side files, so the store is gone only when all three
    // are.
    for (const char* suffix : {"", "-wal", "-shm"}) RemoveFile(PathOf(fmt::format("save.db{}", suffix)));
    ASSERT_TRUE(WriteFile(PathOf(SaveKeeper::goodCopyName), "{broken"));
    StartUp();
    EXPECT_EQ(User().Money, 0);
    // With no store this could pass for a first start. The unreadable copy shows that there was a
    // game, so the player has to be told.
    EXPECT_THAT(NoticesOver(5), ElementsAre(Translate("Save_StartedAnew")));
}

TEST_F(SaveTest, AFullDiskKeepsTheOldStateTellsOnceAndIsTriedAgain) {
    StartWith(R"("Money": 70)");
    User().Money = 80;
    // The temporary lives until the whole expression ends, so the disk is full during all ten
    // saves and free again afterwards.
    const Texts notices = (FullDisk(), NoticesOver(10));
    EXPECT_THAT(notices, ElementsAre(Translate("Save_WriteFailed")));
    EXPECT_EQ(MoneyIn(App<SaveStore>().Get("GameData")), 70);
    // A single save is enough, so the earlier failures have not stopped the game from trying.
    NoticesOver(1);
    EXPECT_EQ(MoneyIn(App<SaveStore>().Get("GameData")), 80);
}

TEST_F(SaveTest, ASaveThatCannotBeWrittenLoadsAndThePlayerIsToldOnlyThatProgressIsNotKept) {
    // An empty name stands for the folder itself, which SQLite must write to for its side files.
    const std::vector<std::string> ways[] = {{""}, {"", "save.db"}, {"save.db"}};
    for (const std::vector<std::string>& names : ways) {
        SCOPED_TRACE(fmt::format("read-only: {}", fmt::join(names, ", ")));
        StartWith(R"("Money": 70)");
        NoticesOver(60);
        User().Money = 80;
        // Now the store holds 80 and the good copy 70, so the money loaded below tells which of
        // them was read.
        GameSet::instance().SaveUserData();
        NextRun();
        {
            const ReadOnly readOnly(dataFolder.Path(), names);
            if (!readOnly.Binds()) GTEST_SKIP() << "nothing here can make a file read-only";
            StartUp();
            EXPECT_EQ(User().Money, 80);
            User().Money = 90;
            EXPECT_THAT(NoticesOver(10), ElementsAre(Translate("Save_WriteFailed")));
            // Ends the run while the files are still read-only, so nothing can be written late.
            NextRun();
        }
        // A save that merely cannot be written is not damaged and must not be set aside.
        EXPECT_THAT(ListFiles(dataFolder.Path()), Not(testing::Contains(HasSubstr("unreadable"))));
        StartUp();
        // The 90 was never stored, and the 80 is still whole.
        EXPECT_EQ(User().Money, 80);
        EXPECT_THAT(NoticesOver(5), IsEmpty());
        NextRun();
        for (const std::string& file : ListFiles(dataFolder.Path())) RemoveFile(PathOf(file));
    }
}

/// In a process of its own, which the usual response to the limit would end.
TEST_F(SaveTest, AWriteBeyondTheLimitOnFileSizesFailsAsOnAFullDisk) {
    // Runs the test again from its beginning in a new process, so the limit set there does not
    // touch the other tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    StartWith(R"("Money": 70)");
    const auto saveBeyondTheLimit = [this] {
        // Below the least that a save adds to the journal, which is a page and its header.
        rlimit limit{};
        // Reads the present limits first, so that only the soft one changes.
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        // Before the limit is set, so the earlier run ends and the new one is prepared without it.
        NextRun();
        setrlimit(RLIMIT_FSIZE, &limit);
        StartUp();
        User().Money = 80;
        const Texts notices = NoticesOver(10);
        // The death test matches what is written to stderr, so the notices and the stored money
        // are reported there.
        fmt::print(stderr, "{}; stored {}", fmt::join(notices, ", "), MoneyIn(App<SaveStore>().Get("GameData")));
        // Leaves without running destructors, so nothing more is saved or printed after the line
        // that has to come last.
        std::_Exit(0);
    };
    EXPECT_EXIT(saveBeyondTheLimit(), testing::ExitedWithCode(0),
                testing::EndsWith(Translate("Save_WriteFailed") + "; stored 70"));
}

}  // namespace

}  // namespace ember
