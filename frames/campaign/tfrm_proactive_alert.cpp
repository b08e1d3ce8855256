#include "frames/campaign/tfrm_proactive_alert.h"

#include <algorithm>
#include <limits>

#include "controls/content_address.h"
#include "controls/frame_web_browser.h"
#include "frames/common/frame_layouts.h"
#include "kxua/values.h"
#include "model/alert_colors.h"
#include "model/notification.h"
#include "model/services.h"
#include "ui/kxua_colors.h"

namespace kxua {

namespace {
// The longest viewing time the close timer can count, in seconds.
constexpr std::int32_t kLongestViewingTimeSeconds =
    static_cast<std::int32_t>(std::numeric_limits<std::uint32_t>::max() / 1000);
// What a size reads as when the notification does not give it.
constexpr std::int32_t kSideNotGiven = std::numeric_limits<std::int32_t>::min();
}  // namespace

TfrmProactiveAlert::TfrmProactiveAlert(const FrameInput& input)
    : AlertFrame(input, Reads::OneNotification, kUntilAnswered) {
  services_.Initialize(CZYMUtils::kAlertClient, input.context);
  tracking_ = std::make_unique<UsageTracker>(input.context);
  tracking_->Initialize();
  LoadFrame(FrameLayouts(), {{"DoMove", [this](const ui::Event&) { Drag(); }}});
  if (std::optional<platform::Color> back = LoadedAlertColor(kAlertTitleBackColor))
    Find<ui::KXUAColors>(L"ColorFondo")->SetColorUp(*back);

  web_ = new TFrameWebBrowser(this);
  web_->SetParent(Find<ui::Control>(L"PanelWeb"));
  web_->CreateBrowser();
}

TfrmProactiveAlert::~TfrmProactiveAlert() = default;

void TfrmProactiveAlert::Fill(IUINotification& notification) {
  ui::Control* panel = Find<ui::Control>(L"PanelWeb");
  // A size the notification gives is in design pixels, enlarged like the layout's;
  // a side it leaves out keeps the designed size.
  const ui::Scale scale = DisplayScale();
  const auto side = [&](const auto& key, int designed) {
    const std::int32_t given = ReadNumber(&notification, key, kSideNotGiven);
    return given == kSideNotGiven ? designed : scale.Px(given);
  };
  const int height = side(key::ToastSizeHigh, panel->Height());
  const int width = side(key::ToastSizeWidth, panel->Width());
  const std::int32_t seconds = ReadNumber(&notification, key::ToastViewingTime, kDefaultViewingTimeSeconds);
  const std::int32_t position = ReadNumber(&notification, key::ToastPosition, kPlaceBottomRight);
  const std::wstring path = ReadText(&notification, key::ToastPathContent, kUrlText);
  if (path.empty() || !platform::Get().PathExists(path)) return;
  address_ = LocalContentAddress(path);

  // A size the product got wrong (none or negative) keeps the designed one; a page
  // larger than the screen takes what the screen has, so that the whole toast, its
  // close button included, can be seen (the page scrolls).
  const int footer = Find<ui::Control>(L"PanelFooter")->Height();
  if (width > 0 && height > 0) {
    const platform::Size largest =
        Host() != nullptr ? Host()->LargestFrame(scale) : platform::Size{width, height};
    panel->SetBounds(panel->Left(), panel->Top(), std::min(width, largest.width),
                     std::min(height, std::max(largest.height - panel->Top() - footer, 0)));
  }
  SetBounds(Left(), Top(), panel->Width(), panel->Top() + panel->Height() + footer);

  web_->Navigate(address_);
  web_->OnPageMouseDown = [this] { Drag(); };
  web_->OnCloseRequest = [this] { RequestClose(); };
  if (!browserAction_) browserAction_ = LookUp<ICGUIBrowserAction>(services_.Context(), progid::BrowserAction);
  if (browserAction_) web_->SetExternal(browserAction_.Get());

  // 0 keeps the campaign until the user closes it; so does a negative time.
  if (seconds > 0)
    StartCloseTimer(static_cast<std::uint32_t>(std::min(seconds, kLongestViewingTimeSeconds)) * 1000,
                    Fade::No);
  if (Host() != nullptr)
    Host()->PlaceFrame(position == kPlaceCentre ? AlertHost::FramePlace::Centre : AlertHost::FramePlace::BottomRight,
                       {Width(), Height()}, scale);
  contentReady_ = true;
}

void TfrmProactiveAlert::Finish(const wchar_t* trackingEvent) {
  // The campaign ends once: a click while its close request is on its way, or the
  // time running out meanwhile, tells the product nothing more.
  if (finished_) return;
  finished_ = true;
  tracking_->SendEvent(trackingEvent, Shown());
  RequestClose();
}

std::wstring TfrmProactiveAlert::AccessibleTitle() const {
  std::wstring title = web_ != nullptr ? web_->PageTitle() : std::wstring();
  if (title.empty())
    if (IUINotification* shown = Shown()) title = ReadText(shown, key::ResourceDescr, kText);
  return title;
}

void TfrmProactiveAlert::KXZEBtnCloseClick() { Finish(tracking_event::CloseManual); }

void TfrmProactiveAlert::ViewingTimeOver() { Finish(tracking_event::CloseAutomatic); }

}  // namespace kxua
