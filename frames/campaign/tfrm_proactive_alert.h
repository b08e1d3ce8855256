// A product campaign: a page from a local file shown in the embedded web view, at
// the size, place and for the time the notification chooses. How it ends (its
// time ran out, or the user closed it) goes to the product's usage tracking.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frames/common/alert_frame.h"
#include "model/usage_tracker.h"
#include "model/zym_utils.h"

namespace kxua {

class TFrameWebBrowser;

class TfrmProactiveAlert final : public AlertFrame {
 public:
  static constexpr std::int32_t kDefaultViewingTimeSeconds = 30;
  static constexpr std::int32_t kPlaceBottomRight = 1;
  static constexpr std::int32_t kPlaceCentre = 2;

  explicit TfrmProactiveAlert(const FrameInput& input);
  ~TfrmProactiveAlert() override;

  std::wstring ClassName() const override { return L"TfrmProactiveAlert"; }
  Kind FrameKind() const override { return Kind::Campaign; }
  // IsContentReady: whether InitAlert found the content to show.
  bool HasContent() const override { return contentReady_; }
  // Nothing of a campaign changes with later alerts.
  void RefreshAlerts() override {}
  // The page's title; while it has none (or no browser shows it), the campaign's
  // description from the notification. The page itself is the browser's to expose.
  std::wstring AccessibleTitle() const override;

  // The address the web view was given; empty while nothing is shown.
  const std::wstring& ContentAddress() const { return address_; }
  TFrameWebBrowser& WebView() const { return *web_; }

 protected:
  // The content loading: sizes, viewing time, place and the page.
  void Fill(IUINotification& notification) override;
  // Tab, Enter and Space belong to the page.
  bool TabsBetweenControls() const override { return false; }
  void KXZEBtnCloseClick() override;
  void ViewingTimeOver() override;

 private:
  // Tells the product how the campaign ended, then asks the host to close; only the
  // first ending counts.
  void Finish(const wchar_t* trackingEvent);

  CZYMUtils services_;
  std::unique_ptr<UsageTracker> tracking_;
  ComPtr<ICGUIBrowserAction> browserAction_;
  TFrameWebBrowser* web_ = nullptr;  // owned by the frame, inside PanelWeb
  std::wstring address_;
  bool contentReady_ = false;
  bool finished_ = false;  // its tracking event is sent
};

}  // namespace kxua
