/*
 * Registers the frame class that shows each detection or protection alert, by list and form type.
 */
#include "frames/detection/detection_frames.h"

#include "frames/detection/tfr_generic_malware.h"
#include "frames/detection/tfr_ids.h"
#include "frames/detection/tfr_neutralized_malware.h"
#include "frames/detection/tfrm_exploit.h"
#include "frames/detection/tfrm_malware_toast.h"
#include "frames/detection/tfrm_page_blocked.h"
#include "frames/detection/tfrn_black_list.h"
#include "kxua/values.h"

namespace kxua {

void RegisterDetectionFrames(FrameRegistry& registry) {
  // Each form type gets one frame class; registering the same list and type again would replace
  // the one before.
  registry.Register<TfrGenericMalware>(ListNotifications, notifications_form::TfrGenericMalware);
  registry.Register<TfrNeutralizedMalware>(ListNotifications, notifications_form::TfrNeutralizedMalware);
  registry.Register<TfrmMalwareToast>(ListNotifications, notifications_form::TfrmMalwareToast);
  registry.Register<TfrmPageBlocked>(ListNotifications, notifications_form::TfrmPageBlocked);
  registry.Register<TfrIDS>(ListNotifications, notifications_form::TfrIDS);
  // The blacklist and exploit frames belong to the alerts list; the other five belong to the
  // notifications list.
  registry.Register<TfrnBlackList>(ListAlerts, alerts_form::TfrnBlackList);
  registry.Register<TfrmExploit>(ListAlerts, alerts_form::TfrmExploit);
}

}  // namespace kxua
