#pragma once

namespace platform {

/// Facts about the device the game runs on.
class DeviceInfo {
public:
    /// System memory in megabytes: the "ads" setting "memoryMB" when set (to play a small
    /// phone), else the machine's.
    static int SystemMemorySizeMB();
};

} // namespace platform
