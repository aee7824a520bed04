#include "platform/analytics_delivery.hpp"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "platform/network.hpp"
#include "platform/partners.hpp"
#include "platform/service_host.hpp"
#include "platform/services_settings.hpp"

namespace platform {
using engine::Log;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// The queue is kept in ascending sequence order and `nextSeq` above every number seen in either
// file. An empty folder means that nothing is read from or written to disk.
struct DeliveryState {
    bool loaded = false;
    fs::path folder;
    std::vector<json> queue;
    std::int64_t nextSeq = 1;
    std::int64_t lastDelivered = 0;
    bool flushScheduled = false;
    std::vector<json> delivered;
};

constexpr size_t kKeptInMemory = 200;

struct Pacing {
    double batchSeconds, retrySeconds;
    size_t batchSize;
};

Pacing ReadPacing() {
    auto s = ServicesSettings::Section("analytics");
    return {s.Number("batchSeconds", 2, 0, 3600), s.Number("retrySeconds", 5, 0.1, 3600),
            size_t(s.Number("batchSize", 20, 1, 10000))};
}

// Gives 0 for a missing or non-integer number; real numbers start at 1, so 0 can stand for "none".
std::int64_t SeqOf(const json& e) {
    auto it = e.find("seq");
    return it != e.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

bool WellFormed(const json& e) {
    return e.is_object() && SeqOf(e) > 0 && e.contains("service") && e["service"].is_string() && e.contains("event") &&
           e["event"].is_string();
}

/// The lines of a file as events; `bad` counts lines that are not one (a line cut short by a kill
/// in the middle of a write is one of them).
std::vector<json> ReadLines(const fs::path& file, int& bad) {
    std::vector<json> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        // With exceptions turned off, a broken line comes back as a discarded value instead of
        // throwing.
        json e = json::parse(line, nullptr, false);
        if (e.is_discarded() || !WellFormed(e)) {
            ++bad;
            continue;
        }
        out.push_back(std::move(e));
    }
    return out;
}

/// Makes sure an append starts on a line of its own, even after a kill cut the last line short.
void EndWithNewline(const fs::path& file) {
    std::error_code ec;
    // An empty file has no last byte to seek to, and needs no newline.
    if (!fs::exists(file, ec) || fs::file_size(file, ec) == 0) return;
    std::ifstream in(file, std::ios::binary);
    in.seekg(-1, std::ios::end);
    char last = 0;
    in.get(last);
    if (last != '\n') std::ofstream(file, std::ios::app | std::ios::binary) << '\n';
}

/// Cuts a last line that a kill left without its end, so the file holds whole lines only; the
/// event it began is still queued and goes out again whole.
void CutTornLastLine(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec || size == 0) return;
    std::ifstream in(file, std::ios::binary);
    in.seekg(-1, std::ios::end);
    char last = 0;
    in.get(last);
    if (last == '\n') return;
    // Back from the end to the last line's start.
    std::uintmax_t keep = 0;
    const std::uintmax_t chunk = 4096;
    for (std::uintmax_t end = size; end > 0 && keep == 0;) {
        const std::uintmax_t begin = end > chunk ? end - chunk : 0;
        std::string bytes(size_t(end - begin), '\0');
        in.clear();
        in.seekg(std::streamoff(begin));
        in.read(bytes.data(), std::streamsize(bytes.size()));
        if (const auto nl = bytes.rfind('\n'); nl != std::string::npos) keep = begin + nl + 1;
        end = begin;
    }
    in.close();
    fs::resize_file(file, keep, ec);
    if (ec) Log::Warning("analytics: cannot cut the unfinished last line of " + file.string() + ": " + ec.message());
    else Log::Warning("analytics: " + file.string() + " ended in an unfinished line (" + std::to_string(size - keep) +
                      " bytes); it was cut away");
}

/// Whole lines or nothing: a write that fails part way (a full disk) is cut back to where it began.
bool AppendLines(const fs::path& file, const std::vector<json>& events) {
    std::error_code ec;
    const bool existed = fs::exists(file, ec);
    const std::uintmax_t before = existed ? fs::file_size(file, ec) : 0;
    const bool sized = !ec;
    bool ok = false;
    {
        std::ofstream out(file, std::ios::app | std::ios::binary);
        for (const auto& e : events) out << e.dump() << '\n';
        out.close();
        ok = !out.fail();
    }
    if (!ok && sized) fs::resize_file(file, before, ec);
    return ok;
}

