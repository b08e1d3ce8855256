// Accessibility on Win32: the window's client object, an IAccessible over the tree
// its source builds, handed out on WM_GETOBJECT; and the events, through
// NotifyWinEvent.
#include "platform/win32/win32_platform.h"

#include <oleacc.h>

#include <atomic>
#include <new>
#include <optional>

#include "platform/win32/com_ref.h"

namespace kxua::win32 {

namespace {

// The interface's id from its declaration: the import library of oleacc offers
// IID_IAccessible as a code stub, not as the id itself.
const IID& kIidAccessible = __uuidof(IAccessible);

// The window property that holds the window's AccessibleSource.
constexpr wchar_t kSourceProperty[] = L"KXUAAccessibleSource";

// The object a client holds may outlive the window: it looks the source up on every
// call, so once the window or its source is gone it answers that it is no longer
// connected.
class WindowAccessible final : public IAccessible {
 public:
  // The creator gets the first reference, since the count starts at 1; AnswerGetObject adopts it
  // rather than adding another.
  explicit WindowAccessible(HWND window) : window_(window) {}

  // --- IUnknown ---
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    // IUnknown, IDispatch and IAccessible all resolve to the same pointer, because IAccessible
    // derives from IDispatch; each success adds a reference that the caller must release.
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) ||
        IsEqualIID(iid, kIidAccessible)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count after the decrement is kept in a local, because at zero the object is deleted
    // before the value is returned.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // --- IDispatch: clients use the IAccessible methods directly ---
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    // A count of 0 tells clients that no type information is offered, which matches GetTypeInfo,
    // GetIDsOfNames and Invoke refusing.
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // --- IAccessible ---
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (parent == nullptr) return E_POINTER;
    *parent = nullptr;
    // Once the window is destroyed, the handle is not passed to the system; the call reports not
    // connected, as the tree-based methods do through Source.
    if (!IsWindow(window_)) return CO_E_OBJNOTCONNECTED;
    // The system's object for the window frame, as for any window.
    return CreateStdAccessibleObject(window_, OBJID_WINDOW, IID_IDispatch, reinterpret_cast<void**>(parent));
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    if (count == nullptr) return E_POINTER;
    platform::AccessibleNode tree;
    // The tree is rebuilt from the source on every call, so the count is always that of the
    // current tree.
    if (const HRESULT hr = Tree(tree); FAILED(hr)) return hr;
    *count = static_cast<long>(tree.children.size());
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    const platform::AccessibleNode* node = nullptr;
    platform::AccessibleNode tree;
    // Find still runs, so an id out of range or a disconnected window returns its error instead of
    // S_FALSE.
    if (const HRESULT hr = Find(child, tree, node); FAILED(hr)) return hr;
    // The children are simple elements, reached through this object by their id.
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // Every node has a name, so the optional is always set: an empty name gives S_FALSE with a
    // null string, never DISP_E_MEMBERNOTFOUND.
    return Text(child, name, [](const platform::AccessibleNode& n) { return std::optional(n.name); });
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR* value) override { return None(value); }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return Text(child, description,
                [](const platform::AccessibleNode& n) { return std::optional(n.description); });
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    // The node's role and state values reach the client unchanged as VT_I4 numbers.
    return Number(child, role, [](const platform::AccessibleNode& n) { return static_cast<long>(n.role); });
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return Number(child, state, [](const platform::AccessibleNode& n) { return static_cast<long>(n.state); });
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override { return None(help); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
    if (file != nullptr) *file = nullptr;
    if (topic != nullptr) *topic = 0;
    return DISP_E_MEMBERNOTFOUND;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override {
    return None(shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (focus == nullptr) return E_POINTER;
    VariantInit(focus);
    platform::AccessibleNode tree;
    if (const HRESULT hr = Tree(tree); FAILED(hr)) return hr;
    // The first focused child in list order wins, and it is reported by its 1-based id: with three
    // children where the second is focused, lVal is 2.
    for (std::size_t i = 0; i < tree.children.size(); ++i)
      if ((tree.children[i].state & platform::accessible_state::Focused) != 0) {
        focus->vt = VT_I4;
        focus->lVal = static_cast<long>(i + 1);
        return S_OK;
      }
    // When no child is focused and the window itself is not focused either, focus stays VT_EMPTY
    // with S_OK, meaning that nothing in this object has the focus.
    if (GetFocus() == window_) {
      focus->vt = VT_I4;
      focus->lVal = CHILDID_SELF;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (selection == nullptr) return E_POINTER;
    VariantInit(selection);
    return DISP_E_MEMBERNOTFOUND;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    // Unlike name and description, an empty action counts as none at all and yields
    // DISP_E_MEMBERNOTFOUND.
    return Text(child, action, [](const platform::AccessibleNode& n) -> std::optional<std::wstring> {
      if (n.defaultAction.empty()) return std::nullopt;
      return n.defaultAction;
    });
  }
  HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_POINTER;
    *left = *top = *width = *height = 0;
    const platform::AccessibleNode* node = nullptr;
    platform::AccessibleNode tree;
    if (const HRESULT hr = Find(child, tree, node); FAILED(hr)) return hr;
    // Node bounds are in client coordinates and only the corner is moved to the screen: for bounds
    // (10,20)-(60,40) in a client area whose origin is at screen (300,200), the result is left
    // 310, top 220, width 50, height 20.
    POINT corner{node->bounds.left, node->bounds.top};
    ClientToScreen(window_, &corner);
    *left = corner.x;
    *top = corner.y;
    *width = node->bounds.Width();
    *height = node->bounds.Height();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    if (end == nullptr) return E_POINTER;
    VariantInit(end);
    const platform::AccessibleNode* node = nullptr;
    platform::AccessibleNode tree;
    if (const HRESULT hr = Find(start, tree, node); FAILED(hr)) return hr;
    const long count = static_cast<long>(tree.children.size());
    // Find has already checked that start is VT_I4, so lVal is meaningful here.
    const long from = start.lVal;
    long to = 0;
    switch (direction) {
      // Only the flat list is walked. From the window, FIRSTCHILD gives 1 and LASTCHILD gives
      // count. Children have no children, and the window has no siblings here, so those cases
      // become 0 and then S_FALSE.
      case NAVDIR_FIRSTCHILD: to = from == CHILDID_SELF ? 1 : 0; break;
      case NAVDIR_LASTCHILD: to = from == CHILDID_SELF ? count : 0; break;
      case NAVDIR_NEXT: to = from == CHILDID_SELF ? 0 : from + 1; break;
      case NAVDIR_PREVIOUS: to = from == CHILDID_SELF ? 0 : from - 1; break;
      default: return DISP_E_MEMBERNOTFOUND;  // spatial moves are the system's
    }
    // For example, NEXT from child 3 of 3 gives 4, which is past count, so the answer is S_FALSE
    // with an empty end.
    if (to < 1 || to > count) return S_FALSE;
    end->vt = VT_I4;
    end->lVal = to;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
    if (hit == nullptr) return E_POINTER;
    VariantInit(hit);
    platform::AccessibleNode tree;
    if (const HRESULT hr = Tree(tree); FAILED(hr)) return hr;
    POINT point{x, y};
    // Clients pass screen coordinates, while the tree's bounds are in client coordinates.
    ScreenToClient(window_, &point);
    const auto inside = [&point](const platform::Rect& r) {
      return point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom;
    };
    if (!inside(tree.bounds)) return S_FALSE;
    hit->vt = VT_I4;
    hit->lVal = CHILDID_SELF;
    // The loop does not stop at the first match, so where children's bounds overlap, the last one
    // listed that contains the point is reported.
    for (std::size_t i = 0; i < tree.children.size(); ++i)
      if (inside(tree.children[i].bounds)) hit->lVal = static_cast<long>(i + 1);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    const platform::AccessibleNode* node = nullptr;
    platform::AccessibleNode tree;
    if (const HRESULT hr = Find(child, tree, node); FAILED(hr)) return hr;
    // The window itself has no action; a child's 1-based id becomes its index in the source's
    // list.
    if (child.lVal == CHILDID_SELF) return DISP_E_MEMBERNOTFOUND;
    platform::AccessibleSource* source = Source();
    if (source == nullptr) return CO_E_OBJNOTCONNECTED;
    // A false answer from the source is reported as E_FAIL.
    return source->DoDefaultAction(static_cast<std::size_t>(child.lVal - 1)) ? S_OK : E_FAIL;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  // The window's source, on the window's own thread only: the tree belongs to it.
  platform::AccessibleSource* Source() const {
    // On any other thread the source is treated as absent, so every call made from there reports
    // CO_E_OBJNOTCONNECTED instead of touching the tree.
    if (!IsWindow(window_) || GetWindowThreadProcessId(window_, nullptr) != GetCurrentThreadId())
      return nullptr;
    return static_cast<platform::AccessibleSource*>(GetPropW(window_, kSourceProperty));
  }
  // The whole tree is copied into `tree`; bad_alloc becomes E_OUTOFMEMORY, so that it does not
  // propagate out through the COM call.
  HRESULT Tree(platform::AccessibleNode& tree) const {
    platform::AccessibleSource* source = Source();
    if (source == nullptr) return CO_E_OBJNOTCONNECTED;
    try {
      tree = source->AccessibleTree();
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    }
    return S_OK;
  }
  // The object `child` names: the window for CHILDID_SELF, a child by its id.
  HRESULT Find(const VARIANT& child, platform::AccessibleNode& tree,
               const platform::AccessibleNode*& node) const {
    // `node` points into the caller's `tree`, so it is valid only while that local lives; this is
    // why every caller declares both together.
    if (child.vt != VT_I4) return E_INVALIDARG;
    if (const HRESULT hr = Tree(tree); FAILED(hr)) return hr;
    if (child.lVal == CHILDID_SELF) {
      node = &tree;
      return S_OK;
    }
    // Child ids run from 1 to the number of children; 0 is CHILDID_SELF, handled above.
    if (child.lVal < 1 || static_cast<std::size_t>(child.lVal) > tree.children.size()) return E_INVALIDARG;
    node = &tree.children[static_cast<std::size_t>(child.lVal - 1)];
    return S_OK;
  }
  template <typename Read>
  HRESULT Text(const VARIANT& child, BSTR* out, Read read) const {
    // When read gives nothing, the result is DISP_E_MEMBERNOTFOUND; an empty text gives S_FALSE
    // with a null string; otherwise a new BSTR is returned for the client to free.
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    const platform::AccessibleNode* node = nullptr;
    platform::AccessibleNode tree;
    if (const HRESULT hr = Find(child, tree, node); FAILED(hr)) return hr;
    const std::optional<std::wstring> text = read(*node);
    if (!text) return DISP_E_MEMBERNOTFOUND;
    if (text->empty()) return S_FALSE;
    *out = SysAllocStringLen(text->data(), static_cast<UINT>(text->size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
  }
  // A property none of the objects has.
  static HRESULT None(BSTR* out) {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    return DISP_E_MEMBERNOTFOUND;
  }
  template <typename Read>
  HRESULT Number(const VARIANT& child, VARIANT* out, Read read) const {
    // The variant is cleared first, so on any failure the client finds VT_EMPTY.
    if (out == nullptr) return E_POINTER;
    VariantInit(out);
    const platform::AccessibleNode* node = nullptr;
    platform::AccessibleNode tree;
    if (const HRESULT hr = Find(child, tree, node); FAILED(hr)) return hr;
    out->vt = VT_I4;
    out->lVal = read(*node);
    return S_OK;
  }

  // Only the handle is stored; the source is looked up through the window property on every call.
  HWND window_;
  // The count is atomic, so AddRef and Release stay consistent even when they are called from
  // different threads.
  std::atomic<ULONG> references_{1};
};

}  // namespace

// Returning nothing leaves the message to the window's default handling; only the client object of
// a window with a source set gets our object.
std::optional<LRESULT> AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam) {
  // The id arrives as a 32-bit value, sign-extended or not on 64-bit systems.
  if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) return std::nullopt;
  if (GetPropW(window, kSourceProperty) == nullptr) return std::nullopt;
  auto* object = new (std::nothrow) WindowAccessible(window);
  if (object == nullptr) return std::nullopt;
  // `owned` releases the construction reference on return. By then LresultFromObject holds its
  // own, so the object lives exactly as long as the client keeps it.
  const ComRef<IAccessible> owned = ComRef<IAccessible>::Adopt(object);
  // LresultFromObject takes a reference of its own for the client.
  return LresultFromObject(kIidAccessible, wParam, owned.Get());
}

// Objects already handed out stay alive, but from then on they report not connected.
void ForgetAccessibleSource(HWND window) { RemovePropW(window, kSourceProperty); }

// The property keeps only the raw pointer without owning it, so the source must remain valid until
// it is cleared with null or through ForgetAccessibleSource.
void Win32Platform::SetAccessibleSource(WindowHandle window, platform::AccessibleSource* source) {
  const HWND hwnd = reinterpret_cast<HWND>(window);
  if (source != nullptr)
    SetPropW(hwnd, kSourceProperty, source);
  else
    RemovePropW(hwnd, kSourceProperty);
}

// Child 0 stands for the window itself; any other child number is passed through as the 1-based id
// the object's methods use, and the event value is passed on as the WinEvent id.
void Win32Platform::RaiseAccessibleEvent(WindowHandle window, platform::AccessibleEvent event, int child) {
  NotifyWinEvent(static_cast<DWORD>(event), reinterpret_cast<HWND>(window), OBJID_CLIENT,
                 child == 0 ? CHILDID_SELF : child);
}

bool Win32Platform::KeyHeld(std::uint32_t virtualKey) {
  // The high bit of GetKeyState is set while the key is down, as of the last message this thread
  // received.
  return (GetKeyState(static_cast<int>(virtualKey)) & 0x8000) != 0;
}

}  // namespace kxua::win32
