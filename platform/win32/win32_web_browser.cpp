// The system's WebBrowser control hosted in place in one of our windows: our client
// site (with the in-place site and frame the control asks for, and a document host
// handler of plain defaults), its DWebBrowserEvents2 sink, the web view's handler
// put in front of each document's, and the document's style, body and mouse.
#include <exdisp.h>
#include <exdispid.h>
#include <mshtmhst.h>
#include <mshtml.h>
#include <ocidl.h>

#include <memory>

#include "platform/win32/com_ref.h"
#include "platform/win32/win32_web_handlers.h"
#include "platform/win32/win32_platform.h"

namespace kxua::win32 {

namespace {

// The index of a collection's first item.
VARIANT FirstItem() {
  VARIANT index;
  VariantInit(&index);
  index.vt = VT_I4;
  index.lVal = 0;
  return index;
}

// Our client site: in-place site and frame for the control, a document host handler
// of plain defaults (the web view puts its own in front of it), and the event sink.
class Site final : public IOleClientSite,
                   public IOleInPlaceSite,
                   public IOleInPlaceFrame,
                   public IDocHostUIHandler,
                   public IDispatch,
                   private RefCounted {
 public:
  Site(HWND parent, platform::WebBrowserEvents& events) : parent_(parent), events_(&events) {}

  // The browser is going: no event reaches its owner any more.
  void Detach() {
    events_ = nullptr;
    browser_.Reset();
    inPlace_.Reset();
  }
  // Must come before the control is given this site: GetWindowContext, called during in-place
  // activation, hands out rect_, and TopLevel compares senders against browser_.
  void SetBrowser(IWebBrowser2* browser, IOleInPlaceObject* inPlace, const RECT& rect) {
    browser_ = ComRef<IWebBrowser2>(browser);
    inPlace_ = ComRef<IOleInPlaceObject>(inPlace);
    rect_ = rect;
  }
  // Only the rectangle handed out by later GetWindowContext calls; SetBounds moves the live
  // control itself.
  void SetRect(const RECT& rect) { rect_ = rect; }
  // The field's address, not its value, so whoever keeps it also sees the null Detach writes.
  platform::WebBrowserEvents** EventsSlot() { return &events_; }

  // Each interface ID is answered by the base class that implements it. IOleWindow goes to the
  // in-place site, though the frame inherits it too. DWebBrowserEvents2 is served by the IDispatch
  // base, since those events arrive through Invoke.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IOleClientSite)
      *object = static_cast<IOleClientSite*>(this);
    else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceSite)
      *object = static_cast<IOleInPlaceSite*>(this);
    else if (iid == IID_IOleInPlaceUIWindow || iid == IID_IOleInPlaceFrame)
      *object = static_cast<IOleInPlaceFrame*>(this);
    else if (iid == IID_IDocHostUIHandler)
      *object = static_cast<IDocHostUIHandler*>(this);
    else if (iid == IID_IDispatch || iid == DIID_DWebBrowserEvents2)
      *object = static_cast<IDispatch*>(this);
    else {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    // A successful query hands out a new reference, which the caller releases.
    AddRef();
    return S_OK;
  }
  KXUA_REFCOUNTED

