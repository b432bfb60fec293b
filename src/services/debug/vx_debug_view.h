#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/immediate/gui.h"
#include "platform/analytics/event_params.h"
#include "services/core/vx_singleton.h"

namespace ember {

struct DataItem {};

/// The testers' overlay, which lists named values in sections. Of a secret it shows only the last four characters,
/// so that neither a screenshot nor a copy of the values gives it away.
class VxDebugView : public VxSingleton<VxDebugView> {
public:
    using Sections = std::vector<std::pair<std::string, EventParams>>;

    /// A texture of one colour.
    struct SolidTexture {
        int width = 0;
        int height = 0;
        Color color;
    };

    static constexpr int PAGE_DATA = 0;
    static constexpr int PAGE_DEBUG = 1;

    void Show(const Sections& sections);
    void ShowDataInfo();
    /// Destroys the view; the next use makes a fresh one.
    void HideView();
    static SolidTexture MakeTex(int width, int height, Color color) { return {width, height, color}; }
    /// A long value gets more lines.
    float RowHeight(std::string_view value, float panelWidth) const;

private:
    void OnStart() override;
    void Draw(Gui& gui);
    void DrawData(Gui& gui, float panelWidth);
    void DrawButtons(Gui& gui, const GuiRect& panel);
    void Copy() const;

    Sections data;
    std::string _title = "Game Information";
    int _pageIndex = PAGE_DATA;
    std::vector<std::pair<std::string, Action>> bottomButtonDict;
    bool IsShowData = false;
    float fontSize = 35;
    float lineHeight = 120;
    Vec2 _pageDataScrollPosition{0, 0};
    Vec2 _pageDebugScrollPosition{0, 0};
    /// The data's height, as the last pass measured it.
    float _pageDataFixY = 0;
};

}  // namespace ember
