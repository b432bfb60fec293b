#include "foundation/save/repair.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "foundation/foundation.h"

namespace ember {
namespace {

template <class T>
using List = UserData::List<T>;

/// No name or order that the game makes comes near this.
constexpr size_t longestText = 256;
/// Each order that a store hands over again is one that it never heard confirmed, which is a payment lost by a crash or
/// a full disk; no player has this many. The game forgets the orders that the store no longer holds once it has
/// started, so this limit only keeps a save that play did not make from being written whole each second.
constexpr size_t mostRememberedOrders = 10'000;

/// The challenges in the order of their rows, with their open days.
constexpr std::pair<LMEnum, std::array<int, 3>> challenges[] = {
    {LMEnum::Ice, {4, 5, 6}},  {LMEnum::Fire, {1, 3, 6}}, {LMEnum::Soil, {0, 2, 6}},
    {LMEnum::Mine, {1, 3, 6}}, {LMEnum::Wind, {0, 4, 6}},
};

void LogRepair(std::string_view what, std::string_view fault) {
    _QelLog::Warning(what, fmt::format("repaired: {}", fault));
}

bool IsKnown(auto... members) {
    return (!EnumName(members).empty() && ...);
}

void Limit(std::string_view what, int& value, int least, int most = std::numeric_limits<int>::max()) {
    if (value >= least && value <= most) return;
    LogRepair(what, fmt::format("{} was out of range", value));
    value = std::clamp(value, least, most);
}

/// Drops null records, and those that fail the test.
template <class T>
void KeepSound(std::string_view what, List<T>& records, auto isSound) {
    const size_t dropped = std::erase_if(records, [&](const auto& record) { return !record || !isSound(*record); });
    if (dropped > 0) LogRepair(what, fmt::format("{} records were null or of no known kind", dropped));
}

/// Makes the list one record for each row, in the rows' order: the stored one of its kind, or else a new one.
template <class T>
void MatchRows(List<T>& records, std::string_view what, std::string_view emptyWarning, const auto& rows,
               auto kindOfRecord, auto kindOfRow, auto make) {
    List<T> matched;
    for (const auto& row : rows) {
        const auto stored = std::ranges::find_if(records, [&](const auto& record) {
            return record && std::invoke(kindOfRecord, *record) == std::invoke(kindOfRow, row);
        });
        matched.push_back(stored != records.end() ? *stored : make(row));
    }
    if (records.empty()) {
        _QelLog::Warning(what, emptyWarning);
    } else if (records != matched) {
        LogRepair(what, "it did not hold one record of each kind, in order");
    }
    records = std::move(matched);
}

std::shared_ptr<SwordData> NewFirstSword() {
    MatterSwordData row = Tables().SwordList.at(1);
    row.weaponLevel = 0;  // It keeps the name of the sword that it will become.
    return SwordData::Make(row, 1);
}

std::shared_ptr<LMData> NewElement(const MatterLMData& row) {
    auto element = std::make_shared<LMData>(row.name, 1, row.lmEnum);
    element->unLockLevel = row.unLockLevel;
    return element;
}

std::shared_ptr<PlayerSkillData> NewSkill(const MatterSkillOfPlayerData& row) {
    auto skill = std::make_shared<PlayerSkillData>(row.skillEnum, 0);
    static_cast<MatterSkillOfPlayerData&>(*skill) = row;
    skill->UpdateValue();
    return skill;
}

std::shared_ptr<OreData> NewStack(const MatterOreData& row) {
    const bool isStarter = row.ore <= OreEnum::IronOre;
    return std::make_shared<OreData>(row.ore, isStarter ? 1 : 0, isStarter, row.needPower);
}

std::shared_ptr<ExerciseData> NewTraining(const MatterExericeData& row) {
    auto entry = std::make_shared<ExerciseData>(row.exerciseEnum, row.baseValue, 0);
    static_cast<MatterExericeData&>(*entry) = row;
    return entry;
}

void CompleteSwords(UserData& user) {
    KeepSound("PlayerSwordList", user.PlayerSwordList, [](const SwordData&) { return true; });
    if (!user.PlayerSwordList.empty()) return;
    _QelLog::Warning("PlayerSwordList", "No PlayerSwordData");
    user.PlayerSwordList.push_back(NewFirstSword());
}

void CompleteChallenges(SaveVentureData& venture) {
    MatchRows(
        venture.venture_2_List, "venture_2_List", "No VentureData_2", challenges, &LMVentureData::lMEnum,
        [](const auto& row) { return row.first; },
        [](const auto& row) { return std::make_shared<LMVentureData>(row.first, row.second); });
    // The save holds a copy of the challenge being played; the game needs the record itself.
    if (auto& current = venture.currentLMVenture) {
        const auto listed = std::ranges::find(venture.venture_2_List, current->lMEnum, &LMVentureData::lMEnum);
        current = listed != venture.venture_2_List.end() ? *listed : nullptr;
    }
}

/// An outfit goes to the slot of its type, or to the backpack when that is taken.
void CompleteOutfits(UserData& user) {
    const List<Data_Outfit> stored =
        std::exchange(user.PlayerApplyOutfitList, List<Data_Outfit>(enumCount<OutfitType>));
    const auto isSound = [](const Data_Outfit& outfit) { return IsKnown(outfit.type, outfit.level); };
    for (const auto& outfit : stored) {
        if (!outfit || !isSound(*outfit)) continue;
        auto& slot = user.PlayerApplyOutfitList[static_cast<size_t>(outfit->type)];
        (slot ? user.PlayerOutfitList.emplace_back() : slot) = outfit;
    }
    if (stored.empty()) {
        _QelLog::Warning("PlayerApplyOutfitList", "NoPlayerApplyOutfitData");
    } else if (stored != user.PlayerApplyOutfitList) {
        LogRepair("PlayerApplyOutfitList", "it was not one slot for each type");
    }
    KeepSound("PlayerOutfitList", user.PlayerOutfitList, isSound);
}

/// The locks follow from the best level and the skills, so new lists lose nothing.
void CompleteLocks(SaveLockData& locks) {
    const auto complete = [](std::string_view what, auto& entries, const auto& expected) {
        const auto isSameType = [](const auto& a, const auto& b) { return a.lockType == b.lockType; };
        if (std::ranges::equal(entries, expected, isSameType)) return;
        LogRepair(what, "it did not hold one entry for each lock");
        entries = expected;
    };
    const SaveLockData fresh;
    complete("lockDataList", locks.lockDataList, fresh.lockDataList);
    complete("lockSkillList", locks.lockSkillList, fresh.lockSkillList);
    complete("lockOreList", locks.lockOreList, fresh.lockOreList);
}

/// Keeps the first `most` elements, or the last ones when `isNewestLast`.
void Shorten(std::string_view what, auto& list, size_t most, bool isNewestLast = false) {
    if (list.size() <= most) return;
    LogRepair(what, fmt::format("it held {} entries, more than play makes; {} are kept", list.size(), most));
    const auto end = isNewestLast ? list.begin() + static_cast<std::ptrdiff_t>(list.size() - most) : list.end();
    list.erase(isNewestLast ? list.begin() : list.begin() + static_cast<std::ptrdiff_t>(most), end);
    list.shrink_to_fit();
}

/// Cuts every text of the state to a sane length, and counts the cuts by field.
class TextCutter {
public:
    template <class T>
    void operator()(std::string_view name, T& field) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (field.size() > longestText) Cut(name, field);
        } else if constexpr (IsList<T>) {
            for (auto& item : field) (*this)(name, item);
        } else if constexpr (IsShared<T>) {
            if (field) (*this)(name, *field);
        } else if constexpr (requires { field.VisitRecord(*this); }) {
            field.VisitRecord(*this);
        }
    }

