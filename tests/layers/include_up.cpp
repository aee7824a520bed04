// Built with the ad layer's include path: a mode's header is above it and must not be found.
#include "challenge/challange_gameplay_manager.hpp"

int LayerProbeUp() { return 0; }
