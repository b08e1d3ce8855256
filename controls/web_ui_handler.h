// What the page's host answers the browser: no context menu, no border, no scroll
// bars, no help menu, our style sheet, Tab and Delete for the page, and the external
// object that the page's scripts reach.
#pragma once

#include "model/com_ptr.h"
#include "platform/platform.h"

namespace kxua {

class WebUIHandler final : public platform::WebUiHandler {
 public:
  // DOCHOSTUIFLAG_DIALOG | _DISABLE_HELP_MENU | _NO3DBORDER | _SCROLL_NO |
  // _OVERRIDEBEHAVIORFACTORY.
  static constexpr DWORD kHostFlags = 0x40F;
  static constexpr wchar_t kHostCss[] =
      L"html, body {overflow: hidden; border:none;margin: 0px; padding: 0px;}";
  // The longest style sheet handed over, in characters.
  static constexpr std::size_t kHostCssMax = 256;

  // `external` (may be null) is what the page's scripts get as window.external.
  explicit WebUIHandler(IDispatch* external) : external_(external) {}

  // Every right click is taken: no menu.
  HRESULT ShowContextMenu() override { return S_OK; }
  // E_POINTER for no structure, E_INVALIDARG for one shorter than the system's;
  // otherwise fills it. The style sheet is task memory the browser frees.
  HRESULT GetHostInfo(platform::DocHostUiInfo* info) override;
  // Tab and Delete pressed are left to the page (S_FALSE); any other message gets the
  // previous handler's answer, S_FALSE (not handled) without one.
  HRESULT TranslateAccelerator(const platform::Message& message,
                               platform::PreviousUiHandler* previous) override;
  // Our external object with a reference added; without one the previous handler's
  // answer, E_NOTIMPL without one either.
  HRESULT GetExternal(IDispatch** external, platform::PreviousUiHandler* previous) override;

 private:
  ComPtr<IDispatch> external_;
};

}  // namespace kxua
