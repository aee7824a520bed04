#pragma once
#include "support/test_game.hpp"

namespace testing_support {

/// The stand-in ad networks as a test uses them: started as the splash starts them, and their
/// test ads watched or closed through the ads' own buttons.
namespace ads {

/// Starts the service layer (as the splash does) and runs until start-up has finished and (with
/// `ready`) a rewarded video and an interstitial are ready, or (without) the launch's loading has
/// had its time; false if that does not happen in `maxSeconds`.
bool Start(TestGame& game, float maxSeconds = 40, bool ready = true);
/// Runs until the launch's ad loading has loaded a banner on either network; false if none
/// loads in `maxSeconds`.
bool BannerLoaded(TestGame& game, float maxSeconds = 60);
/// A full-screen test ad is up.
bool Showing();
/// Watches the test ad up now to its end and closes it, then runs until its reward (if any)
/// has been paid; false if no ad was up or it could not be closed.
bool Watch(TestGame& game);
/// Closes the test ad up now as soon as its close button appears (a rewarded video then pays
/// nothing); false if no ad was up.
bool CloseEarly(TestGame& game);
/// Closes an app-open ad up now (a returning player's launch may show one as the splash ends)
/// as a player would; false if none was up.
bool CloseAppOpen(TestGame& game);

/// For its lifetime, the stand-in networks with a MAX key, so banners load, and no interstitial
/// in the way; the default settings and the phone's network back after it.
struct BannerServices {
    BannerServices();
    ~BannerServices();
    BannerServices(const BannerServices&) = delete;
    BannerServices& operator=(const BannerServices&) = delete;
};

} // namespace ads
} // namespace testing_support
