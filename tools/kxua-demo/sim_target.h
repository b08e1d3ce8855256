// The simulation's target, for tests that run scenarios with frames of their own.
#pragma once

#include <memory>

#include "frames/common/frame_registry.h"
#include "tools/kxua-demo/target.h"

namespace kxua::demo {

// The library on the simulated platform, its runs given `frames` (which outlives
// the target) for their frames.
std::unique_ptr<Target> MakeSimTarget(const FrameRegistry& frames);

}  // namespace kxua::demo
