#pragma once

#include <deque>
#include <string>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/presentation/ui.h"

namespace ember {

/// A message that stays until the player has read it and said OK. One that comes while another is on show waits
/// behind it; the same message twice is shown once.
class MessagePanel : public UI {
public:
    Ref<Text> messText;
    Ref<Button> okBtn;

    FIELDS(UI, messText, okBtn)

    using UI::ShowUI;
    void ShowUI(const std::string& msg) override;

private:
    void OnCreate() override;
    void OnOk();

    std::deque<std::string> waiting;
};

}  // namespace ember
