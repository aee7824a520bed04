#pragma once

namespace platform {

/// The phone's network reachability (stand-in). Online unless the "network" settings section
/// says "offline": true, or a maintainer switched it at run time.
class Network {
public:
    static bool IsReachable();
    /// Overrides the setting until the next call (a maintainer's key in the window, tests).
    static void SetOffline(bool offline);
    /// Switches between reachable and unreachable (the maintainers' key in the window) and logs
    /// the new state in one line; true when the network is reachable now.
    static bool Toggle();
    /// Back to what the settings say.
    static void ClearOverride();
};

} // namespace platform
