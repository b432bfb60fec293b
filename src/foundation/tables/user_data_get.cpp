#include "foundation/tables/user_data_get.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/language/language.h"
#include "foundation/state/game_set.h"
#include "foundation/utilities/expand.h"
#include "foundation/utilities/qel_log.h"

namespace ember {
namespace {

constexpr std::array<Color, enumCount<AffixLevel>> gradeColors{{
    {0.26666668f, 0.6509804f, 0.28627452f},
    {0.16470589f, 0.54901963f, 0.7411765f},
    {0.58431375f, 0.34901962f, 0.6862745f},
    {0.7647059f, 0.34509805f, 0.06666667f},
    {0.827451f, 0.2901961f, 0.2627451f},
}};

/// By `AffixEnum`.
constexpr std::array affixTerms{"Attack", "CriticalHitOdds", "CriticalHitDamage", "Speed"};

struct GradeOdds {
    int fromWeaponLevel;
    GradeThresholds thresholds;
};

// Must stay in rising order of level, since GetRandAffix takes the last row that fits: a sword of
// level 12 gets the row that starts at 10.
constexpr GradeOdds swordGradeOdds[] = {
    {0, {50, 90, 100, 100}}, {5, {30, 70, 90, 100}}, {10, {0, 10, 50, 80}}, {20, {0, 10, 30, 60}}, {30, {2, 5, 20, 50}},
};

template <class Row, class Key>
const Row* FindRow(const std::vector<Row>& rows, Key Row::*field, Key key) {
    for (const Row& row : rows) {
        if (row.*field == key) return &row;
    }
    return nullptr;
}

template <class Row, class Key>
const Row* RequireRow(const std::vector<Row>& rows, Key Row::*field, Key key) {
    const Row* row = FindRow(rows, field, key);
    if (!row) _QelLog::Error(key, "");
    return row;
}

// Row is a parameter of its own because a pointer to an inherited member has the type of the base
// class, not of Record.
template <class Record, class Row, class Key>
Record* RequireRecord(const UserData::List<Record>& records, Key Row::*field, Key key) {
    for (const auto& record : records) {
        if (record.get()->*field == key) return record.get();
    }
    _QelLog::Error(key, "");
    return nullptr;
}

ExerciseData* Training(ExerciseEnum kind) {
    return RequireRecord(User().PlayerExerciseList, &ExerciseData::exerciseEnum, kind);
}

// A type without an entry counts as unlocked, after two log entries.
template <class Type>
bool IsLocked(const std::vector<LockEntry<Type>>& entries, Type type) {
    if (const auto* entry = FindRow(entries, &LockEntry<Type>::lockType, type)) return entry->isLock;
    _QelLog::Error(1, "未找到");
    _QelLog::Error(static_cast<int>(type), "未找到锁定数据");
    return false;
}

// Takes either kind of affix row, as both have the same five fields. -1 stands for a number
// outside the five grades.
int ValueOfGrade(const auto& row, AffixLevel grade) {
    switch (grade) {
        case AffixLevel::D: return row.Level_D_Value;
        case AffixLevel::C: return row.Level_C_Value;
        case AffixLevel::B: return row.Level_B_Value;
        case AffixLevel::A: return row.Level_A_Value;
        case AffixLevel::S: return row.Level_S_Value;
    }
    return -1;
}

const MatterSwordAffixValue* SwordAffixRow(AffixEnum kind) {
    return FindRow(Tables().SwordAffixList, &MatterSwordAffixValue::affixEnum, kind);
}

const MatterLMAffixData* ElementAffixRow(LMAffixEnum kind) {
    return FindRow(Tables().LMAffixList, &MatterLMAffixData::affixEnum, kind);
}

}  // namespace

const MatterExericeData* UserDataGet::GetMatter(ExerciseEnum kind) {
    return RequireRow(Tables().ExericeList, &MatterExericeData::exerciseEnum, kind);
}

const MatterSwordData* UserDataGet::GetMatter(const SwordData& sword) {
    return RequireRow(Tables().SwordList, &MatterSwordData::weaponLevel, sword.weaponLevel);
}

const MatterSkillOfPlayerData* UserDataGet::GetMatter(PlayerSkillEnum kind) {
    return RequireRow(Tables().SkillList, &MatterSkillOfPlayerData::skillEnum, kind);
}

const MatterAwardData* UserDataGet::GetMatter(MatterAwardData::RewardEnum kind) {
    return RequireRow(Tables().AwardList, &MatterAwardData::awardEnum, kind);
}

const MatterLMData* UserDataGet::GetMatter(LMEnum kind) {
    return RequireRow(Tables().LMList, &MatterLMData::lmEnum, kind);
}

const MatterOreData* UserDataGet::GetMatter(OreEnum kind) {
    return RequireRow(Tables().OreList, &MatterOreData::ore, kind);
}

const MatterData_Outfit* UserDataGet::GetMatter(OutfitType type) {
    return RequireRow(Tables().OutfitList, &MatterData_Outfit::type, type);
}

const MatterData_OutfitLevelData* UserDataGet::GetMatter(OutfitLevel level) {
    return RequireRow(Tables().OutfitLevelDataList, &MatterData_OutfitLevelData::outfitLevel, level);
}

LMData* UserDataGet::GetUserData(LMEnum kind) {
    return RequireRecord(User().PlayerLMList, &LMData::lmEnum, kind);
}

// 0 may be a real value or an entry that was not found; only the log tells them apart.
float UserDataGet::GetExerciseValue(ExerciseEnum kind) {
    const ExerciseData* entry = Training(kind);
    return entry ? entry->value : 0;
}

// Without an entry for the kind the value is dropped and the failure logged. No limit is applied
// to it here.
void UserDataGet::SetExerciseValue(ExerciseEnum kind, float value) {
    if (ExerciseData* entry = Training(kind)) entry->value = value;
}

void UserDataGet::AddExerciseValue(ExerciseEnum kind, float value) {
    if (ExerciseData* entry = Training(kind)) entry->value += value;
}

bool UserDataGet::GetIsLock(LockType type) {
    return IsLocked(User().LockData.lockDataList, type);
}

bool UserDataGet::GetIsLock(LockSkillType type) {
    return IsLocked(User().LockData.lockSkillList, type);
}

bool UserDataGet::GetIsLock(LockOreType type) {
    return IsLocked(User().LockData.lockOreList, type);
}

std::string UserDataGet::GetSwordAffixName(const AffixData& affix) {
    const MatterSwordAffixValue* row = SwordAffixRow(affix.affixEnum);
    return row ? row->name : "ERROR";
}

std::string UserDataGet::GetLMName(LMAffixEnum kind) {
    const MatterLMAffixData* row = ElementAffixRow(kind);
    return row ? row->name : "ERROR";
}

int UserDataGet::GetSwordAffixValue(const AffixData& affix) {
    const MatterSwordAffixValue* row = SwordAffixRow(affix.affixEnum);
    return row ? ValueOfGrade(*row, affix.affixLevel) : -1;
}

// -2 means that the kind has no row and -1 that the grade is unknown; GetSwordAffixValue gives -1
// for both.
int UserDataGet::GetLMValue(LMAffixEnum kind, AffixLevel grade) {
    const MatterLMAffixData* row = ElementAffixRow(kind);
    return row ? ValueOfGrade(*row, grade) : -2;
}

std::shared_ptr<AffixData> UserDataGet::GetRandAffix(const SwordData& sword) {
    // Starting from the first row gives a negative level those odds too.
    const GradeOdds* odds = swordGradeOdds;
    for (const GradeOdds& row : swordGradeOdds) {
        if (sword.weaponLevel >= row.fromWeaponLevel) odds = &row;
    }
    const AffixLevel grade = RollAffixLevel(odds->thresholds);
    // Only the kind is rolled into this row: its values are the defaults of the struct, not those
    // of the table. The row is a local, gone once the function returns.
    const MatterSwordAffixValue kind{.affixEnum = static_cast<AffixEnum>(RandomInt(0, enumCount<AffixEnum>))};
    return std::make_shared<AffixData>(grade, &kind);
}

std::string UserDataGet::AddColorOfLevel(std::string_view text, int grade) {
    if (grade < 0 || grade >= std::ssize(gradeColors)) return std::string(text);
    return _Expand::AddColor(text, gradeColors[grade]);
}

std::string UserDataGet::GetAffixString(const AffixData& affix) {
    const auto kind = static_cast<size_t>(affix.affixEnum);
    const std::string stat = kind < affixTerms.size() ? Translate(affixTerms[kind]) : "";
    return AddColorOfLevel(fmt::format("[{0}] {1}+{2}%", EnumName(affix.affixLevel), stat, affix.value),
                           static_cast<int>(affix.affixLevel));
}

// Uses the largest unit that the number fills, units being 10,000 apart, with one decimal below
// 100 units. 9999 stays as it is, 12,345 gives 1.2 and 1,234,567 gives 123, both with Units_Wan,
// and 100,000,000 gives 1.0 with Units_Yi. The decimal is cut, not rounded: 19,999 gives 1.9.
std::string UserDataGet::ConvertValueToString(uint64_t value) {
    constexpr uint64_t myriad = 10'000;
    constexpr std::array unitTerms{"Units_Wan", "Units_Yi", "Units_Zhao", "Units_Jing"};
    if (value < myriad) return ToText(value);

    size_t index = 0;
    uint64_t unit = myriad;
    for (; value / unit >= myriad; ++index) unit *= myriad;  // No 64-bit number outgrows the last unit.
    const uint64_t whole = value / unit;
    const std::string name = Translate(unitTerms[index]);
    // The last unit keeps its decimal even from 100 on; the highest 64-bit number gives 1844.6
    // there.
    if (whole >= 100 && index + 1 < unitTerms.size()) return ToText(whole) + name;
    return fmt::format("{}.{}{}", whole, value % unit / (unit / 10), name);
}

// Multiplies the base once per level by a factor that sinks from 2 at the first step, so growth
// slows down. A base of 100 gives 200 at level 1 and about 378 at level 2, where the factor is
// about 1.89. The value goes back to a whole number after each step, so a single product of the
// factors could give a different result.
uint64_t UserDataGet::GetValueOfValueCurve(uint64_t baseNeedsValue, int myLevel) {
    if (myLevel == 0) return baseNeedsValue;
    if (baseNeedsValue > highestCurveBase) _QelLog::Warning(baseNeedsValue, "成长数值存在溢出风险");
    if (myLevel > lastCurveLevel) {
        _QelLog::Error(myLevel, "错误的等级输入");
        return 1;
    }
    if (myLevel < 0) {
        _QelLog::Error(myLevel, "");
        return 0;
    }
    uint64_t value = baseNeedsValue;
    for (int step = 0; step < myLevel; ++step) {
        // step is at most lastCurveLevel - 1, so the root stays between 0 and 1 and the factor
        // ends at about 1.03, still above 1.
        const float factor = 2 - 0.97f * std::sqrt(static_cast<float>(step) / (lastCurveLevel - 1));
        value = _Expand::Times(value, factor);
    }
    return value;
}

}  // namespace ember
