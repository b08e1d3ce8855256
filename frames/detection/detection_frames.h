// The detection and protection alerts: threats removed or neutralized, blocked
// pages and programs, stopped exploits and intrusions.
#pragma once

#include "frames/common/frame_registry.h"

namespace kxua {

void RegisterDetectionFrames(FrameRegistry& registry);

}  // namespace kxua
