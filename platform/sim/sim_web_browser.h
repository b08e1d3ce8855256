// A scripted stand-in for the system's web browser control: it records what the
// web view asks of it and reports only the events a test fires through it.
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

  void Navigate(const std::wstring& url) override { navigations.push_back(url); }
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
  std::vector<std::wstring> navigations;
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
