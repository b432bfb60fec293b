#pragma once

#include <functional>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "platform/store/product.h"

namespace ember::sandbox {

/// The store's sheet, which asks whether to buy and says that no money is charged.
class SandboxStore : public Component {
public:
    Ref<Image> picture;
    Ref<Text> titleText, priceText;
    Ref<Button> buyBtn, cancelBtn;

    static void Open(const Product& product, const std::string& sprite, const std::function<void(bool buys)>& answer);

    FIELDS(Component, picture, titleText, priceText, buyBtn, cancelBtn)
};

}  // namespace ember::sandbox
