// The frames of the library: every family's frames, registered when first asked for.
// The entry point gives them to the host; tests copy them and put frames of their
// own in their copy.
#pragma once

#include "frames/common/frame_registry.h"

namespace kxua {

const FrameRegistry& LibraryFrames();

}  // namespace kxua
