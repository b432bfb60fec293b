/*
 * Fills the designer tables from one XML tree and hands out sword rows by level. Matter::Read
 * looks up a section for the sounds, the templates, the icons and each list that VisitRecord
 * names, then passes the elements through an AttributeReader, which ties attribute names to
 * fields. An unknown template name does not stop the reading and only leaves its field empty.
 * UpdateSwordValue stands apart from loading and overwrites the computed columns in memory.
 */
#include "foundation/tables/matter.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/xml_checks.h"
#include "foundation/state/game_set.h"
#include "foundation/utilities/expand.h"
#include "foundation/utilities/qel_log.h"

namespace ember {

/// "CopperOre:2".
static bool ParseField(std::string_view text, OreData& need) {
    // Exactly two parts are wanted, so "CopperOre:2:3" is refused. After a refusal need may
    // already hold the new ore, because the parts are written in turn.
    const std::vector<std::string_view> parts = Split(text, ':');
    return parts.size() == 2 && ParseField(parts[0], need.enum_) && ParseField(parts[1], need.count);
}

namespace {

/// Reads the attributes of one element, all of which must be there, and refuses any that is left over.
class AttributeReader {
public:
    explicit AttributeReader(const XmlElement& element) : element(element) {}

    void operator()(std::string_view name, auto& value) {
        Take(name);
        element.Read(name, value);
    }
    void operator()(std::string_view name, Template& value) { value = Template::Find(Take(name)); }
    void operator()(std::string_view name, auto& asset, std::string& url) {
        (*this)(name, asset);
        // Asks the element directly and not through Take, so that the name is noted only once.
        url = element.Require(name);
    }

    void RefuseOthers() const { RefuseOtherAttributes(element, taken); }

private:
    const std::string& Take(std::string_view name) { return element.Require(taken.emplace_back(name)); }

    const XmlElement& element;
    // Views, not copies, so the names must outlive the reader. Those passed here are string
    // literals or pieces of the literal that RECORD_FIELDS makes.
    std::vector<std::string_view> taken;
};

// Given an empty list, row i comes from child i of the table; the checker uses that to find the
// line of a row.
template <class Row>
void ReadTable(const XmlElement& table, std::vector<Row>& rows) {
    for (const XmlElement& element : table.children) {
        AttributeReader read(element);
        if constexpr (std::is_same_v<Row, Template>) {
            read("template", rows.emplace_back());
        } else {
            rows.emplace_back().VisitRecord(read);
        }
        read.RefuseOthers();
    }
}

// Expects locals called read and matter. NAMED(BtnAudio) reads the attribute BtnAudio into
// matter.BtnAudio and its text into matter.Url_BtnAudio.
#define NAMED(field) read(#field, matter.field, matter.Url_##field)

void ReadSounds(Matter& matter, const XmlElement& element) {
    AttributeReader read(element);
    NAMED(BtnAudio), NAMED(AddMoneyAudio), NAMED(AddOreAudio), NAMED(ExportAudio);
    NAMED(UpWeaponLevelAudio), NAMED(UpWeaponLevelAudio_Yes), NAMED(UpWeaponLevelAudio_No);
    NAMED(SkillAudio_Bing), NAMED(SkillAudio_Huo), NAMED(SkillAudio_Tu), NAMED(SkillAudio_Lei), NAMED(SkillAudio_Feng);
    NAMED(ReceiveDamageAudio), NAMED(UseSkillAudio), NAMED(PassWinAudio), NAMED(PassLoseAudio);
    // Must come last, since a name that has not been read yet counts as left over.
    read.RefuseOthers();
}

void ReadTemplates(Matter& matter, const XmlElement& element) {
    AttributeReader read(element);
    NAMED(SwordPrefab), NAMED(AttackPrefab), NAMED(ClickPrefab), NAMED(CompletePrefab), NAMED(SmokePrefab);
    NAMED(DamageTextPrefab), NAMED(EnemyHealthBarPrefab), NAMED(tipsUIPrefab), NAMED(rewardObjPrefab);
    NAMED(Huo_EffPrefab), NAMED(Bing_SkillPrefab), NAMED(Huo_BodyPrefab), NAMED(Huo_SkillPrefab);
    NAMED(DaYunShi_SkillPrefab), NAMED(YunShi_SkillPrefab), NAMED(Lei_SkillPrefab), NAMED(LeiBao_SkillPrefab);
    NAMED(FengRen_SkillPrefab);
    NAMED(SwordUIPrefab), NAMED(OreOfMapUIPrefab), NAMED(ExerciseUIPrefab), NAMED(SkillUIPrefab), NAMED(LMUIPrefab);
    NAMED(SwordAddUIPrefab), NAMED(OnlineTimeBonusPrefab), NAMED(ventureUIPrefab_1), NAMED(ventureUIPrefab_2);
    NAMED(outfitUIPrefab);
    read.RefuseOthers();
}

#undef NAMED

void ReadIcons(Matter& matter, const XmlElement& element) {
    AttributeReader read(element);
    read("MoneyIcon", matter.MoneyIcon);
    read("JadeIcon", matter.JadeIcon);
    read("SoulsIcon", matter.SoulsIcon);
    read("RaffleTicketIcon", matter.RaffleTicketIcon);
    read("IAP_AD", matter.IAP_AD);
    read("IAP_AD_No", matter.IAP_AD_No);
    read.RefuseOthers();
}

}  // namespace

// The result refers into root, which must outlive it. A tag that occurs twice is refused just like
// one that is absent.
const XmlElement& Matter::Section(const XmlElement& root, std::string_view tag) {
    if (std::ranges::count(root.children, tag, &XmlElement::tag) != 1)
        root.Fail(fmt::format("there must be one <{}>", tag));
    return *std::ranges::find(root.children, tag, &XmlElement::tag);
}

void Matter::Read(const XmlElement& root) {
    root.Read("isDebug", isDebug);
    ReadSounds(*this, Section(root, "Sounds"));
    ReadTemplates(*this, Section(root, "Templates"));
    ReadIcons(*this, Section(root, "Icons"));
    VisitRecord([&](std::string_view name, auto& rows) { ReadTable(Section(root, name), rows); });
}

void Matter::UpdateSwordValue() {
    for (int i = 0; i < std::ssize(SwordList); ++i) {
        MatterSwordData& row = SwordList[i];
        row.weaponLevel = i;
        if (i <= 1) {
            row.baseAttack = i == 0 ? 0 : 20;
            row.baseDurability = i == 0 ? 0 : 100;
            continue;
        }
        const float slowing = static_cast<float>(i - 1) / 40;
        _QelLog::PrintCyan(slowing, "");
        row.baseAttack = _Expand::Times(SwordList[i - 1].baseAttack, 2.7f - slowing);
        row.baseDurability = _Expand::Times(SwordList[i - 1].baseDurability, i == 2 ? 2.4f : 1.4f);
    }
    for (int i = 0; i < std::ssize(ForgeNeedsOreList); ++i) ForgeNeedsOreList[i].level = i;
}

// Takes the level as an index, which fits only while weaponLevel counts the rows from 0, as
// CheckSwords demands.
const MatterSwordData* MatterSwordData::TryGetMatterSword(int weaponLevel) {
    const std::vector<MatterSwordData>& rows = Tables().SwordList;
    if (weaponLevel >= 0 && weaponLevel < std::ssize(rows)) return &rows[weaponLevel];
    _QelLog::Warning(weaponLevel, "Matter剑内容不足");
    return nullptr;
}

}  // namespace ember
