#pragma once

#include <string>

#include "engine/graphics/text/text.h"

namespace ember {

/// A short message inside the scene that holds one.
class VxToast : public Component {
public:
    static constexpr float ToastDuration = 2;

    Ref<Text> toastText;

    static void ShowToast(const std::string& message);

    FIELDS(Component, toastText)

private:
    void OnCreate() override;
    void OnStart() override { SetActive(false); }
    Routine Show(std::string message);
};

}  // namespace ember
