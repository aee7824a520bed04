// Built with the ad layer's include path: its own facade and the layers below it are in reach.
#include "engine/core/component.hpp"
#include "mediation/custom_ads_script.hpp"
#include "platform/remote_config.hpp"

int LayerProbeDown() { return TorvexMediation::kVideoTypeCount; }
