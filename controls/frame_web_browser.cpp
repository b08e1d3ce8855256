#include "controls/frame_web_browser.h"

#include "controls/content_address.h"
#include "controls/web_ui_handler.h"
#include "model/text_utils.h"
#include "ui/windowed_control.h"

namespace kxua {

namespace {
// What the page's html and body get, whatever its own style says.
constexpr wchar_t kPageStyle[] = L"overflow:hidden;border-style:none;border:none;margin: 0px;padding: 0px";
}  // namespace

TFrameWebBrowser::TFrameWebBrowser(ui::Component* owner) : ui::Panel(owner) {
  SetName(L"FrameWebBrowser1");
  SetBounds(0, 0, kDesignWidth, kDesignHeight);
  SetAlign(ui::Align::Client);
  SetColor(ui::kWhite);
}

TFrameWebBrowser::~TFrameWebBrowser() {
  // The browser reports to this object: it goes first.
  browser_.reset();
}

bool TFrameWebBrowser::CreateBrowser() {
  ui::WindowedControl* window = HostWindow();
  if (browser_ || window == nullptr || !window->HandleAllocated()) return browser_ != nullptr;
  browser_ = platform::Get().CreateWebBrowser(window->Handle(), BrowserBounds(), *this);
  if (browser_) browser_->Navigate(kBlankPage);
  return browser_ != nullptr;
}

platform::Rect TFrameWebBrowser::BrowserBounds() {
  const platform::Point origin = OriginInWindow();
  return {origin.x, origin.y, origin.x + Width(), origin.y + Height()};
}

void TFrameWebBrowser::BoundsChanged(bool moved, bool resized) {
  ui::Panel::BoundsChanged(moved, resized);
  if (browser_) browser_->SetBounds(BrowserBounds());
}

void TFrameWebBrowser::Navigate(const std::wstring& url) {
  targetUrl_ = url;
  content_ = LocalFileOf(url);
  pending_ = true;
  if (browser_) browser_->Navigate(url);
}

void TFrameWebBrowser::SetExternal(IDispatch* external) { external_ = ComPtr<IDispatch>(external); }

bool TFrameWebBrowser::IsContent(const std::wstring& url) const {
  return content_ && IsContentDocument(url, *content_);
}

bool TFrameWebBrowser::MayShow(const std::wstring& url, bool topLevel) const {
  if (url == kBlankPage || url == targetUrl_ || IsContent(url)) return true;
  if (StartsWithNoCase(url, L"javascript:") || StartsWithNoCase(url, L"vbscript:")) return true;
  return !topLevel && content_ && IsBesideContent(url, *content_);
}

void TFrameWebBrowser::BeforeNavigate2(const std::wstring& url, bool topLevel, bool& cancel) {
  if (MayShow(url, topLevel)) return;
  cancel = true;
  // A link the user follows goes to the default browser; what a frame inside the
  // page would have loaded goes nowhere.
  if (topLevel && OpensInDefaultBrowser(url)) platform::Get().ShellOpen(url);
}

void TFrameWebBrowser::NavigateComplete2(const std::wstring& url) {
  // Every document gets our handler anew: the browser makes a new one per page.
  // Only the content document's scripts reach the external object.
  browser_->SetUiHandler(std::make_shared<WebUIHandler>(IsContent(url) ? external_.Get() : nullptr));
  ApplyPageStyle();
}

void TFrameWebBrowser::ApplyPageStyle() {
  browser_->AddStyleRules({{L"html", kPageStyle}, {L"body", kPageStyle}});
}

void TFrameWebBrowser::DocumentComplete(const std::wstring& url) {
  if (url.empty() && !targetUrl_.empty()) {
    browser_->Navigate(kBlankPage);
    return;
  }
  ++attempts_;
  const bool automation = browser_->TurnOffBodyScroll();
  bool loaded = false;
  if (url != kBlankPage) {
    if (automation) {
      loaded = true;
    } else if (attempts_ < kMaxAttempts) {
      browser_->Navigate(url);
      return;
    } else if (OnLoadError) {
      OnLoadError();
    }
  } else if (!targetUrl_.empty()) {
    // The blank page is the stepping stone to every document.
    browser_->Navigate(targetUrl_);
  }
  attempts_ = 0;
  if (url == targetUrl_) pending_ = false;
  if (loaded && OnLoaded) OnLoaded();
}

void TFrameWebBrowser::NavigateError(const std::wstring& url, bool& cancel) {
  cancel = true;  // never the browser's error page
  if (url == targetUrl_) pending_ = false;
  if (OnLoadError) OnLoadError();
}

void TFrameWebBrowser::WindowClosing(bool& cancel) {
  cancel = true;  // the browser never closes itself
  if (OnCloseRequest) OnCloseRequest();
}

void TFrameWebBrowser::NewWindow3(const std::wstring& url, bool& cancel) {
  // No window of the browser ever opens: the owner takes the command, or the
  // default browser the address.
  cancel = true;
  const std::wstring command = NewWindowCommand(url);
  platform::Get().DebugOutput(command);
  bool openExternally = true;
  if (OnCommand) OnCommand(command, openExternally);
  if (openExternally && OpensInDefaultBrowser(command)) platform::Get().ShellOpen(command);
}

void TFrameWebBrowser::PageMouseDown() {
  if (OnPageMouseDown) OnPageMouseDown();
}

std::wstring NewWindowCommand(const std::wstring& url) {
  const std::size_t at = url.find(TFrameWebBrowser::kCommandPrefix);
  if (at == std::wstring::npos) return url;
  return url.substr(at + std::char_traits<wchar_t>::length(TFrameWebBrowser::kCommandPrefix));
}

bool OpensInDefaultBrowser(const std::wstring& command) {
  return StartsWithNoCase(command, L"http://") || StartsWithNoCase(command, L"https://") ||
         StartsWithNoCase(command, L"mailto:");
}

}  // namespace kxua
