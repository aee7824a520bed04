/*
 * Reports system memory, letting a configured figure win over the machine's own.
 */
#include "platform/device_info.hpp"

#include <unistd.h>

#include "platform/ad_network_behaviour.hpp"

namespace platform {

int DeviceInfo::SystemMemorySizeMB() {
    if (auto mb = AdsBehaviour::Current().memoryMB) return int(*mb);
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf returns -1 for a figure it cannot supply.
    if (pages <= 0 || pageSize <= 0) return 4096;
    return int((double(pages) * double(pageSize)) / (1024.0 * 1024.0));
}

} // namespace platform
