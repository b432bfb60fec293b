#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/audio/clip.h"
#include "engine/scene/template.h"
#include "foundation/tables/rows.h"

namespace ember {

/// Every designer value of the game, from content/data/Matter.xml. Game code reaches it as `Tables()`.
class Matter : public DataAsset {
public:
    /// Opens the debug console at the start.
    bool isDebug = false;

    Clip BtnAudio, AddMoneyAudio, AddOreAudio, UpWeaponLevelAudio, UpWeaponLevelAudio_Yes, UpWeaponLevelAudio_No;
    Clip ExportAudio, SkillAudio_Bing, SkillAudio_Huo, SkillAudio_Tu, SkillAudio_Lei, SkillAudio_Feng;
    Clip ReceiveDamageAudio, UseSkillAudio, PassWinAudio, PassLoseAudio;

    Template SwordPrefab, AttackPrefab, ClickPrefab, CompletePrefab, SmokePrefab, DamageTextPrefab;
    Template EnemyHealthBarPrefab, Huo_EffPrefab, Bing_SkillPrefab, Huo_BodyPrefab, Huo_SkillPrefab;
    Template DaYunShi_SkillPrefab, YunShi_SkillPrefab, Lei_SkillPrefab, LeiBao_SkillPrefab, FengRen_SkillPrefab;
    Template SwordUIPrefab, OreOfMapUIPrefab, ExerciseUIPrefab, SkillUIPrefab, LMUIPrefab, SwordAddUIPrefab;
    Template OnlineTimeBonusPrefab, ventureUIPrefab_1, ventureUIPrefab_2, outfitUIPrefab, tipsUIPrefab, rewardObjPrefab;

    // The names that the file gives those clips and templates.
    std::string Url_BtnAudio, Url_AddMoneyAudio, Url_AddOreAudio, Url_UpWeaponLevelAudio, Url_UpWeaponLevelAudio_Yes,
        Url_UpWeaponLevelAudio_No, Url_ExportAudio, Url_SkillAudio_Bing, Url_SkillAudio_Huo, Url_SkillAudio_Tu,
        Url_SkillAudio_Lei, Url_SkillAudio_Feng, Url_ReceiveDamageAudio, Url_UseSkillAudio, Url_PassWinAudio,
        Url_PassLoseAudio;
    std::string Url_SwordPrefab, Url_AttackPrefab, Url_ClickPrefab, Url_CompletePrefab, Url_SmokePrefab,
        Url_DamageTextPrefab, Url_EnemyHealthBarPrefab, Url_Huo_EffPrefab, Url_Bing_SkillPrefab, Url_Huo_BodyPrefab,
        Url_Huo_SkillPrefab, Url_DaYunShi_SkillPrefab, Url_YunShi_SkillPrefab, Url_Lei_SkillPrefab,
        Url_LeiBao_SkillPrefab, Url_FengRen_SkillPrefab, Url_SwordUIPrefab, Url_OreOfMapUIPrefab, Url_ExerciseUIPrefab,
        Url_SkillUIPrefab, Url_LMUIPrefab, Url_SwordAddUIPrefab, Url_OnlineTimeBonusPrefab, Url_ventureUIPrefab_1,
        Url_ventureUIPrefab_2, Url_outfitUIPrefab, Url_tipsUIPrefab, Url_rewardObjPrefab;

    Sprite MoneyIcon, JadeIcon, SoulsIcon, RaffleTicketIcon;
    /// The badge of a video button, and its look while the player holds ad-skip tickets.
    Sprite IAP_AD, IAP_AD_No;

    std::vector<Template> EnemyList, BossList;
    std::vector<MatterSwordData> SwordList;
    std::vector<MatterSwordAffixValue> SwordAffixList;
    std::vector<MatterLMAffixData> LMAffixList;
    std::vector<MatterLMData> LMList;
    std::vector<MatterOreData> OreList;
    std::vector<MatterSkillOfPlayerData> SkillList;
    std::vector<MatterExericeData> ExericeList;
    std::vector<MatterForgeNeedsOreData> ForgeNeedsOreList;
    std::vector<MatterOnlineTimeBonus> OnlineTimeBonusList;
    std::vector<MatterAwardData> AwardList;
    std::vector<MatterData_Outfit> OutfitList;
    std::vector<MatterData_OutfitLevelData> OutfitLevelDataList;
    std::vector<MatterTeachTaskData> TeachTaskList;
    std::vector<MatterTestData> TestDataList;

    RECORD_FIELDS(EnemyList, BossList, SwordList, SwordAffixList, LMAffixList, LMList, OreList, SkillList, ExericeList,
                  ForgeNeedsOreList, OnlineTimeBonusList, AwardList, OutfitList, OutfitLevelDataList, TeachTaskList,
                  TestDataList)

    /// The one child of the file's root with this tag.
    static const XmlElement& Section(const XmlElement& root, std::string_view tag);
    /// A template that does not exist is left empty; `CheckMatterTemplates` reports it.
    void Read(const XmlElement& root) override;
    /// For designers: numbers the sword and forge rows, and works out the swords' attack and durability.
    void UpdateSwordValue();
};

}  // namespace ember
