/*
 * Puts the web view's own rules in front of a document's UI handler and turns the browser's page
 * and navigation events into calls on the owner's event object. UiHandler sends context menus,
 * host info, accelerators and the external object to the rules, and sends every other call to the
 * previous handler, or returns E_NOTIMPL when there is none. For accelerators and the external
 * object it builds a Previous on the stack for that one call, so the rules can fall back to the
 * old handler. MouseDownSink reads the page's current event and walks up from its source element
 * before it notifies the owner. DispatchBrowserEvent reads the browser's reversed argument array
 * and writes any cancel answer back through its reference. Both factories return objects holding
 * one reference, which the caller owns.
 */
#include "platform/win32/win32_web_handlers.h"

#include <exdispid.h>

#include <cstddef>

#include "platform/win32/com_ref.h"

namespace kxua::win32 {

namespace {

// GetHostInfo casts the system struct to the portable one, so a size or field-offset mismatch must
// stop the build rather than corrupt memory.
static_assert(sizeof(platform::DocHostUiInfo) == sizeof(DOCHOSTUIINFO) &&
                  offsetof(platform::DocHostUiInfo, pchHostCss) == offsetof(DOCHOSTUIINFO, pchHostCss) &&
                  offsetof(platform::DocHostUiInfo, pchHostNS) == offsetof(DOCHOSTUIINFO, pchHostNS),
              "the portable host info is the system's");

// The previous handler of a document, as the web view's rules see it; a key message
// reaches it as the browser gave it.
class Previous final : public platform::PreviousUiHandler {
 public:
  // The defaults serve GetExternal, which has no key message to pass on.
  Previous(IDocHostUIHandler* handler, LPMSG message = nullptr, const GUID* group = nullptr, DWORD command = 0)
      : handler_(handler), message_(message), group_(group), command_(command) {}
  // Ignores the portable copy and hands the previous handler the browser's own MSG, group and
  // command.
  HRESULT TranslateAccelerator(const platform::Message&) override {
    return handler_->TranslateAccelerator(message_, group_, command_);
  }
  HRESULT GetExternal(IDispatch** external) override { return handler_->GetExternal(external); }

 private:
  // Not owned; a Previous lives only for one call, while UiHandler keeps the handler in previous_.
  IDocHostUIHandler* handler_;
  LPMSG message_;
  const GUID* group_;
  DWORD command_;
};

// The web view's handler in front of the document's previous one: the rules are the
// web view's, the rest goes to the previous handler (E_NOTIMPL without one).
class UiHandler final : public IDocHostUIHandler, private RefCounted {
 public:
  UiHandler(std::shared_ptr<platform::WebUiHandler> rules, IDocHostUIHandler* previous)
      : rules_(std::move(rules)), previous_(previous) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    // Only these two interfaces are offered, and each success adds a reference for the caller.
    if (iid == IID_IUnknown || iid == IID_IDocHostUIHandler) {
      *object = static_cast<IDocHostUIHandler*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  KXUA_REFCOUNTED

  HRESULT STDMETHODCALLTYPE ShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*) override {
    return rules_->ShowContextMenu();
  }
  HRESULT STDMETHODCALLTYPE GetHostInfo(DOCHOSTUIINFO* info) override {
    return rules_->GetHostInfo(reinterpret_cast<platform::DocHostUiInfo*>(info));
  }
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG msg, const GUID* group, DWORD command) override {
    // With no message there is nothing to translate, so the key is reported as not handled.
    if (msg == nullptr) return S_FALSE;
    const platform::Message message{reinterpret_cast<platform::WindowHandle>(msg->hwnd), msg->message,
                                    msg->wParam, msg->lParam};
    // Without a previous handler the rules get no fallback to defer to.
    if (!previous_) return rules_->TranslateAccelerator(message, nullptr);
    Previous previous(previous_.Get(), msg, group, command);
    return rules_->TranslateAccelerator(message, &previous);
  }
  HRESULT STDMETHODCALLTYPE GetExternal(IDispatch** external) override {
    if (!previous_) return rules_->GetExternal(external, nullptr);
    Previous previous(previous_.Get());
    return rules_->GetExternal(external, &previous);
  }

