/*
 * Builds the app's service layer for each mediation test and gives short access to the ad script,
 * its Firebase manager and that manager's state. The accessors follow the current instance, so
 * they also work after a test rebuilds the layer.
 */
#pragma once
#include "engine/core/game_object.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation/firebase_manager.hpp"
#include "platform/services_fixture.hpp"
#include "scenes/app_services.hpp"

namespace mediation_test {

/// A fresh app run with the service layer the app builds, and nothing else.
class MediationFixture : public services_test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        auto& root = engine::GameObject::Create("AppObjects");
        engine::GameObject::DontDestroyOnLoad(&root);
        game::AddServiceLayer(root);
        // One frame runs so that test bodies begin on an updated layer.
        Run(kFrame);
    }
    static TorvexMediation::CustomAdsScript& Ads() { return *TorvexMediation::CustomAdsScript::Instance; }
    static TorvexMediation::FirebaseManager& Firebase() { return *Ads().firebaseManager; }
    static TorvexMediation::InitializationProcess State() { return Firebase().FirebaseInitialized; }
    static bool Finished() { return TorvexMediation::IsFinished(State()); }
};

} // namespace mediation_test
