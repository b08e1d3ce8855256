// A scripted stand-in for the system's web browser control: it records what the
// web view asks of it and reports only the events a test fires through it, but for
// the one the system fires itself: every navigation, the web view's own too, is
// announced (BeforeNavigate2) before it starts, and goes nowhere when cancelled.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace kxua::sim {

class SimWebBrowser final : public platform::WebBrowser {
 public:
  SimWebBrowser(platform::WindowHandle parent, const platform::Rect& bounds,
                platform::WebBrowserEvents& events, std::shared_ptr<SimWebBrowser*> registration)
      : parent(parent), bounds(bounds), events(events), registration_(std::move(registration)) {}
  ~SimWebBrowser() override { *registration_ = nullptr; }

  void Navigate(const std::wstring& url) override {
    (PageNavigates(url) ? navigations : cancelledNavigations).push_back(url);
  }
  // The page starts a navigation (a link, a redirect, a script), or a frame inside
  // it (`topLevel` false) does: true when the web view let it go on.
  bool PageNavigates(const std::wstring& url, bool topLevel = true) {
    bool cancel = false;
    events.BeforeNavigate2(url, topLevel, cancel);
    return !cancel;
  }
  void SetBounds(const platform::Rect& rect) override { bounds = rect; }
  bool SetUiHandler(std::shared_ptr<platform::WebUiHandler> handler) override {
    if (!hasDocument) return false;
    uiHandler = std::move(handler);
    ++uiHandlerInstalls;
    return true;
  }
  void AddStyleRules(const std::vector<platform::StyleRule>& rules) override {
    if (hasDocument) styleRules.insert(styleRules.end(), rules.begin(), rules.end());
  }
  bool TurnOffBodyScroll() override {
    if (automation && hasDocument) bodyScrollOff = true;
    return automation;
  }
  std::wstring Title() override { return hasDocument ? title : std::wstring(); }

  // What a test scripts and reads.
  platform::WindowHandle parent;
  platform::Rect bounds;
  platform::WebBrowserEvents& events;
  std::vector<std::wstring> navigations;           // the web view's, in order
  std::vector<std::wstring> cancelledNavigations;  // the web view's own, cancelled
  bool hasDocument = true;  // a document to take the handler, styles and body
  bool automation = true;   // the automation interface answers
  std::wstring title;       // the document's
  std::shared_ptr<platform::WebUiHandler> uiHandler;
  int uiHandlerInstalls = 0;
  std::vector<platform::StyleRule> styleRules;
  bool bodyScrollOff = false;

 private:
  std::shared_ptr<SimWebBrowser*> registration_;
};

}  // namespace kxua::sim
