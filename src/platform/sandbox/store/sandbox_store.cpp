/*
 * Fills the purchase sheet with a product's details and passes the player's choice on.
 */
#include "platform/sandbox/store/sandbox_store.h"

#include "platform/sandbox/screen.h"

namespace ember::sandbox {

void SandboxStore::Open(const Product& product, const std::string& sprite, const std::function<void(bool)>& answer) {
    auto& sheet = OpenScreen<SandboxStore>("sandbox-store");
    // Without a sprite, the template's own picture stays.
    if (!sprite.empty()) sheet.picture->sprite = Sprite::Find(sprite);
    sheet.titleText->SetText(product.title);
    sheet.priceText->SetText(product.localizedPriceString);
    const auto choose = [answer](bool buys) {
        // Closed before the answer runs, so a sheet opened by the answer stays up.
        CloseScreen<SandboxStore>();
        answer(buys);
    };
    sheet.buyBtn->onClick.Add(sheet, std::bind_front(choose, true));
    sheet.cancelBtn->onClick.Add(sheet, std::bind_front(choose, false));
}

}  // namespace ember::sandbox