    void LogCuts() const {
        for (const auto& [name, count] : cuts) {
            LogRepair(name, fmt::format("texts cut to {} bytes: {}", longestText, count));
        }
    }

private:
    template <class T>
    static constexpr bool IsShared = requires(T t) {
        typename T::element_type;
        t.get();
    };
    template <class T>
    static constexpr bool IsList = std::ranges::range<T> && !std::is_same_v<T, std::string>;

    void Cut(std::string_view name, std::string& text) {
        size_t end = longestText;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // Whole letters only.
        text.resize(end);
        text.shrink_to_fit();
        ++cuts[std::string(name)];
    }

    std::map<std::string, size_t, std::less<>> cuts;
};

int LastIndexOf(const auto& rows) {
    return static_cast<int>(rows.size()) - 1;
}

void RepairSword(SwordData& sword, int place) {
    Limit("weaponLevel", sword.weaponLevel, 0, LastIndexOf(Tables().SwordList));
    Limit("forgeLevel", sword.forgeLevel, 0, SwordData::maxForgeLevel);
    if (sword.swordIndex <= 0) sword.swordIndex = place;
    for (auto& affix : sword.affixList) {
        if (!affix || IsKnown(affix->affixEnum, affix->affixLevel)) continue;
        LogRepair("affixList", "a sword's affix was of no known kind");
        affix.reset();
    }
    sword.sprite = Tables().SwordList[sword.weaponLevel].sprite;
}

void RepairElement(LMData& element) {
    KeepSound("affixList", element.affixList,
              [](const LMAffixData& affix) { return IsKnown(affix.affixEnum, affix.affixLevel); });
    for (const auto& affix : element.affixList) affix->lmEnum = element.lmEnum;
    const MatterLMData& row = *UserDataGet::GetMatter(element.lmEnum);
    element.icon = row.icon;
    element.rewardIcon = row.rewardIcon;
}

