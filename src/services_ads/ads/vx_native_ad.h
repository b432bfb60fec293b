#pragma once

#include <string>

#include "services/core/vx_singleton.h"

namespace ember {

class View;

/// The ad that the native layer draws over a rectangle of the game's.
class VxNativeAd : public VxSingleton<VxNativeAd> {
public:
    void SetNativeCallback();
    void LoadNative();
    bool IsNativeReady();
    void ShowNative(const Node& area, const View& camera, const std::string& position);
    void RemoveNative();
    /// Is given the reply's JSON.
    void OnNativeCallback(const std::string& data);

private:
    int m_nativeRetryAttempt = 0;
    float m_naStartLoadTime = 0;
};

}  // namespace ember
