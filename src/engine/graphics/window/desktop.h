#pragma once

#include <string>
#include <vector>

namespace ember {

/// The clipboard and the browser: `App<Desktop>()`. With no window on a display, neither is touched, and what was
/// asked of them is only remembered.
class Desktop {
public:
    void SetClipboard(std::string text);
    std::string Clipboard() const;

    void OpenUrl(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

private:
    std::string clipboard;
    std::vector<std::string> openedUrls;
};

}  // namespace ember