void RepairLists(UserData& user) {
    int place = 0;
    for (const auto& sword : user.PlayerSwordList) RepairSword(*sword, ++place);
    for (const auto& element : user.PlayerLMList) RepairElement(*element);
    for (const auto& stack : user.PlayerOreList) Limit("count", stack->count, 0);
    for (const auto& skill : user.PlayerSkillList) {
        Limit("level", skill->level, 0, UserDataGet::lastCurveLevel);
        skill->ReloadMatterData();
    }
    for (const auto& entry : user.PlayerExerciseList) {
        Limit("level", entry->level, 0, UserDataGet::lastCurveLevel);
        entry->icon = UserDataGet::GetMatter(entry->exerciseEnum)->icon;
    }
    for (const auto& outfit : user.PlayerOutfitList) {
        outfit->isApply = false;
        outfit->SetMatterData();
    }
    for (const auto& worn : user.PlayerApplyOutfitList) {
        if (worn) worn->SetMatterData();
    }
}

void RepairVentures(SaveVentureData& venture) {
    Limit("ventureMaxPassCount_1", venture.ventureMaxPassCount_1, 1, UserData::highestPassLevel);
    Limit("venture_3_MaxPassCount", venture.venture_3_MaxPassCount, 1, UserData::highestPassLevel);
    Limit("venture_3_BossIconIndex", venture.venture_3_BossIconIndex, 0, LastIndexOf(Tables().BossList));
    Limit("venture_3_BossResist", venture.venture_3_BossResist, 0, 100);
    for (const auto& challenge : venture.venture_2_List) {
        Limit("ventureMaxPass", challenge->ventureMaxPass, 1, UserData::highestPassLevel);
        Limit("passCount", challenge->passCount, 1, UserData::highestPassLevel);
    }
}

}  // namespace

void BoundToPlay(UserData& user) {
    Shorten("PlayerSwordList", user.PlayerSwordList, UserData::mostSwords);
    // Worn outfits beyond the four slots go to the backpack, so the slots are cut first.
    Shorten("PlayerApplyOutfitList", user.PlayerApplyOutfitList, enumCount<OutfitType>);
    Shorten("PlayerOutfitList", user.PlayerOutfitList, UserData::mostOutfits);
    for (const auto& element : user.PlayerLMList) {
        if (element) Shorten("affixList", element->affixList, LMData::mostAffixes);
    }
    Shorten("DeliveredOrders", user.IAPData.DeliveredOrders, mostRememberedOrders, /*isNewestLast=*/true);
    Shorten("data2List", user.saveDataTest.data2List, 0);
    TextCutter cutter;
    user.VisitRecord(cutter);
    cutter.LogCuts();
}

void CompleteRecords(UserData& user) {
    const Matter& tables = Tables();
    CompleteSwords(user);
    MatchRows(user.PlayerLMList, "PlayerLMList", "No PlayerLMData", tables.LMList, &LMData::lmEnum,
              &MatterLMData::lmEnum, NewElement);
    MatchRows(user.PlayerSkillList, "PlayerSkillList", "No PlayerSkillData", tables.SkillList,
              &PlayerSkillData::skillEnum, &MatterSkillOfPlayerData::skillEnum, NewSkill);
    MatchRows(user.PlayerOreList, "PlayerOreList", "No Player OreData", tables.OreList, &OreData::enum_,
              &MatterOreData::ore, NewStack);
    MatchRows(user.PlayerExerciseList, "PlayerExerciseList", "No PlayerExerciseData", tables.ExericeList,
              &ExerciseData::exerciseEnum, &MatterExericeData::exerciseEnum, NewTraining);
    CompleteChallenges(user.VentureData);
    CompleteOutfits(user);
    CompleteLocks(user.LockData);
}

void RepairValues(UserData& user) {
    RepairLists(user);
    RepairVentures(user.VentureData);
    Limit("NowPassLevel", user.NowPassLevel, 1, UserData::highestPassLevel);
    Limit("MaxPassLevel", user.MaxPassLevel, 0, UserData::highestPassLevel);
    Limit("UnlockedWeaponLevel", user.UnlockedWeaponLevel, 0, LastIndexOf(Tables().SwordList));
    Limit("TeachTaskIndex", user.TeachTaskIndex, 0);
    Limit("BaseSwordSpeed", user.BaseSwordSpeed, 1);
    Limit("MoneyUpLevel", user.MoneyUpLevel, 0, UserData::maxBoostLevel);
    Limit("SpeedUpLevel", user.SpeedUpLevel, 0, UserData::maxBoostLevel);
    // After the last claim the counter stands past the calendar until the next day.
    Limit("SignInBonusCounter", user.TimeBonusData.SignInBonusCounter, 0, SaveTimeBonusData::signInDays);
}

}  // namespace ember
