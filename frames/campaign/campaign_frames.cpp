#include "frames/campaign/campaign_frames.h"

#include "frames/campaign/tfrm_proactive_alert.h"
#include "kxua/values.h"

namespace kxua {

void RegisterCampaignFrames(FrameRegistry& registry) {
  // Every campaign shows the same frame, whatever its form type.
  registry.Register<TfrmProactiveAlert>(ListCampaigns, 0);
}

}  // namespace kxua
