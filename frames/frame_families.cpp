/*
 * Builds the library's frame registry once, on the first call, by letting each family add its
 * frames, and hands out that same registry on every call after.
 */
#include "frames/frame_families.h"

#include "frames/ask/ask_frames.h"
#include "frames/detection/detection_frames.h"
#include "frames/campaign/campaign_frames.h"
#include "frames/informative/informative_frames.h"
#include "frames/reboot/reboot_frames.h"

namespace kxua {

const FrameRegistry& LibraryFrames() {
  static const FrameRegistry registry = [] {
    FrameRegistry frames;
    // One line per family.
    RegisterInformativeFrames(frames);
    RegisterRebootFrames(frames);
    RegisterAskFrames(frames);
    RegisterDetectionFrames(frames);
    RegisterCampaignFrames(frames);
    return frames;
  }();
  return registry;
}

}  // namespace kxua
