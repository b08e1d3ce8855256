#include "controls/web_ui_handler.h"
#include "platform/keys.h"

#include <algorithm>
#include <cwchar>

namespace kxua {

namespace {
}  // namespace

HRESULT WebUIHandler::GetHostInfo(platform::DocHostUiInfo* info) {
  if (info == nullptr) return E_POINTER;
  // The size the browser declares is what it allocated: anything shorter than the
  // whole structure would be written past (20 bytes on 32-bit Windows, more with
  // 64-bit pointers).
  if (info->cbSize < sizeof(platform::DocHostUiInfo)) return E_INVALIDARG;
  info->cbSize = sizeof(platform::DocHostUiInfo);
  info->dwFlags = kHostFlags;
  info->dwDoubleClick = 0;  // the default behaviour
  info->pchHostNS = nullptr;
  const std::size_t length = std::min(std::wcslen(kHostCss), kHostCssMax);
  auto* css = static_cast<OLECHAR*>(CoTaskMemAlloc((length + 1) * sizeof(OLECHAR)));
  if (css != nullptr) {
    std::copy(kHostCss, kHostCss + length, css);
    css[length] = L'\0';
  }
  info->pchHostCss = css;
  return S_OK;
}

HRESULT WebUIHandler::TranslateAccelerator(const platform::Message& message,
                                           platform::PreviousUiHandler* previous) {
  if (message.id == platform::msg::KeyDown && (message.wParam == platform::key::Tab || message.wParam == platform::key::Delete))
    return S_FALSE;
  return previous != nullptr ? previous->TranslateAccelerator(message) : S_FALSE;
}

HRESULT WebUIHandler::GetExternal(IDispatch** external, platform::PreviousUiHandler* previous) {
  if (external_) {
    if (external == nullptr) return E_POINTER;
    *external = external_.Get();
    (*external)->AddRef();
    return S_OK;
  }
  return previous != nullptr ? previous->GetExternal(external) : E_NOTIMPL;
}

}  // namespace kxua
