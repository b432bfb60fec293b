#pragma once

#include "services/demo/vx_login_demo_view.h"

namespace ember {

/// The demo scene's stand-in for a game: it starts the package and opens the sign-in screen.
class LoginDemo : public Component {
public:
    Ref<VxLoginDemoView> view;
    Ref<Button> withLoginScreenBtn, withoutLoginScreenBtn;

    FIELDS(Component, view, withLoginScreenBtn, withoutLoginScreenBtn)

private:
    void OnStart() override;
};

}  // namespace ember
