#pragma once

#include <any>
#include <string>

#include "engine/graphics/drawing/groups.h"
#include "engine/tween/tween.h"
#include "foundation/presentation/game_component.h"

namespace ember {

/// The base of every panel: it pops in and closes, and can be opened with any kind of argument.
///
/// A panel that overrides one `ShowUI` needs `using UI::ShowUI;` to keep the others in sight.
class UI : public GameComponent {
public:
    /// The content, which is scaled.
    Ref<Node> allUI;
    /// The dimmed background, which is faded.
    Ref<CanvasGroup> bg;

    FIELDS(GameComponent, allUI, bg)

    virtual void ShowUI() { UIAni(); }
    virtual void ShowUI(bool /*isWin*/) { UIAni(); }
    virtual void ShowUI(Action /*YesCall*/, Action /*NoCall*/) { UIAni(); }
    virtual void ShowUI(const std::string& /*msg*/) { UIAni(); }
    virtual void ShowUI(int /*number*/) { UIAni(); }
    virtual void ShowUI(const std::any& /*obj*/) { UIAni(); }
    virtual void ShowUI(int /*number*/, bool /*isActive*/) { UIAni(); }
    /// Without this a literal would be taken for a bool.
    void ShowUI(const char* msg) { ShowUI(std::string(msg)); }

    virtual void UpdateContent() {}
    /// These two act at once.
    virtual void OpenUI();
    virtual void HideUI();
    /// Shrinks the panel away and hides it. Meanwhile it takes no taps, and showing it again calls the close off.
    virtual void CloseMe();
    bool IsClosing() const { return isClosing; }

    /// The pop-in.
    void UIAni();
    /// A fade alone.
    void UIAni2();

protected:
    void CloseOnTap(const Ref<Button>& button);

private:
    void StopAnimation();
    void SetClosing(bool value);

    Tween fade;
    Tween zoom;
    Ref<CanvasGroup> tapGuard;
    bool isClosing = false;
};

}  // namespace ember
