// The COM objects the Win32 web browser hosting hands the browser besides its
// client site: the web view's document handler and the page's mouse-press listener,
// with what they and the site share.
#pragma once

#include <mshtmhst.h>
#include <mshtml.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace kxua::win32 {

class BString {
 public:
  explicit BString(const std::wstring& text) : text_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
  BString() = default;
  ~BString() { SysFreeString(text_); }
  BString(const BString&) = delete;
  BString& operator=(const BString&) = delete;
  BSTR Get() const { return text_; }
  BSTR* Receive() { return &text_; }
  std::wstring Text() const { return text_ != nullptr ? std::wstring(text_, SysStringLen(text_)) : std::wstring(); }

 private:
  BSTR text_ = nullptr;
};

// The reference counting every object here shares.
class RefCounted {
 protected:
  virtual ~RefCounted() = default;
  ULONG AddReference() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
  ULONG ReleaseReference() {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

 private:
  LONG references_ = 1;
};

// The IUnknown reference counting of an object deriving from RefCounted.
#define KXUA_REFCOUNTED                                                 \
  ULONG STDMETHODCALLTYPE AddRef() override { return AddReference(); } \
  ULONG STDMETHODCALLTYPE Release() override { return ReleaseReference(); }

// The web view's `rules` in front of a document's `previous` handler (may be null),
// with one reference for the caller.
IDocHostUIHandler* NewUiHandler(std::shared_ptr<platform::WebUiHandler> rules, IDocHostUIHandler* previous);

// Hands the DWebBrowserEvents2 event `id` to `events`, its arguments read as the
// browser passes them: the last one first, texts by value or by reference, the
// cancel flag by reference and written back. `topLevel` tells whether a sender is
// the browser itself rather than a frame inside it: of a frame's events only the
// navigation about to start goes on. Other events, and events whose arguments are
// not the browser's, do nothing.
void DispatchBrowserEvent(DISPID id, const DISPPARAMS& params, platform::WebBrowserEvents& events,
                          const std::function<bool(const VARIANT& sender)>& topLevel);

// The page's onmousedown handler, with one reference for the caller: a left press
// outside links and fields reaches `*events` while it is not null.
IDispatch* NewPageMouseDown(IHTMLDocument2* document, platform::WebBrowserEvents** events);

}  // namespace kxua::win32
