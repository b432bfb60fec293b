#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/presentation/ui.h"
#include "services_ads/ads/ad_types.h"

namespace ember {

/// The offer of a boost or a gift, usually for watching a video.
class GetAwardPanel : public UI {
public:
    /// As a new value, this says that the boost can grow no further.
    static constexpr std::string_view atMaximum = "已最大";

    Ref<Button> yesBtn, noBtn;
    OptionalRef<Button> closeBtn;
    /// A second yes button, for the free trial.
    OptionalRef<Button> canNull_VideoBtn;
    OptionalRef<Text> canNull_OldValueText, canNull_NewValueText;
    /// The heading over the new value, which has nothing to announce once the boost is at its maximum.
    OptionalRef<Node> nextCaption;
    Action clickCall;
    Action noCall;

    FIELDS(UI, yesBtn, noBtn, closeBtn, canNull_VideoBtn, canNull_OldValueText, canNull_NewValueText, nextCaption)

    using UI::ShowUI;
    void ShowUI() override;
    void ShowUI(Action YesCall, Action NoCall) override;
    void ShowUI(Action onYes, const std::string& oldText, const std::string& newText);
    void OnYesBtnClick();
    void OnNoBtnClick();

private:
    void OnCreate() override;
};

/// Offers a video in `panel`; `reward` runs once it has been watched.
void OfferVideo(UI& panel, VxRVPositionName position, Action reward);

}  // namespace ember
