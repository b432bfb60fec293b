/*
 * Drives the card of one sword. SetSwordUIData binds a record and redraws the card, while money
 * and ore events redraw just the forge button. Its place offers an evolution for ore, a forge for
 * money, a video when money is short, or nothing at the maximum. A tap goes through TryForge to
 * TryEvolve or TryHammer, which pay first and then change the record. Evolving leaves the full
 * redraw to the evolve panel's reveal, and video and affix results come through callbacks, by
 * which time the card may have been replaced.
 */
#include "screens/weapon/sword_ui.h"

#include <fmt/core.h>

#include <array>
#include <string_view>

#include "battle/game_manager.h"
#include "battle/swords/scabbard.h"
#include "battle/swords/sword.h"
#include "engine/language/language.h"
#include "foundation/foundation.h"
#include "screens/elements/get_sword_affix_panel.h"
#include "screens/weapon/evolve_complete_panel.h"
#include "screens/weapon/sword_reports.h"
#include "screens/weapon/weapon_panel.h"
#include "services_ads/ads/ad_types.h"
#include "ui/parts/looks.h"

namespace ember {
namespace {

constexpr Color nextValueColor = Color::FromBytes(105, 169, 135);

// Names one value of a sword through member pointers, so that ShowStat serves attack and
// durability with the same code.
struct Stat {
    std::string_view term;
    uint64_t MatterSwordData::*base;
    uint64_t (SwordData::*bonusAt)(int) const;

