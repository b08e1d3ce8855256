// One local web document shown inside an alert without any browser look: no
// border, scroll bars, context menu or help menu. Links that would open a window
// go to the user's default browser; the page's scripts reach the owner's external
// object; load errors and the page's wish to close reach the owner, never the
// screen. Where the system has no working browser the view is a plain background.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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
  // Opens `url` by way of the blank page.
  void Navigate(const std::wstring& url);
  // The page's external object (may be null), from the next completed navigation on.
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
  void NavigateComplete2(const std::wstring& url) override;
  void DocumentComplete(const std::wstring& url) override;
  void NavigateError(const std::wstring& url, bool& cancel) override;
  void WindowClosing(bool& cancel) override;
  void NewWindow3(const std::wstring& url, bool& cancel) override;
  void PageMouseDown() override;

  void ApplyPageStyle();
  platform::Rect BrowserBounds();

  std::unique_ptr<platform::WebBrowser> browser_;
  std::wstring targetUrl_;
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
