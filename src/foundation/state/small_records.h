#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/tables/record_fields.h"

namespace ember {

/// The player's settings.
struct SetData {
    bool music = true, sound = true, effect = true, damageText = true, shake = false;

    RECORD_FIELDS(music, sound, effect, damageText, shake)
};

/// The rewarded videos that are left today.
struct SaveVideoBonusData {
    int SwordUpCount = 5, SkillUpCount = 5, ExerciseUpCount = 5;
    int GetAOutfitCount = 1, Get_5_OutfitCount = 1;
    int OreChest_Level_1_Count = 1, OreChest_Level_2_Count = 1, OreChest_Level_3_Count = 1;
    int DoubleSignInBonusCount = 1;
    /// By element.
    std::array<int, 5> LMVentureList{1, 1, 1, 1, 1};

    RECORD_FIELDS(SwordUpCount, SkillUpCount, ExerciseUpCount, GetAOutfitCount, Get_5_OutfitCount,
                  OreChest_Level_1_Count, OreChest_Level_2_Count, OreChest_Level_3_Count, DoubleSignInBonusCount,
                  LMVentureList)

    void Reset() { *this = {}; }
};

/// The outfit draws that are left until a purple and a red one are certain.
struct SavaOutfitGetData {
    int ExcellentOutfitCounter = 10;
    int LegendaryOutFitCounter = 60;

    RECORD_FIELDS(ExcellentOutfitCounter, LegendaryOutFitCounter)
};

/// Counters behind analytics reports.
struct SaveSDKData {
    bool IsHasAddToTableBtnTip = true;
    bool IsHasShareBonus = true;
    int64_t GetOreCounter = 0;
    int64_t RegetLmAffixCounter_Ice = 0, RegetLmAffixCounter_Fire = 0, RegetLmAffixCounter_Soil = 0;
    int64_t RegetLmAffixCounter_Wind = 0, RegetLmAffixCounter_Mine = 0;

    RECORD_FIELDS(IsHasAddToTableBtnTip, IsHasShareBonus, GetOreCounter, RegetLmAffixCounter_Ice,
                  RegetLmAffixCounter_Fire, RegetLmAffixCounter_Soil, RegetLmAffixCounter_Wind,
                  RegetLmAffixCounter_Mine)
};

struct SaveDataTest_2;

/// A record that can nest without end. Every save holds an empty one.
struct SaveDataTest {
    std::vector<SaveDataTest_2> data2List;

    RECORD_FIELDS(data2List)
};

struct SaveDataTest_2 {
    SaveDataTest data_1;

    RECORD_FIELDS(data_1)
};

/// A skin that can be earned with videos. No state holds one.
struct UserSkinData {
    std::string ID;
    bool isHave = false;
    int adValue = 0;
};

}  // namespace ember
