// The system's web browser control, embedded in a window of ours. The browser is
// the platform's; what the page may do (its host flags, its keys, its external
// object, its navigation) is decided by the web view above it, which the
// simulation drives with a scripted browser.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kxua/com.h"
#include "platform/types.h"

namespace kxua::platform {

// Laid out as the system's DOCHOSTUIINFO.
struct DocHostUiInfo {
  ULONG cbSize;
  DWORD dwFlags;
  DWORD dwDoubleClick;
  OLECHAR* pchHostCss;
  OLECHAR* pchHostNS;
};

// The handler the document had before ours, for the answers ours leaves to it.
class PreviousUiHandler {
 public:
  virtual HRESULT TranslateAccelerator(const Message& message) = 0;
  virtual HRESULT GetExternal(IDispatch** external) = 0;

 protected:
  ~PreviousUiHandler() = default;
};

// Our part of the document's UI handler (IDocHostUIHandler). The platform's handler
// object calls it; `previous` is null when the document had no handler. What it
// does not name the platform leaves to the previous handler (E_NOTIMPL without).
class WebUiHandler {
 public:
  virtual ~WebUiHandler() = default;
  virtual HRESULT ShowContextMenu() = 0;
  virtual HRESULT GetHostInfo(DocHostUiInfo* info) = 0;
  virtual HRESULT TranslateAccelerator(const Message& message, PreviousUiHandler* previous) = 0;
  virtual HRESULT GetExternal(IDispatch** external, PreviousUiHandler* previous) = 0;
};

// What the browser reports (its DWebBrowserEvents2 and a mouse press on the page).
// Setting `cancel` stops what the browser would do next on its own.
class WebBrowserEvents {
 public:
  // A navigation is about to start, in the browser's own document (`topLevel`) or
  // in a frame inside it: the owner's own navigations, links, redirects, scripts
  // and embedded frames alike.
  virtual void BeforeNavigate2(const std::wstring& url, bool topLevel, bool& cancel) = 0;
  virtual void NavigateComplete2(const std::wstring& url) = 0;
  virtual void DocumentComplete(const std::wstring& url) = 0;
  virtual void NavigateError(const std::wstring& url, bool& cancel) = 0;
  virtual void WindowClosing(bool& cancel) = 0;
  virtual void NewWindow3(const std::wstring& url, bool& cancel) = 0;
  // The left button went down on the page, outside its links and fields.
  virtual void PageMouseDown() = 0;

 protected:
  ~WebBrowserEvents() = default;
};

// One rule of a style sheet.
struct StyleRule {
  std::wstring selector;
  std::wstring declaration;
};

class WebBrowser {
 public:
  virtual ~WebBrowser() = default;
  // Starts a navigation: no flags, target frame, post data or headers.
  virtual void Navigate(const std::wstring& url) = 0;
  // Where the browser's window sits in its parent window's client area.
  virtual void SetBounds(const Rect& bounds) = 0;
  // Puts `handler` in front of the current document's own; false without a document.
  virtual bool SetUiHandler(std::shared_ptr<WebUiHandler> handler) = 0;
  // Adds the rules to the document's first style sheet, or to a style element of
  // type "text/css" put into its head when it has none. Without a document, a head
  // or a sheet nothing happens.
  virtual void AddStyleRules(const std::vector<StyleRule>& rules) = 0;
  // Whether the browser's automation interface answers; if it does, the document's
  // body (when there is one) gets scroll="no".
  virtual bool TurnOffBodyScroll() = 0;
  // The shown document's title; empty without a document or a title.
  virtual std::wstring Title() = 0;
};

class WebBrowsers {
 public:
  // A browser filling `bounds` of `parent`, showing nothing yet; null when the
  // system has none that works. `events` must outlive it.
  virtual std::unique_ptr<WebBrowser> CreateWebBrowser(WindowHandle parent, const Rect& bounds,
                                                       WebBrowserEvents& events) = 0;

 protected:
  ~WebBrowsers() = default;
};

}  // namespace kxua::platform
