// The notification vocabulary: value names (compared exactly, case included) and
// the form types that choose a frame in each list.
#pragma once

#include <cstdint>

namespace kxua {

namespace key {
// In the alert checks, the host reads FormType, AlertExpirationDate and action through these
// arrays.
inline constexpr wchar_t EventID[] = L"EventID";
inline constexpr wchar_t ResponseNeeded[] = L"ResponseNeeded";
inline constexpr wchar_t Path[] = L"Path";
inline constexpr wchar_t SAMPLE_NOTIFICATION_RISKLEVEL[] = L"SAMPLE_NOTIFICATION_RISKLEVEL";
inline constexpr wchar_t Result[] = L"Result";
inline constexpr wchar_t GroupID[] = L"GroupID";
inline constexpr wchar_t AskType[] = L"AskType";
// On ListAlerts this is read as a number with default -1, so an alert without it falls outside
// alerts_form; on ListNotifications the default is 0, and campaign frames are always made with 0.
inline constexpr wchar_t FormType[] = L"FormType";
inline constexpr wchar_t HelpTopicId[] = L"HelpTopicId";
inline constexpr wchar_t DetailsEnabled[] = L"DetailsEnabled";
inline constexpr wchar_t TargetPath[] = L"TargetPath";
inline constexpr wchar_t IsProactiveAlert[] = L"IsProactiveAlert";
inline constexpr wchar_t FilterByField[] = L"FilterByField";
inline constexpr wchar_t FilterField[] = L"FilterField";
// Read as a number and cast to an unsigned 32-bit value, where 0 or absence means no expiry, and a
// finalized run skips the check. Otherwise AlertQueue::ExpiryOf compares it with the platform's
// Unix time. An alert it rules out is answered ResponseNone and its form type becomes -1. One
// still to show is remembered, and the DiscardAlert timer is re-armed in waits of at most
// kLongestTimerIntervalMs until the tick count reaches the end; the alert is then answered
// ResponseNone and closed.
inline constexpr wchar_t AlertExpirationDate[] = L"AlertExpirationDate";
inline constexpr wchar_t TitleText[] = L"TitleText";
inline constexpr wchar_t TitleTextPlural[] = L"TitleTextPlural";
inline constexpr wchar_t MainText[] = L"MainText";
inline constexpr wchar_t SecondaryText[] = L"SecondaryText";
inline constexpr wchar_t ButtonText[] = L"ButtonText";
inline constexpr wchar_t DetailsText[] = L"DetailsText";
inline constexpr wchar_t DetailsText2[] = L"DetailsText2";
inline constexpr wchar_t ElementTypeText[] = L"ElementTypeText";
inline constexpr wchar_t ElementTypeAlternativeText[] = L"ElementTypeAlternativeText";
inline constexpr wchar_t Response[] = L"Response";
inline constexpr wchar_t MWType[] = L"MWType";
inline constexpr wchar_t MalwareName[] = L"MalwareName";
inline constexpr wchar_t AppName[] = L"AppName";
inline constexpr wchar_t IPDst[] = L"IPDst";
inline constexpr wchar_t IPSrc[] = L"IPSrc";
inline constexpr wchar_t PortDst[] = L"PortDst";
inline constexpr wchar_t PortSrc[] = L"PortSrc";
inline constexpr wchar_t SignedBy[] = L"SignedBy";
inline constexpr wchar_t PortText[] = L"PortText";
inline constexpr wchar_t Direction[] = L"Direction";
inline constexpr wchar_t Risk[] = L"Risk";
inline constexpr wchar_t ProductUpdateResult[] = L"ProductUpdateResult";
inline constexpr wchar_t path[] = L"path";  // distinct from Path; nothing reads it
inline constexpr wchar_t AttackType[] = L"AttackType";
inline constexpr wchar_t RestorationPath[] = L"RestorationPath";
inline constexpr wchar_t ElementsCounter[] = L"ElementsCounter";
inline constexpr wchar_t InterceptionRuleShowID[] = L"InterceptionRuleShowID";
inline constexpr wchar_t FullURL[] = L"FullURL";
// Read as text of at most kActionTextChars characters while the notification still belongs to the
// product. The alert is then closed, and the action runs under that name only if the run was not
// finalized in between.
inline constexpr wchar_t action[] = L"action";
inline constexpr wchar_t ButtonAction[] = L"ButtonAction";
inline constexpr wchar_t NOTIFY_OID_TECH[] = L"NOTIFY_OID_TECH";
inline constexpr wchar_t NOTIFY_URL_CATEGORY_LIST[] = L"NOTIFY_URL_CATEGORY_LIST";
inline constexpr wchar_t BytesSize[] = L"BytesSize";
inline constexpr wchar_t TaskName[] = L"TaskName";
inline constexpr wchar_t TotalSize[] = L"TotalSize";
inline constexpr wchar_t Text1[] = L"Text1";
inline constexpr wchar_t Text2[] = L"Text2";
inline constexpr wchar_t Text3[] = L"Text3";
inline constexpr wchar_t Text4[] = L"Text4";
inline constexpr wchar_t Text5[] = L"Text5";
inline constexpr wchar_t Text6[] = L"Text6";
inline constexpr wchar_t Option1[] = L"Option1";
inline constexpr wchar_t Option2[] = L"Option2";
inline constexpr wchar_t MainIconID[] = L"MainIconID";
inline constexpr wchar_t Origin[] = L"Origin";
inline constexpr wchar_t ExecutedBy[] = L"ExecutedBy";
inline constexpr wchar_t Publisher[] = L"Publisher";
inline constexpr wchar_t FullScreenVisible[] = L"FullScreenVisible";
inline constexpr wchar_t DefaultResponse[] = L"DefaultResponse";
inline constexpr wchar_t CampaignID[] = L"CampaignID";
inline constexpr wchar_t ResourceDescr[] = L"ResourceDescr";
inline constexpr wchar_t ToastSizeHigh[] = L"ToastSizeHigh";
inline constexpr wchar_t ToastSizeWidth[] = L"ToastSizeWidth";
inline constexpr wchar_t ToastViewingTime[] = L"ToastViewingTime";
inline constexpr wchar_t ToastPosition[] = L"ToastPosition";
inline constexpr wchar_t ToastPathContent[] = L"ToastPathContent";
}  // namespace key

// FormType values of ListAlerts. A value without an entry is dropped unshown.
namespace alerts_form {
// The numbers run from 2 to 25 with gaps at 8, 9, 18 and 21. The value -1, which the host uses
// both for a missing FormType and for an expired alert, has no entry either.
inline constexpr std::int32_t TfrFirewallAsk = 2;
inline constexpr std::int32_t TfrNeedReboot = 3;
inline constexpr std::int32_t TfrSynchronization = 4;
inline constexpr std::int32_t TfrAdministration = 5;
inline constexpr std::int32_t TfrFollowSteps = 6;
inline constexpr std::int32_t TfrRestoredItems = 7;
inline constexpr std::int32_t TfrGenericError = 10;
inline constexpr std::int32_t TfrDangerousOperation = 11;
inline constexpr std::int32_t TfrSynchronizationRestart = 12;
inline constexpr std::int32_t TfrGenericInformative = 13;
// The host asks AlertQueue::RunsPreparedAction only after arming the expiry, so by then an expired
// alert's form type is already -1.
inline constexpr std::int32_t PreparedAction = 14;  // no frame: the notification's action runs
inline constexpr std::int32_t PreparedAction2 = 15;
inline constexpr std::int32_t TfrmAskToUser = 16;
inline constexpr std::int32_t TfrmAskFolderAccess = 17;
inline constexpr std::int32_t TfrProgrammedForm = 19;
inline constexpr std::int32_t TTfAppControlAsk = 20;
inline constexpr std::int32_t TTUntrustedFile = 22;
inline constexpr std::int32_t TfrmExploit = 23;
inline constexpr std::int32_t TfrnBlackList = 24;
inline constexpr std::int32_t TfNeedReboot2 = 25;
}  // namespace alerts_form

// FormType values of ListNotifications. ListCampaigns reads no form type.
namespace notifications_form {
// A notification whose FormType is missing is read as 0 and so asks for this frame.
inline constexpr std::int32_t TfrGenericMalware = 0;
inline constexpr std::int32_t TfrNeutralizedMalware = 1;
// Numbers 4, 7, 10 and 11 also appear in alerts_form under the same names. The frame registry
// receives the list along with the number, and the list tells them apart.
inline constexpr std::int32_t TfrSynchronization = 4;
inline constexpr std::int32_t TfrRestoredItems = 7;
inline constexpr std::int32_t TfrIDS = 9;
inline constexpr std::int32_t TfrGenericError = 10;
inline constexpr std::int32_t TfrDangerousOperation = 11;
inline constexpr std::int32_t TfrmPageBlocked = 18;
inline constexpr std::int32_t TfrmAppControlDenied = 21;
inline constexpr std::int32_t TfrmMalwareToast = 26;
}  // namespace notifications_form

}  // namespace kxua
