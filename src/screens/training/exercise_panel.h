/*
 * Declares the training list and its row: the row supplies the record, price and currency, while
 * the UpgradeRow and UpgradePanel bases run the purchase and the video offer.
 */
#pragma once

#include <memory>

#include "foundation/records/exercise_data.h"
#include "foundation/state/game_set.h"
#include "foundation/state/small_records.h"
#include "screens/training/upgrade_row.h"
#include "services_ads/ads/ad_types.h"

namespace ember {

// Row and panel take the same constant, so the count on show is the one a video lowers, and the
// training rows all draw on it together.
inline constexpr UpgradeVideos trainingVideos{VxRVPositionName::RV_AddBuff, &SaveVideoBonusData::ExerciseUpCount};

/// One kind of training.
class ExerciseUI : public UpgradeRow {
public:
    ExerciseUI() : UpgradeRow(trainingVideos) {}

    // Null until Init; the overrides below read it unchecked.
    std::shared_ptr<ExerciseData> exerciseData;
    Ref<Node> needsIcon_Money, needsIcon_Jade;

    FIELDS(UpgradeRow, needsIcon_Money, needsIcon_Jade)

    void Init(std::shared_ptr<ExerciseData> entry);
    void UpdateContent() override;

private:
    void OnCreate() override;
    // A stored level above the maximum also counts as reached.
    bool IsAtMaxLevel() override { return exerciseData->level >= exerciseData->maxLevel; }
    uint64_t Price() const override { return exerciseData->GetNeedsMoney(); }
    bool IsPaidInJade() const override;
    void RaiseLevel() override { User().AddExerciseLevel(exerciseData->exerciseEnum); }
};

/// The permanent upgrades.
class ExercisePanel : public UpgradePanel {
public:
    ExercisePanel() : UpgradePanel(trainingVideos, "Buff_Show") {}

    Ref<Node> exeriseParent;

    FIELDS(UpgradePanel, exeriseParent)

private:
    void OnCreate() override;
};

}  // namespace ember