  HRESULT STDMETHODCALLTYPE ShowUI(DWORD id, IOleInPlaceActiveObject* active, IOleCommandTarget* target,
                                   IOleInPlaceFrame* frame, IOleInPlaceUIWindow* doc) override {
    return previous_ ? previous_->ShowUI(id, active, target, frame, doc) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE HideUI() override { return previous_ ? previous_->HideUI() : E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE UpdateUI() override { return previous_ ? previous_->UpdateUI() : E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnableModeless(BOOL enable) override {
    return previous_ ? previous_->EnableModeless(enable) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE OnDocWindowActivate(BOOL activate) override {
    return previous_ ? previous_->OnDocWindowActivate(activate) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(BOOL activate) override {
    return previous_ ? previous_->OnFrameWindowActivate(activate) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE ResizeBorder(LPCRECT border, IOleInPlaceUIWindow* window, BOOL frame) override {
    return previous_ ? previous_->ResizeBorder(border, window, frame) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetOptionKeyPath(LPOLESTR* key, DWORD reserved) override {
    return previous_ ? previous_->GetOptionKeyPath(key, reserved) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetDropTarget(IDropTarget* target, IDropTarget** result) override {
    return previous_ ? previous_->GetDropTarget(target, result) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE TranslateUrl(DWORD translate, LPWSTR url, LPWSTR* result) override {
    return previous_ ? previous_->TranslateUrl(translate, url, result) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE FilterDataObject(IDataObject* object, IDataObject** result) override {
    return previous_ ? previous_->FilterDataObject(object, result) : E_NOTIMPL;
  }

 private:
  std::shared_ptr<platform::WebUiHandler> rules_;
  // May be null; every forwarding method checks it before use.
  ComRef<IDocHostUIHandler> previous_;
};

// The page's onmousedown: a left press outside links and fields reaches the owner.
class MouseDownSink final : public IDispatch, private RefCounted {
 public:
  MouseDownSink(IHTMLDocument2* document, platform::WebBrowserEvents** events)
      : document_(document), events_(events) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch) {
      *object = static_cast<IDispatch*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  KXUA_REFCOUNTED
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count != nullptr) *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  // The dispatch id and arguments are ignored; the press is read from the window's current event,
  // and S_OK is returned whatever the outcome.
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                                   UINT*) override {
    if (result != nullptr) VariantInit(result);
    // The owner's pointer is read on every call, so clearing it stops notifications without
    // unhooking the sink.
    if (*events_ != nullptr && LeftPressOutsideControls()) (*events_)->PageMouseDown();
    return S_OK;
  }

 private:
  bool LeftPressOutsideControls() {
    ComRef<IHTMLWindow2> window;
    ComRef<IHTMLEventObj> event;
    if (FAILED(document_->get_parentWindow(window.Receive())) || !window ||
        FAILED(window->get_event(event.Receive())) || !event)
      return false;
    long button = 0;
    if (FAILED(event->get_button(&button)) || button != 1) return false;
    ComRef<IHTMLElement> element;
    // With no source element the walk below is skipped and the press counts as outside controls.
    event->get_srcElement(element.Receive());
    // Links and fields take their own presses; so does anything inside a link.
    for (int depth = 0; element && depth < 64; ++depth) {
      BString tag;
      // A tag that cannot be read only skips the check for that element; the walk still moves on
      // to its parent.
      if (SUCCEEDED(element->get_tagName(tag.Receive()))) {
        const std::wstring name = tag.Text();
        for (const wchar_t* control : {L"A", L"INPUT", L"BUTTON", L"SELECT", L"TEXTAREA", L"LABEL", L"OPTION"})
          if (_wcsicmp(name.c_str(), control) == 0) return false;
      }
      ComRef<IHTMLElement> parent;
      element->get_parentElement(parent.Receive());
      element = parent;
    }
    return true;
  }

  ComRef<IHTMLDocument2> document_;
  platform::WebBrowserEvents** events_;  // the browser's; null once it is gone
};

// The text of an event argument that may come by reference.
std::wstring TextOf(const VARIANT& value) {
  // Unwraps one level of by-reference variant; anything but a non-null BSTR yields empty text, and
  // SysStringLen keeps embedded nulls.
  const VARIANT* v = value.vt == (VT_VARIANT | VT_BYREF) ? value.pvarVal : &value;
  if (v == nullptr) return {};
  if (v->vt == VT_BSTR && v->bstrVal != nullptr) return std::wstring(v->bstrVal, SysStringLen(v->bstrVal));
  return {};
}

// Runs `handler` with the cancel flag `flag` points at, and writes its answer back.
template <class Handler>
void Cancelled(const VARIANT& flag, Handler&& handler) {
  // A flag that is not a by-reference bool makes the handler start from false, and its answer is
  // dropped.
  VARIANT_BOOL* cancelOut = flag.vt == (VT_BOOL | VT_BYREF) ? flag.pboolVal : nullptr;
  bool cancel = cancelOut != nullptr && *cancelOut != VARIANT_FALSE;
  handler(cancel);
  if (cancelOut != nullptr) *cancelOut = cancel ? VARIANT_TRUE : VARIANT_FALSE;
}

}  // namespace

void DispatchBrowserEvent(DISPID id, const DISPPARAMS& params, platform::WebBrowserEvents& events,
                          const std::function<bool(const VARIANT& sender)>& topLevel) {
  const VARIANT* args = params.rgvarg;  // the last argument first
  // A null array counts as no arguments, so every case below skips.
  const UINT count = args != nullptr ? params.cArgs : 0;
  switch (id) {
    case DISPID_BEFORENAVIGATE2:
      // (sender, url, flags, target frame, post data, headers, cancel)
      if (count == 7) {
        // The browser has 7 arguments, so args[6] is the sender, args[5] the URL and args[0] the
        // cancel flag. Frame navigations go on too, with top set to false.
        const bool top = topLevel(args[6]);
        Cancelled(args[0], [&](bool& cancel) { events.BeforeNavigate2(TextOf(args[5]), top, cancel); });
      }
      break;
    case DISPID_NAVIGATECOMPLETE2:
      // Completions of frames are dropped; only the browser's own reach the owner.
      if (count == 2 && topLevel(args[1])) events.NavigateComplete2(TextOf(args[0]));
      break;
    case DISPID_DOCUMENTCOMPLETE:
      if (count == 2 && topLevel(args[1])) events.DocumentComplete(TextOf(args[0]));
      break;
    case DISPID_NAVIGATEERROR:
      // With 5 arguments, args[3] is the URL and args[0] is the cancel flag.
      if (count == 5) Cancelled(args[0], [&](bool& cancel) { events.NavigateError(TextOf(args[3]), cancel); });
      break;
    case DISPID_WINDOWCLOSING:
      if (count == 2) Cancelled(args[0], [&](bool& cancel) { events.WindowClosing(cancel); });
      break;
    case DISPID_NEWWINDOW3:
      // Here the cancel flag is the second argument, args[3], and the URL is the last, args[0].
      if (count == 5) Cancelled(args[3], [&](bool& cancel) { events.NewWindow3(TextOf(args[0]), cancel); });
      break;
    default: break;
  }
}

// RefCounted starts at one reference, which the caller owns and must release.
IDocHostUIHandler* NewUiHandler(std::shared_ptr<platform::WebUiHandler> rules, IDocHostUIHandler* previous) {
  return new UiHandler(std::move(rules), previous);
}

IDispatch* NewPageMouseDown(IHTMLDocument2* document, platform::WebBrowserEvents** events) {
  return new MouseDownSink(document, events);
}

}  // namespace kxua::win32