    uint64_t At(const SwordData& sword, int forgeLevel) const {
        return SaturatingAdd(sword.*base, (sword.*bonusAt)(forgeLevel));
    }
    uint64_t Next(const SwordData& sword) const {
        // A sword that can evolve is compared with the bare base of the next weapon level, any
        // other with one forge level more. A missing row gives 0, which can never exceed the
        // present value and so hides the arrow.
        if (!sword.CanEvolve()) return At(sword, sword.forgeLevel + 1);
        const MatterSwordData* row = MatterSwordData::TryGetMatterSword(sword.weaponLevel + 1);
        return row ? row->*base : 0;
    }
};

constexpr Stat attack{"Attack", &MatterSwordData::baseAttack, &SwordData::GetAttackUpValueOfLevel};
constexpr Stat durability{"Durability", &MatterSwordData::baseDurability, &SwordData::GetDurabilityUpValueOfLevel};

void ShowStat(Text& line, Node& upIcon, const Stat& stat, const SwordData& sword) {
    const uint64_t now = stat.At(sword, sword.forgeLevel);
    const std::string current = UserDataGet::ConvertValueToString(now);
    // Must come before Next, as a sword at its maximum has no later value to show.
    if (sword.IsAtMaximum()) {
        upIcon.SetActive(false);
        return line.SetText(Translate(stat.term) + "  " + current);
    }
    // Evolving starts the forge bonus again, so the next weapon level can hold less than a well-forged sword: no
    // rising arrow over a value that falls.
    const uint64_t later = stat.Next(sword);
    upIcon.SetActive(later > now);
    const std::string next = _Expand::AddColor(UserDataGet::ConvertValueToString(later), nextValueColor);
    line.SetText(Translate(stat.term) + " " + current + " -> " + next);
}

void ShowAffix(Text& line, const AffixData* affix) {
    line.SetActive(affix != nullptr);
    if (affix) line.SetText(UserDataGet::GetAffixString(*affix));
}

/// Gives the term that tells the outcome.
std::string_view RollForge(SwordData& sword) {
    // The double roll comes first and settles the matter when it hits: the success rate is not
    // rolled, and AddLevel gets 2. Otherwise the sword's own rate decides between one level and
    // none.
    const bool isDouble = _Expand::RA(UserDataGet::GetExerciseValue(ExerciseEnum::SwordDoubleForgeOddsUp));
    if (!isDouble && !_Expand::RA(sword.GetForgeSuccessRate())) {
        PlaySound(Tables().UpWeaponLevelAudio_No);
        return "TipMess_Forge_Lose";
    }
    PlaySound(Tables().UpWeaponLevelAudio_Yes);
    sword.AddLevel(isDouble ? 2 : 1);
    return isDouble ? "TipMess_Forge_SuperSucceed" : "TipMess_Forge_Succeed";
}

}  // namespace

void SwordUI::OnCreate() {
    // Money and ore change only what the player can pay, so the rest of the card is left alone.
    Listen(EventCode::OnUpdateMoney, &SwordUI::SetForgeBtn);
    Listen(EventCode::OnUpdateOre, &SwordUI::SetForgeBtn);
    OnTap(forgeBtn, [this] { OnforgeBtnClick(); });
    OnTap(videoBtn, [this] { OnVideoBtnClick(); });
    OnTap(addAffixBtn, [this] { OnAddAffixBtnClick(); });
}

void SwordUI::SetSwordUIData(std::shared_ptr<SwordData> swordData) {
    // Bound before the setters run, because SetIcon, SetName and SetForgeBtn read the record from
    // here and not from their arguments.
    swordDataOfUser = std::move(swordData);
    const SwordData& sword = *swordDataOfUser;
    SetIndex(sword.swordIndex);
    SetIcon(sword.sprite);
    SetName(sword.name);
    SetLevel(sword.weaponLevel, sword.forgeLevel);
    SetAttack(sword);
    SetDurability(sword);
    // Both slots of affixList must exist; an empty one gives null, which hides its line.
    SetAffix_1(sword.affixList[0].get());
    SetAffix_2(sword.affixList[1].get());
    SetAddAffixBtn(sword);
    SetForgeBtn();
}

void SwordUI::SetIndex(int index) {
    indexText->SetText(ToText(index));
}

void SwordUI::SetIcon(Sprite icon) {
    iconImage->sprite = icon;
    iconImage->color = IconTint(swordDataOfUser->weaponLevel != 0);
}

void SwordUI::SetName(const std::string& /*name*/) {
    nameText->SetText(SwordName(swordDataOfUser->weaponLevel));
}

void SwordUI::SetLevel(int weaponLevel, int forgeLevel) {
    weaponLevelText->SetActive(weaponLevel > 0);
    forgeLevelText->SetActive(weaponLevel > 0);
    weaponLevelText->SetText("Lv." + ToText(weaponLevel));
    forgeLevelText->SetText("+" + ToText(forgeLevel));
}

void SwordUI::SetAttack(const SwordData& sword) {
    ShowStat(*attackText, *attackUpIcon, attack, sword);
}

void SwordUI::SetDurability(const SwordData& sword) {
    ShowStat(*durabilityText, *durabilityUpIcon, durability, sword);
}

void SwordUI::SetAffix_1(const AffixData* affix) {
    ShowAffix(*affix_1_Text, affix);
}

void SwordUI::SetAffix_2(const AffixData* affix) {
    ShowAffix(*affix_2_Text, affix);
}

void SwordUI::SetAddAffixBtn(const SwordData& sword) {
    addAffixBtn->SetInteractable(sword.weaponLevel > 0);
}

void SwordUI::SetForgeBtn() {
    // OnCreate already listens for money and ore, so an event can come before the card has a
    // record.
    if (!swordDataOfUser) return;
    const SwordData& sword = *swordDataOfUser;
    const bool isAtMaximum = sword.IsAtMaximum();
    const bool evolves = !isAtMaximum && sword.CanEvolve();
    forgeBtn->GetNode().Get<Image>()->sprite = evolves ? evolveSprite : forgeSprite;
    maxLevelTip->SetActive(isAtMaximum);
    moneyNode->SetActive(!isAtMaximum && !evolves);
    // An empty list hides the ore cells, which is what forging and the maximum need.
    ShowOreCosts(evolves ? sword.GetForgeNeedsOre().value_or(std::vector<OreData>{}) : std::vector<OreData>{});
    // From here on only evolving and the maximum are left, and neither offers a video.
    if (!isAtMaximum && !evolves) return ShowForgeOffer();
    forgeBtn->SetActive(evolves);
    videoBtn->SetActive(false);
    forgeText->SetText(Translate("Panel_Weapon_Export"));
    forgePlace.Show(evolves ? Offer::Evolve : Offer::Nothing, forgeBtn.Get());
}

void SwordUI::ShowOreCosts(const std::vector<OreData>& needs) {
    const std::array images{oreImage_0, oreImage_1, oreImage_2};
    const std::array texts{oreImage_0_Text, oreImage_1_Text, oreImage_2_Text};
    for (size_t i = 0; i < images.size(); ++i) {
        // The parent is switched, so picture and number go together: two needs fill cells 0 and 1
        // and hide cell 2.
        images[i]->GetNode().Parent()->SetActive(i < needs.size());
        if (i >= needs.size()) continue;
        images[i]->sprite = needs[i].GetSprite();
        texts[i]->SetText(CostText(ToText(needs[i].count), needs[i].GetHasNumber() >= needs[i].count));
    }
}

void SwordUI::ShowForgeOffer() {
    const SwordData& sword = *swordDataOfUser;
    forgeText->SetText(Translate("Forge") + _Expand::AddSize(fmt::format("({}%)", sword.GetForgeSuccessRate()), 25));
    const uint64_t cost = sword.GetForgeNeedsMoney();
    const bool canPay = User().Money >= cost;
    // With a cost of 500 and 400 owned, one video upgrade left puts videoBtn in place of forgeBtn.
    // With none left forgeBtn stays, and its price is drawn as one that cannot be paid.
    const bool offersVideo = !canPay && User().VideoBonusData.SwordUpCount > 0;
    ShowVideoButton(*videoBtn, offersVideo, VxRVPositionName::RV_SwordUpgrade);
    forgeBtn->SetActive(!offersVideo);
    moneyText->SetText(CostText(UserDataGet::ConvertValueToString(cost), canPay));
    forgePlace.Show(offersVideo ? Offer::Video : Offer::Forge, offersVideo ? videoBtn.Get() : forgeBtn.Get());
}

void SwordUI::ShowInPlaceOf(Offer before) {
    // This card never showed the offer that the player tapped on the old one, so its place is told
    // of it before SetForgeBtn shows the present offer.
    forgePlace.Show(before, nullptr);
    SetForgeBtn();
}

void SwordUI::OnforgeBtnClick() {
    SwordData& sword = *swordDataOfUser;
    // An unpaid try ends here. A paid blow that failed goes on, and is reported at its unchanged
    // level.
    if (!TryForge(sword)) return;
    ReportSwordLevel(sword);
    ReportIfBestSword(sword);
    // A record without a sword object has no scabbard to reload, and the totals were already
    // updated in the hammer or evolve step.
    if (!sword.sword) return;
    sword.sword->scabbard->TryReloadSword(swordDataOfUser);
    weaponPanel->UpdateSwordTotalValueAndText();
}

bool SwordUI::TryForge(SwordData& swordData) {
    return swordData.CanEvolve() ? TryEvolve(swordData) : TryHammer(swordData);
}

bool SwordUI::TryEvolve(SwordData& sword) {
    const auto needs = sword.GetForgeNeedsOre();
    // A missing ore list counts as a refusal, and TryUseOre is then not called.
    if (!needs || !User().TryUseOre(*needs)) {
        _QelLog::PrintRed(sword.swordIndex, "矿石不足以升级");
        return false;
    }
    _EventCenter::Broadcast(EventCode::OnUpdateOre);
    sword.Evolve();
    // Held back until the evolve panel reveals the sword. The card may be gone by then, so its Ref
    // is tested first; the hub's totals are updated either way.
    const auto refresh = [card = Ref(this), hub = weaponPanel] {
        if (card) card->SetSwordUIData(card->swordDataOfUser);
        hub->UpdateSwordTotalValueAndText();
    };
    Manager().evolveCompletePanel.As<EvolveCompletePanel>()->ShowUI(sword.weaponLevel, refresh);
    TriggerTask(TaskEnum::HasSword, User().PlayerSwordList.size());
    return true;
}

bool SwordUI::TryHammer(SwordData& sword) {
    if (!User().TryUseMoney(sword.GetForgeNeedsMoney())) {
        _QelLog::PrintRed(sword.swordIndex, "钱币不足以升级");
        return false;
    }
    _EventCenter::Broadcast(EventCode::OnUpdateMoney);
    // The roll happens inside this argument, so the level is settled before the card is redrawn.
    ShowTip(RollForge(sword));
    SetSwordUIData(swordDataOfUser);
    weaponPanel->UpdateSwordTotalValueAndText();
    // These count paid blows, not successes: a lost roll triggers them as well.
    for (const TaskEnum task : {TaskEnum::ForgeSword, TaskEnum::ForgeSwordTo, TaskEnum::ForgeSwordTo_2}) {
        TriggerTask(task, 1);
    }
    return true;
}

void SwordUI::OnVideoBtnClick() {
    // The reward holds the sword and the hub itself, since this card may be rebuilt before it comes.
    SDKManager::PlayVideo(VxRVPositionName::RV_SwordUpgrade, [sword = swordDataOfUser, hub = weaponPanel] {
        // Counted down when the reward comes, not at the tap.
        --User().VideoBonusData.SwordUpCount;
        // No odds are rolled here: the video gives one level outright.
        sword->AddLevel(1);
        ShowTip("TipMess_Forge_Video");
        // Replaces the cards, so the one for this sword has to be looked up afterwards by its
        // record.
        hub->UpdatePanel_1();
        // The rebuilt card lies where the video button was, and may now evolve the sword there.
        if (SwordUI* card = hub->CardOf(*sword)) card->ShowInPlaceOf(Offer::Video);
        TriggerTask(TaskEnum::ForgeSword, 1);
    });
}

void SwordUI::OnAddAffixBtnClick() {
    Manager().getSwordAffixPanel.As<GetSwordAffixPanel>()->ShowUI(swordDataOfUser, [card = Ref(this)] {
        if (card) card->SetSwordUIData(card->swordDataOfUser);
    });
}

}  // namespace ember