/// The queue file rewritten whole through a temporary file, so a kill leaves the old or the new one.
bool RewriteQueue(const fs::path& folder, const std::vector<json>& queue) {
    const fs::path file = folder / AnalyticsDelivery::kQueueFile;
    const fs::path tmp = folder / (std::string(AnalyticsDelivery::kQueueFile) + ".tmp");
    {
        // The inner block closes the stream before the rename below, so the finished file is what
        // gets moved.
        std::ofstream out(tmp, std::ios::trunc | std::ios::binary);
        for (const auto& e : queue) out << e.dump() << '\n';
        out.flush();
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(tmp, file, ec);
    return !ec;
}

void Load(DeliveryState& s) {
    s.loaded = true;
    const fs::path store = engine::PlayerPrefs::FilePath();
    if (store.empty()) return;
    s.folder = store.parent_path();
    const fs::path delivered = s.folder / AnalyticsDelivery::kDeliveredFile;
    const fs::path queue = s.folder / AnalyticsDelivery::kQueueFile;
    int badDelivered = 0, badQueued = 0;
    CutTornLastLine(delivered);
    for (const auto& e : ReadLines(delivered, badDelivered)) s.lastDelivered = std::max(s.lastDelivered, SeqOf(e));
    std::error_code ec;
    if (!fs::exists(queue, ec)) {
        s.nextSeq = s.lastDelivered + 1;
        return;
    }
    std::vector<json> queued = ReadLines(queue, badQueued);
    if (badQueued > 0) {
        const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        const fs::path aside = s.folder / (std::string(AnalyticsDelivery::kQueueFile) + ".damaged-" + std::to_string(stamp));
        fs::rename(queue, aside, ec);
        Log::Warning("analytics queue " + queue.string() + ": " + std::to_string(badQueued) +
                     " unreadable line(s); the file was moved aside to " + aside.filename().string() + ", " +
                     std::to_string(queued.size()) + " event(s) kept");
    }
    std::int64_t top = s.lastDelivered;
    for (auto& e : queued) {
        top = std::max(top, SeqOf(e));
        // Sent before a kill cut the queue's rewrite short: never send it twice.
        if (SeqOf(e) > s.lastDelivered) s.queue.push_back(std::move(e));
    }
    std::stable_sort(s.queue.begin(), s.queue.end(), [](const json& a, const json& b) { return SeqOf(a) < SeqOf(b); });
    s.nextSeq = top + 1;
    if (badQueued > 0 || s.queue.size() != queued.size()) RewriteQueue(s.folder, s.queue);
}

DeliveryState& State() {
    auto& s = ServiceHost::Get().State<DeliveryState>();
    if (!s.loaded) Load(s);
    return s;
}

void Schedule(DeliveryState& s, double seconds) {
    // One timer at a time: an event recorded while one is pending goes with that batch or a later
    // one, without delaying it.
    if (s.flushScheduled) return;
    s.flushScheduled = true;
    ServiceHost::Get().After(seconds, [] {
        auto& st = State();
        // Cleared before Flush, which may schedule the next batch; with the flag still set that
        // request would be ignored and the queue would stall.
        st.flushScheduled = false;
        AnalyticsDelivery::Flush();
    });
}

} // namespace

void AnalyticsDelivery::Record(std::string_view service, std::string_view event, json fields) {
    // A partner switched off in the services settings receives nothing.
    if (!Partners::Receives(service)) return;
    auto& s = State();
    json e{{"seq", s.nextSeq++}, {"service", service}, {"event", event}, {"fields", std::move(fields)}};
    if (!s.folder.empty()) {
        const fs::path queue = s.folder / kQueueFile;
        EndWithNewline(queue);
        // After a failed append the event still joins the memory queue, and the rewrite that
        // follows the next successful send puts it on disk if it is still waiting.
        if (!AppendLines(queue, {e})) Log::Warning("analytics queue " + queue.string() + ": cannot write; the event waits in memory");
    }
    s.queue.push_back(std::move(e));
    if (!s.queue.empty()) Schedule(s, ReadPacing().batchSeconds);
}

void AnalyticsDelivery::Flush() {
    auto& s = State();
    if (s.queue.empty()) return;
    const Pacing pacing = ReadPacing();
    if (!Network::IsReachable()) {
        Schedule(s, pacing.retrySeconds);
        return;
    }
    // One batch per call: 45 waiting events with a batch size of 20 go out as 20, 20 and 5.
    const size_t n = std::min(pacing.batchSize, s.queue.size());
    std::vector<json> batch(s.queue.begin(), s.queue.begin() + std::ptrdiff_t(n));
    if (!s.folder.empty()) {
        // The send first, then the queue: a kill in between leaves events that the next launch
        // recognises as sent by their sequence numbers.
        if (!AppendLines(s.folder / kDeliveredFile, batch)) {
            Log::Warning("analytics: cannot write " + (s.folder / kDeliveredFile).string() + "; retrying later");
            // The memory queue has not been touched yet, so the same events are tried again.
            Schedule(s, pacing.retrySeconds);
            return;
        }
    }
    s.queue.erase(s.queue.begin(), s.queue.begin() + std::ptrdiff_t(n));
    if (!s.folder.empty()) RewriteQueue(s.folder, s.queue);
    for (auto& e : batch) {
        s.lastDelivered = std::max(s.lastDelivered, SeqOf(e));
        s.delivered.push_back(std::move(e));
    }
    // A long run keeps only its most recent sends in memory; the file holds them all.
    if (s.delivered.size() > kKeptInMemory)
        s.delivered.erase(s.delivered.begin(), s.delivered.end() - std::ptrdiff_t(kKeptInMemory));
    if (!s.queue.empty()) Schedule(s, pacing.batchSeconds);
}

size_t AnalyticsDelivery::PendingCount() { return State().queue.size(); }
// A reference to the live list, which a later Flush extends and trims; copy it to keep a snapshot.
const std::vector<json>& AnalyticsDelivery::DeliveredThisRun() { return State().delivered; }
fs::path AnalyticsDelivery::Folder() { return State().folder; }

} // namespace platform
