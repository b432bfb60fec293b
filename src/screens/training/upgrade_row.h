#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/text/text.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/presentation/game_component.h"
#include "foundation/presentation/ui.h"
#include "foundation/state/game_set.h"
#include "foundation/state/small_records.h"
#include "foundation/utilities/qel_log.h"
#include "services_ads/ads/ad_types.h"

namespace ember {

/// The daily videos that stand in for the price of a level.
struct UpgradeVideos {
    VxRVPositionName position;
    int SaveVideoBonusData::*allowance;

    int& Left() const { return User().VideoBonusData.*allowance; }
};

/// A row that buys the next level of something: for its price, or for a video while the player is short.
class UpgradeRow : public GameComponent {
public:
    Ref<Image> iconImage;
    Ref<Text> nameText, levelText, contentText, needsText;
    Ref<Button> moneyButton, videoButton;
    Ref<Node> canNotNode, needsItemNode, maxLevelNode;
    Color redColor{0.7647059f, 0.21960784f, 0.08627451f, 1};

    FIELDS(GameComponent, iconImage, nameText, levelText, contentText, needsText, moneyButton, videoButton, canNotNode,
           needsItemNode, maxLevelNode, redColor)

    virtual void UpdateContent() = 0;
    void UpdateNeedsMoney();

protected:
    explicit UpgradeRow(UpgradeVideos videos) : videos(videos) {}

    void OnCreate() override;
    virtual bool IsAtMaxLevel() = 0;
    virtual uint64_t Price() const = 0;
    virtual bool IsPaidInJade() const { return false; }
    virtual void RaiseLevel() = 0;

private:
    friend class UpgradePanel;
    /// What the place of `moneyButton` offers.
    enum class Offer { Nothing, Buy, Video, Spent };

    bool CanPay() const { return (IsPaidInJade() ? User().Jade : User().Money) >= Price(); }
    void Buy();
    void RaiseForVideo();

    UpgradeVideos videos;
    ButtonPlace buyPlace;
};

/// A list of such rows under the count of today's videos.
class UpgradePanel : public UI {
public:
    Ref<Button> closeBtn;
    Ref<Text> messText;

    FIELDS(UI, closeBtn, messText)

    using UI::ShowUI;
    void ShowUI() override;
    void UpdateContent() override;

protected:
    UpgradePanel(UpgradeVideos videos, std::string_view showEvent) : videos(videos), showEvent(showEvent) {}

    template <class Row, class List>
    void AddRows(const Template& prefab, Node& parent, const List& entries) {
        for (const auto& entry : entries) {
            const Ref<Row> row = prefab.Instantiate<Row>(parent);
            if (!_QelLog::IsNotNull(row)) continue;
            row->Init(entry);
            rows.emplace_back(row);
        }
    }

private:
    UpgradeVideos videos;
    std::string_view showEvent;
    std::vector<Ref<UpgradeRow>> rows;
};

}  // namespace ember
