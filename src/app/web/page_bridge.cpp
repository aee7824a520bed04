// What the web page calls in the game: the test and bug-report hooks (window.linkmoji) and the
// page's visibility, which a phone's browser changes as the phone sends the game away.
#include <emscripten.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>
#include <string>

#include "app/scene_dump.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "app/web/current_run.hpp"
#include "engine/prefs/data_folder.hpp"
#include "engine/prefs/sqlite_prefs_backend.hpp"
#include "platform/activity.hpp"

namespace {
std::string g_text; // what the last call handed to the page; it copies it at once
bool g_hidden = false;

const char* Hand(std::string text) {
    g_text = std::move(text);
    return g_text.c_str();
}

// The store read as it is on its file, key by key (the desktop's file reads the same way).
std::string PrefsJson(const std::string& file) {
    nlohmann::json out = nlohmann::json::object();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out.dump();
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs ORDER BY key", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            switch (sqlite3_column_int(statement, 1)) {
            case 0: out[key] = sqlite3_column_int64(statement, 2); break;
            case 1: out[key] = sqlite3_column_double(statement, 2); break;
            default: {
                const unsigned char* text = sqlite3_column_text(statement, 2);
                out[key] = text ? reinterpret_cast<const char*>(text) : "";
            }
            }
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* linkmoji_dump_scene() { return Hand(app::DumpScene()); }

EMSCRIPTEN_KEEPALIVE const char* linkmoji_prefs(const char* dataDir) {
    return Hand(PrefsJson((std::filesystem::path(dataDir) / engine::SqlitePrefsBackend::kFileName).string()));
}

// Where an active object is on the screen, as a replay's "@name" finds it: "x y" in logical pixels
// from the top-left corner, or "" when there is none (the tests touch the page there).
EMSCRIPTEN_KEEPALIVE const char* linkmoji_where(const char* name) {
    engine::GameObject* o = engine::GameObject::Find(name);
    if (!o) o = engine::GameObject::FindAnywhere(name);
    if (!o || !o->activeInHierarchy()) return Hand("");
    auto p = engine::EventSystem::ScreenPointOf(*o);
    if (!p) return Hand("");
    return Hand(std::to_string(p->x) + " " + std::to_string(engine::Canvas::kHeight - p->y));
}

// Where a world point is on the screen through the main camera, in the same logical pixels as
// linkmoji_where, or "" with no camera: a test's finger follows a drag level's route with it.
EMSCRIPTEN_KEEPALIVE const char* linkmoji_world_to_screen(float x, float y) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return Hand("");
    const engine::Vector3 s = camera->WorldToScreenPoint({x, y, 0});
    return Hand(std::to_string(s.x) + " " + std::to_string(engine::Canvas::kHeight - s.y));
}

EMSCRIPTEN_KEEPALIVE void linkmoji_sync_recording() {
    if (auto* run = app::CurrentRun()) run->session().SyncRecording();
}

// A hidden page is a phone's game sent to the background: paused, silent, until it comes back.
EMSCRIPTEN_KEEPALIVE void linkmoji_page_hidden(int hidden) {
    if (!app::CurrentRun() || bool(hidden) == g_hidden) return;
    g_hidden = hidden;
    if (g_hidden) platform::Activity::OnPause();
    else platform::Activity::OnResume();
}

// The browser's own idea of the network, as the phone's reachability reports it.
EMSCRIPTEN_KEEPALIVE void linkmoji_network_offline(int offline) {
    if (auto* run = app::CurrentRun()) run->session().SetNetworkOffline(offline != 0);
}

} // extern "C"
