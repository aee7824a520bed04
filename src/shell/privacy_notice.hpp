#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/partners.hpp"

namespace game {

/// What the privacy screen tells a new player this build does with their play. A build whose
/// partner services are the companies' own names the partners switched on; a build of stand-ins
/// (every build today) says that nothing leaves the device and where its play statistics are
/// written: analytics.jsonl in `dataFolder` (the data folder's path, empty when the store is in
/// memory). Partners switched off in the services settings are neither named nor described.
std::string PrivacyNoticeText(bool talksToPartners, const std::vector<platform::Partner>& partners,
                              const std::filesystem::path& dataFolder);

/// The notice for this build, its partner switches and its data folder.
std::string PrivacyNoticeText();

} // namespace game
