#include "ui/hud/save_mark.h"

#include "engine/language/language.h"
#include "foundation/foundation.h"

namespace ember {

void SaveMark::OnCreate() {
    markBtn->SetActive(false);
    OnTap(markBtn, [] { Presentation::Show(PanelKind::Message, Translate("Save_WriteFailed")); });
}

/// The save runs each second, and may fail or succeed again at any of them.
void SaveMark::OnFrame() {
    markBtn->SetActive(GameSet::instance().IsSaveFailing());
}

}  // namespace ember
