// One local web document shown inside an alert without any browser look: no
// border, scroll bars, context menu or help menu. The view shows that document and
// nothing else: a navigation to anywhere but the document (and, inside it, frames
// from its own folder) is cancelled, and a web or mail address goes to the user's
// default browser instead, as do links that would open a window. Only that
// document's scripts reach the owner's external object; load errors and the
// page's wish to close reach the owner, never the screen. Where the system has no
// working browser the view is a plain background.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/com_ptr.h"
#include "platform/platform.h"
#include "ui/panel.h"

namespace kxua {

class TFrameWebBrowser final : public ui::Panel, private platform::WebBrowserEvents {
 public:
  static constexpr int kDesignWidth = 320;
  static constexpr int kDesignHeight = 240;
  // Completions in a row without the browser's automation interface that give up
  // on the document.
  static constexpr std::uint32_t kMaxAttempts = 3;
  static constexpr wchar_t kBlankPage[] = L"about:blank";
  // New-window addresses with this prefix carry a command for the owner.
  static constexpr wchar_t kCommandPrefix[] = L"x-usc:";

  // A control of `owner`, aligned to its parent's whole client area once it has one.
  explicit TFrameWebBrowser(ui::Component* owner);
  ~TFrameWebBrowser() override;

  std::wstring ClassName() const override { return L"TFrameWebBrowser"; }

  // Creates the browser in the window that shows this control and opens the blank
  // page. False when the system has no browser: the view then stays a plain
  // background and every navigation is ignored.
  bool CreateBrowser();
  // Opens `url` by way of the blank page. A local file's address (see
  // ContentAddress) makes that file the view's content.
  void Navigate(const std::wstring& url);
  // The external object (may be null) of the content document's scripts, from its
  // next completed navigation on. No other document gets it.
  void SetExternal(IDispatch* external);

  bool HasBrowser() const { return browser_ != nullptr; }
  // The page's title; empty without a browser, a page or a title.
  std::wstring PageTitle() const { return browser_ ? browser_->Title() : std::wstring(); }
  const std::wstring& TargetUrl() const { return targetUrl_; }
  bool Pending() const { return pending_; }
  std::uint32_t Attempts() const { return attempts_; }

  // A page script asked to close its window.
  std::function<void()> OnCloseRequest;
  // The document asked for could not be loaded.
  std::function<void()> OnLoadError;
  // A document other than the blank page completed.
  std::function<void()> OnLoaded;
  // A new-window request with its command text; clearing `openExternally` keeps the
  // shell from opening it.
  std::function<void(const std::wstring& command, bool& openExternally)> OnCommand;
  // The left button went down on the page outside its links and fields.
  std::function<void()> OnPageMouseDown;

 protected:
  void BoundsChanged(bool moved, bool resized) override;

 private:
  // The browser's events (WebControl*).
  void BeforeNavigate2(const std::wstring& url, bool topLevel, bool& cancel) override;
  void NavigateComplete2(const std::wstring& url) override;
  void DocumentComplete(const std::wstring& url) override;
  void NavigateError(const std::wstring& url, bool& cancel) override;
  void WindowClosing(bool& cancel) override;
  void NewWindow3(const std::wstring& url, bool& cancel) override;
  void PageMouseDown() override;

  void ApplyPageStyle();
  platform::Rect BrowserBounds();
  // Whether the view may show `url`: the blank page, the target, the content
  // document, frames inside it from the content's folder, and script addresses,
  // which run in the document that has them.
  bool MayShow(const std::wstring& url, bool topLevel) const;
  bool IsContent(const std::wstring& url) const;

  std::unique_ptr<platform::WebBrowser> browser_;
  std::wstring targetUrl_;
  std::optional<std::wstring> content_;  // the local file of the target
  bool pending_ = false;
  std::uint32_t attempts_ = 0;
  ComPtr<IDispatch> external_;
};

// The command text of a new-window request: what follows "x-usc:" when the address
// carries it, otherwise the address itself.
std::wstring NewWindowCommand(const std::wstring& url);
// Whether the shell may open `command` in the default browser: only web and mail
// addresses, so that a page cannot have the shell run a program or open a file.
bool OpensInDefaultBrowser(const std::wstring& command);

}  // namespace kxua
