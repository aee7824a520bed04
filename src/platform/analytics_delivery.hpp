#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

/// What the analytics and attribution stand-ins share with their real SDKs where it matters to
/// data: every event is queued on disk first (in the data folder, so a kill loses none), and sent
/// in order, in batches, while the network is reachable. "Sending" appends each event, one JSON
/// object a line, to analytics.jsonl: {"seq", "service", "event", "fields"}. A sequence number
/// is never delivered twice, also across a kill between the send and the queue's rewrite.
/// With the store in memory (tests) the queue and the delivered log live in memory.
class AnalyticsDelivery {
public:
    static constexpr const char* kQueueFile = "analytics-queue.jsonl";
    static constexpr const char* kDeliveredFile = "analytics.jsonl";

    /// Queues one event; it is sent at the next batch while the network is reachable.
    static void Record(std::string_view service, std::string_view event, nlohmann::json fields);
    /// Sends what the network allows now (the batch timer calls this by itself).
    static void Flush();
    /// Events waiting to be sent.
    static size_t PendingCount();
    /// The events delivered in this run (file or memory), oldest first; the most recent 200.
    static const std::vector<nlohmann::json>& DeliveredThisRun();
    /// The folder the files live in; empty while the store is in memory.
    static std::filesystem::path Folder();
};

} // namespace platform
