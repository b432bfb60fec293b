#pragma once

namespace ember {

struct VxGoogleServerUtils {
    /// True when the phone's services are recent enough for the games sign-in.
    static bool IsGooglePlayServicesAvailable();
};

}  // namespace ember
