// What the two exports do, for the exports themselves and for tests that run the
// library with frames of their own.
#pragma once

#include <cstdint>

#include "frames/common/frame_registry.h"
#include "host/toast_main_form.h"

namespace kxua {

// A run as KXUA_Initialize makes it, with its frames from `frames`: returns 1 without
// a context or while another run is in progress, 0 when the run ended. The call's
// reference to `context` is released on every path.
std::int32_t Initialize(IUIAlertsManager* manager, IUnknown* context, const FrameRegistry& frames);

// The host window of the run in progress; null when idle.
TToastMainForm* RunningHost();

}  // namespace kxua
