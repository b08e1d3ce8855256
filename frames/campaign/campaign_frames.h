// The campaign alert family.
#pragma once

#include "frames/common/frame_registry.h"

namespace kxua {

void RegisterCampaignFrames(FrameRegistry& registry);

}  // namespace kxua
