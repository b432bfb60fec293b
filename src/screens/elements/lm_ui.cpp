/*
 * Fills the card of one element and keeps its lock cover current by reading isLock again at each
 * OnUpdateLM event.
 */
#include "screens/elements/lm_ui.h"

#include "foundation/foundation.h"
#include "ui/parts/looks.h"

namespace ember {

void LMUI::OnCreate() {
    Listen(EventCode::OnUpdateLM, &LMUI::OnUpdateLM);
    OnTapSilent(maskBtn, [this] { ShowUnlockTip(lmData->unLockLevel); });
}

void LMUI::Init(std::shared_ptr<LMData> element) {
    lmData = std::move(element);
    if (const MatterLMData* row = UserDataGet::GetMatter(lmData->lmEnum)) icon->sprite = row->icon;
    nameT->SetText(TermOf("Panel_LM_Name_", lmData->lmEnum));
    levelText->SetText("Lv." + ToText(lmData->level));
    SetChoose(toggle->IsOn());
    OnUpdateLM();
}

void LMUI::OnUpdateLM() {
    // Listening starts in OnCreate, so an event can come before Init has set the data.
    if (!lmData) return;
    SetMask(lmData->isLock);
    // A locked card loses its mark even if its toggle is on.
    if (lmData->isLock) SetChoose(false);
}

}  // namespace ember
