#include "services/debug/vx_debug_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/graphics/immediate/immediate_mode.h"
#include "engine/graphics/window/desktop.h"
#include "platform/ads/ad_mediation.h"
#include "services/config/config_keys.h"
#include "services/core/ascii.h"

namespace ember {
namespace {

std::string Masked(std::string_view secret) {
    constexpr size_t shown = 4;
    if (secret.empty()) return {};
    return "****" + std::string(secret.size() > shown ? secret.substr(secret.size() - shown) : "");
}

std::string Displayed(std::string_view key, const std::string& value) {
    if (EqualsIgnoringCase(key, ConfigKeys::KEY_VX_SDK_APPKEY) || EqualsIgnoringCase(key, ConfigKeys::KEY_ADJUST_ID))
        return Masked(value);
    const size_t at = value.find('@');
    if (!EqualsIgnoringCase(key, ConfigKeys::KEY_TopOn_AppId) || at == std::string::npos) return value;
    return value.substr(0, at + 1) + Masked(value.substr(at + 1));
}

std::string Heading(const std::string& name) {
    return "===== " + name + " =====";
}

float ColumnWidth(float panelWidth) {
    return (panelWidth - 60) / 2;
}

}  // namespace

void VxDebugView::Show(const Sections& sections) {
    data.clear();
    for (const auto& [name, entries] : sections) {
        EventParams& shown = data.emplace_back(name, EventParams()).second;
        for (const auto& [key, value] : entries) shown.Set(key, Displayed(key, value.Text()));
    }
    ShowDataInfo();
}

void VxDebugView::ShowDataInfo() {
    bottomButtonDict = {{"Close", [this] { HideView(); }},
                        {"MaxDebugView", [] { App<platform::AdMediation>().ShowMediationDebugger(); }},
                        {"Copy", [this] { Copy(); }}};
    _title = "Game Information";
    _pageIndex = PAGE_DATA;
    IsShowData = true;
}

void VxDebugView::HideView() {
    IsShowData = false;
    Destroy();
}

void VxDebugView::OnStart() {
    App<ImmediateMode>().Add(*this, [this](Gui& gui) {
        if (IsShowData) Draw(gui);
    });
}

void VxDebugView::Draw(Gui& gui) {
    const Vec2 screen = gui.ScreenSize();
    const GuiRect panel{screen.x * 0.1f, screen.y * 0.1f, screen.x * 0.8f, screen.y * 0.8f};
    gui.Box(panel, MakeTex(2, 2, Color::Black(0.5f)).color);
    gui.Label({panel.x, panel.y, panel.width, lineHeight}, _title,
              {.fontSize = fontSize + 10, .centered = true, .bold = true});

    const GuiRect frame{panel.x, panel.y + lineHeight, panel.width, panel.height - 2 * lineHeight};
    if (_pageIndex == PAGE_DATA) {
        gui.ScrollView(frame, _pageDataScrollPosition, {panel.width - 20, _pageDataFixY},
                       [&] { DrawData(gui, panel.width); });
    } else {
        gui.ScrollView(frame, _pageDebugScrollPosition, {panel.width - 20, lineHeight}, [] {});
    }
    DrawButtons(gui, panel);
}

void VxDebugView::DrawData(Gui& gui, float panelWidth) {
    const GuiStyle style{.fontSize = fontSize};
    const float column = ColumnWidth(panelWidth);
    _pageDataFixY = lineHeight;
    for (const auto& [name, entries] : data) {
        gui.Label({30, _pageDataFixY - lineHeight, panelWidth - 60, lineHeight}, Heading(name), style);
        for (const auto& [key, value] : entries) {
            const float height = RowHeight(value.Text(), panelWidth);
            gui.Label({30, _pageDataFixY, column, height}, key + " : ", style);
            gui.Label({(panelWidth - 10) / 2, _pageDataFixY, column, height}, value.Text(), style);
            _pageDataFixY += height;
        }
        _pageDataFixY += lineHeight;
    }
}

float VxDebugView::RowHeight(std::string_view value, float panelWidth) const {
    const auto length = static_cast<float>(std::ranges::count_if(value, std::not_fn(IsContinuationByte)));
    return lineHeight * (1 + std::trunc(length * fontSize / ColumnWidth(panelWidth) / 3));
}

void VxDebugView::DrawButtons(Gui& gui, const GuiRect& panel) {
    const GuiStyle style{.fontSize = fontSize,
                         .color = Color::Black(),
                         .centered = true,
                         .background = MakeTex(2, 2, Color::White()).color};
    GuiRect place{panel.x, panel.y + panel.height - lineHeight,
                  panel.width / static_cast<float>(bottomButtonDict.size()), lineHeight};
    for (const auto& [label, action] : bottomButtonDict) {
        if (gui.Button(place, label, style)) action();
        place.x += place.width;
    }
}

void VxDebugView::Copy() const {
    std::string text;
    for (const auto& [name, entries] : data) {
        text += Heading(name) + "\n";
        for (const auto& [key, value] : entries) text += fmt::format("{0} : {1}\n", key, value.Text());
    }
    App<Desktop>().SetClipboard(std::move(text));
}

}  // namespace ember
