/*
 * Simulates a dependency check whose delay and outcome come from settings, and creates one shared
 * application object on the first successful check.
 */
#include "platform/firebase_app.hpp"

#include "platform/service_host.hpp"

namespace platform {

namespace {
struct AppState {
    std::shared_ptr<FirebaseApp> app;
};
} // namespace

void FirebaseApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    RemoteConfigBehaviour b = RemoteConfigBehaviour::Load();
    if (!b.dependencyAnswers) return;
    ServiceHost::Get().After(b.dependencySeconds, [status = b.dependencyStatus, done = std::move(done)] {
        if (status == DependencyStatus::Available) {
            auto& state = ServiceHost::Get().State<AppState>();
            if (!state.app) state.app = std::make_shared<FirebaseApp>();
        }
        // The object is created before this call, so the callback can use DefaultInstance straight
        // away.
        if (done) done(status);
    });
}

std::shared_ptr<FirebaseApp> FirebaseApp::DefaultInstance() { return ServiceHost::Get().State<AppState>().app; }

} // namespace platform