  // IOleClientSite.
  HRESULT STDMETHODCALLTYPE SaveObject() override { return E_NOTIMPL; }
  // Output pointers are set to null even on failure, so callers never release garbage.
  HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker** moniker) override {
    if (moniker != nullptr) *moniker = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** container) override {
    if (container != nullptr) *container = nullptr;
    return E_NOINTERFACE;
  }
  HRESULT STDMETHODCALLTYPE ShowObject() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }

  // IOleWindow, for the site and the frame alike.
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
    if (window == nullptr) return E_POINTER;
    *window = parent_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IOleInPlaceSite.
  HRESULT STDMETHODCALLTYPE CanInPlaceActivate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnInPlaceActivate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnUIActivate() override { return S_OK; }
  // The control asks here where it lives. The frame is this object, with a reference added because
  // the caller owns the returned pointer. There is no separate document window. Position and clip
  // are both rect_, so nothing inside the control's own area is clipped, and no accelerator table
  // is offered.
  HRESULT STDMETHODCALLTYPE GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                             LPRECT position, LPRECT clip, LPOLEINPLACEFRAMEINFO info) override {
    if (frame == nullptr || document == nullptr || position == nullptr || clip == nullptr || info == nullptr)
      return E_POINTER;
    *frame = static_cast<IOleInPlaceFrame*>(this);
    AddRef();
    *document = nullptr;
    *position = rect_;
    *clip = rect_;
    info->fMDIApp = FALSE;
    info->hwndFrame = parent_;
    info->haccel = nullptr;
    info->cAccelEntries = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Scroll(SIZE) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnUIDeactivate(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnInPlaceDeactivate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE DiscardUndoState() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DeactivateAndUndo() override { return E_NOTIMPL; }
  // The control's requested rectangle is applied at once as both position and clip.
  HRESULT STDMETHODCALLTYPE OnPosRectChange(LPCRECT rect) override {
    if (rect != nullptr && inPlace_) inPlace_->SetObjectRects(rect, rect);
    return S_OK;
  }

  // IOleInPlaceUIWindow and IOleInPlaceFrame: no toolbars, menus or status bar.
  HRESULT STDMETHODCALLTYPE GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
  // This error refuses border space, so the control places no toolbars around itself.
  HRESULT STDMETHODCALLTYPE RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
  HRESULT STDMETHODCALLTYPE SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE RemoveMenus(HMENU) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetStatusText(LPCOLESTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override { return S_OK; }
  // S_FALSE: the message is not ours and is processed normally.
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

  // IDocHostUIHandler: the browser's own behaviour throughout.
  HRESULT STDMETHODCALLTYPE ShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*) override { return S_FALSE; }
  // E_NOTIMPL leaves the browser's default host flags in force.
  HRESULT STDMETHODCALLTYPE GetHostInfo(DOCHOSTUIINFO*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE ShowUI(DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*, IOleInPlaceFrame*,
                                   IOleInPlaceUIWindow*) override {
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE HideUI() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE UpdateUI() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnDocWindowActivate(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG, const GUID*, DWORD) override { return S_FALSE; }
  HRESULT STDMETHODCALLTYPE GetOptionKeyPath(LPOLESTR* key, DWORD) override {
    if (key != nullptr) *key = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetDropTarget(IDropTarget*, IDropTarget** result) override {
    if (result != nullptr) *result = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetExternal(IDispatch** external) override {
    if (external != nullptr) *external = nullptr;
    return E_NOTIMPL;
  }
  // S_FALSE with a null result keeps the URL unchanged.
  HRESULT STDMETHODCALLTYPE TranslateUrl(DWORD, LPWSTR, LPWSTR* result) override {
    if (result != nullptr) *result = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE FilterDataObject(IDataObject*, IDataObject** result) override {
    if (result != nullptr) *result = nullptr;
    return S_FALSE;
  }

  // IDispatch: the browser's events.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count != nullptr) *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO*, UINT*) override {
    // The result starts empty for every event, including the ones ignored below.
    if (result != nullptr) VariantInit(result);
    if (events_ == nullptr || params == nullptr) return S_OK;
    // The site may be left by its browser inside an owner's handler: it stays alive
    // for the rest of this call.
    ComRef<IDispatch> self(static_cast<IDispatch*>(this));
    // Lets DispatchBrowserEvent tell the top-level document's events from those of frames inside
    // it.
    const auto topLevel = [this](const VARIANT& sender) { return TopLevel(sender); };
    // Dispatch arguments arrive in reverse order: for DocumentComplete rgvarg[1] is the sending
    // browser and rgvarg[0] the URL. Each completed top-level document gets a fresh mouse listener
    // before the owner's handler runs.
    if (id == DISPID_DOCUMENTCOMPLETE && params->cArgs == 2 && TopLevel(params->rgvarg[1])) ListenToMouse();
    DispatchBrowserEvent(id, *params, *events_, topLevel);
    return S_OK;
  }

 private:
  ~Site() override = default;

  // Events of the browser's own document, not of frames inside it.
  bool TopLevel(const VARIANT& sender) {
    // Different interface pointers may belong to one object, so identity is compared through
    // IUnknown, which COM requires to be the same pointer for the same object.
    if (sender.vt != VT_DISPATCH || sender.pdispVal == nullptr || !browser_) return false;
    ComRef<IUnknown> a = Query<IUnknown>(sender.pdispVal);
    ComRef<IUnknown> b = Query<IUnknown>(browser_.Get());
    return a.Get() == b.Get();
  }

  // Assigning onmousedown replaces any handler the page set itself. The sink gets the address of
  // events_, so a later Detach reaches it as well.
  void ListenToMouse() {
    ComRef<IDispatch> document;
    if (FAILED(browser_->get_Document(document.Receive())) || !document) return;
    ComRef<IHTMLDocument2> html = Query<IHTMLDocument2>(document.Get());
    if (!html) return;
    IDispatch* sink = NewPageMouseDown(html.Get(), &events_);
    VARIANT handler;
    VariantInit(&handler);
    handler.vt = VT_DISPATCH;
    handler.pdispVal = sink;
    html->put_onmousedown(handler);
    // The document's handler property keeps the sink; this drops the reference from
    // NewPageMouseDown without VariantClear on handler, which would release it as well.
    sink->Release();
  }

  // The window the control is placed in, returned as both site and frame window.
  HWND parent_;
  // Null once detached.
  platform::WebBrowserEvents* events_;
  ComRef<IWebBrowser2> browser_;
  ComRef<IOleInPlaceObject> inPlace_;
  RECT rect_{};
};

class Win32WebBrowser final : public platform::WebBrowser {
 public:
  // Takes over the OLE initialisation of the thread made for it.
  static std::unique_ptr<Win32WebBrowser> Create(HWND parent, const RECT& rect, platform::WebBrowserEvents& events) {
    // Balanced by OleUninitialize in the destructor, which also runs when Start fails and the new
    // object is discarded on return.
    const HRESULT ole = OleInitialize(nullptr);
    if (FAILED(ole)) return nullptr;
    std::unique_ptr<Win32WebBrowser> browser(new Win32WebBrowser(parent, events));
    if (!browser->Start(rect)) return nullptr;
    return browser;
  }

  // Order matters: the owner is cut off first so teardown raises no events, then the event
  // connection, navigation and activation stop, the control lets go of the site, and our control
  // pointers go before the site's last reference. OLE is shut down only after every COM object is
  // released. Each step checks for a pointer, as Start may have failed partway.
  ~Win32WebBrowser() override {
    site_->Detach();
    if (connection_ && cookie_ != 0) connection_->Unadvise(cookie_);
    connection_.Reset();
    if (browser_) browser_->Stop();
    if (inPlace_) inPlace_->InPlaceDeactivate();
    if (object_) {
      object_->Close(OLECLOSE_NOSAVE);
      object_->SetClientSite(nullptr);
    }
    inPlace_.Reset();
    browser_.Reset();
    object_.Reset();
    site_->Release();
    OleUninitialize();
  }

  void Navigate(const std::wstring& url) override {
    BString address(url);
    VARIANT empty;
    VariantInit(&empty);
    // Empty variants leave flags, target frame, post data and headers at their defaults.
    browser_->Navigate(address.Get(), &empty, &empty, &empty, &empty);
  }

  void SetBounds(const platform::Rect& bounds) override {
    const RECT rect{bounds.left, bounds.top, bounds.right, bounds.bottom};
    site_->SetRect(rect);
    if (inPlace_) inPlace_->SetObjectRects(&rect, &rect);
  }

  // Returns false while there is no document yet. The new handler is given the previous one to
  // pass on what it does not handle; the document keeps its own reference, so ours is released
  // after SetUIHandler.
  bool SetUiHandler(std::shared_ptr<platform::WebUiHandler> rules) override {
    ComRef<IDispatch> document;
    if (FAILED(browser_->get_Document(document.Receive())) || !document) return false;
    ComRef<ICustomDoc> custom = Query<ICustomDoc>(document.Get());
    if (!custom) return false;
    // The document's handler until now is the one its client site gives.
    ComRef<IDocHostUIHandler> previous;
    if (ComRef<IOleObject> object = Query<IOleObject>(document.Get())) {
      ComRef<IOleClientSite> site;
      if (SUCCEEDED(object->GetClientSite(site.Receive())) && site)
        previous = Query<IDocHostUIHandler>(site.Get());
    }
    IDocHostUIHandler* handler = NewUiHandler(std::move(rules), previous.Get());
    const HRESULT result = custom->SetUIHandler(handler);
    handler->Release();
    return SUCCEEDED(result);
  }

  // Rules go into the document's first style sheet, or into a new one if it has none. Index -1
  // appends each rule after the existing ones, and a rule the sheet rejects is skipped silently.
  void AddStyleRules(const std::vector<platform::StyleRule>& rules) override {
    ComRef<IHTMLDocument2> document = Document();
    if (!document) return;
    ComRef<IHTMLStyleSheet> sheet = FirstStyleSheet(document.Get());
    if (!sheet) sheet = NewStyleSheet(document.Get());
    if (!sheet) return;
    for (const platform::StyleRule& rule : rules) {
      BString selector(rule.selector), declaration(rule.declaration);
      long index = 0;
      sheet->addRule(selector.Get(), declaration.Get(), -1, &index);
    }
  }

  // False only without a document; a missing body still counts as done.
  bool TurnOffBodyScroll() override {
    ComRef<IHTMLDocument2> document = Document();
    if (!document) return false;
    ComRef<IHTMLElement> body;
    if (SUCCEEDED(document->get_body(body.Receive())) && body)
      if (ComRef<IHTMLBodyElement> element = Query<IHTMLBodyElement>(body.Get())) {
        BString no(L"no");
        element->put_scroll(no.Get());
      }
    return true;
  }

  std::wstring Title() override {
    ComRef<IHTMLDocument2> document = Document();
    BSTR title = nullptr;
    if (!document || FAILED(document->get_title(&title)) || title == nullptr) return {};
    // SysStringLen gives the length, so embedded null characters are kept; the caller owns the
    // BSTR and frees it.
    std::wstring result(title, SysStringLen(title));
    SysFreeString(title);
    return result;
  }

 private:
  // site_ is created holding the one reference released at the end of the destructor.
  Win32WebBrowser(HWND parent, platform::WebBrowserEvents& events)
      : parent_(parent), site_(new Site(parent, events)) {}

  // Any failure returns false and leaves partial state for the destructor. The site learns the
  // browser and rectangle before it becomes the client site, since in-place activation at DoVerb
  // asks it for the window context. Events are connected last, once the control is active.
  bool Start(const RECT& rect) {
    if (FAILED(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                reinterpret_cast<void**>(object_.Receive()))))
      return false;
    browser_ = Query<IWebBrowser2>(object_.Get());
    inPlace_ = Query<IOleInPlaceObject>(object_.Get());
    if (!browser_ || !inPlace_) return false;
    site_->SetBrowser(browser_.Get(), inPlace_.Get(), rect);
    if (FAILED(object_->SetClientSite(static_cast<IOleClientSite*>(site_)))) return false;
    // No script error boxes or other dialogs of the browser's own.
    browser_->put_Silent(VARIANT_TRUE);
    RECT place = rect;
    if (FAILED(object_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, static_cast<IOleClientSite*>(site_), 0,
                               parent_, &place)))
      return false;
    ComRef<IConnectionPointContainer> container = Query<IConnectionPointContainer>(object_.Get());
    if (!container || FAILED(container->FindConnectionPoint(DIID_DWebBrowserEvents2, connection_.Receive())) ||
        !connection_ || FAILED(connection_->Advise(static_cast<IDispatch*>(site_), &cookie_)))
      return false;
    return true;
  }

  ComRef<IHTMLDocument2> Document() {
    ComRef<IDispatch> document;
    // Empty before the first document exists or when it is not HTML.
    if (FAILED(browser_->get_Document(document.Receive())) || !document) return {};
    return Query<IHTMLDocument2>(document.Get());
  }

  // Empty when the document has no sheets; the returned item variant is cleared, so only the
  // queried reference stays.
  static ComRef<IHTMLStyleSheet> FirstStyleSheet(IHTMLDocument2* document) {
    ComRef<IHTMLStyleSheetsCollection> sheets;
    long length = 0;
    if (FAILED(document->get_styleSheets(sheets.Receive())) || !sheets || FAILED(sheets->get_length(&length)) ||
        length <= 0)
      return {};
    VARIANT index = FirstItem(), item;
    VariantInit(&item);
    ComRef<IHTMLStyleSheet> sheet;
    if (SUCCEEDED(sheets->item(&index, &item)) && item.vt == VT_DISPATCH)
      sheet = Query<IHTMLStyleSheet>(item.pdispVal);
    VariantClear(&item);
    return sheet;
  }

  // A style element of type "text/css" put into the document's head.
  static ComRef<IHTMLStyleSheet> NewStyleSheet(IHTMLDocument2* document) {
    ComRef<IHTMLElement> style;
    BString tag(L"style");
    if (FAILED(document->createElement(tag.Get(), style.Receive())) || !style) return {};
    BString type(L"type");
    VARIANT css;
    VariantInit(&css);
    css.vt = VT_BSTR;
    css.bstrVal = SysAllocString(L"text/css");
    style->setAttribute(type.Get(), css, 0);
    VariantClear(&css);

    ComRef<IHTMLDocument3> document3 = Query<IHTMLDocument3>(document);
    ComRef<IHTMLElementCollection> heads;
    BString head(L"HEAD");
    if (!document3 || FAILED(document3->getElementsByTagName(head.Get(), heads.Receive())) || !heads) return {};
    VARIANT index = FirstItem(), none;
    VariantInit(&none);
    ComRef<IDispatch> headElement;
    if (FAILED(heads->item(index, none, headElement.Receive())) || !headElement) return {};
    ComRef<IHTMLDOMNode> headNode = Query<IHTMLDOMNode>(headElement.Get());
    ComRef<IHTMLDOMNode> styleNode = Query<IHTMLDOMNode>(style.Get());
    ComRef<IHTMLDOMNode> added;
    if (!headNode || !styleNode || FAILED(headNode->appendChild(styleNode.Get(), added.Receive()))) return {};
    ComRef<IHTMLStyleElement> element = Query<IHTMLStyleElement>(style.Get());
    ComRef<IHTMLStyleSheet> sheet;
    if (element) element->get_styleSheet(sheet.Receive());
    return sheet;
  }

  HWND parent_;
  // Released by hand in the destructor, so not a ComRef.
  Site* site_;  // one reference of ours
  ComRef<IOleObject> object_;
  ComRef<IWebBrowser2> browser_;
  ComRef<IOleInPlaceObject> inPlace_;
  ComRef<IConnectionPoint> connection_;
  DWORD cookie_ = 0;
};

}  // namespace

// The platform rectangle converts field by field to a RECT, and the opaque window handle is read
// as an HWND.
std::unique_ptr<platform::WebBrowser> Win32Platform::CreateWebBrowser(WindowHandle parent, const Rect& bounds,
                                                                      platform::WebBrowserEvents& events) {
  const RECT rect{bounds.left, bounds.top, bounds.right, bounds.bottom};
  return Win32WebBrowser::Create(reinterpret_cast<HWND>(parent), rect, events);
}

}  // namespace kxua::win32
