/*
 * Reads a window's client accessible object and its direct children through MSAA, and acts on
 * them. ClientObject gets the IAccessible. Node fills one AccessibleNode through Text, Number and
 * Place, each naming its target with the VARIANT that Child builds. ReadAccessibleTree builds the
 * root from CHILDID_SELF and then one node per child, and SearchControl works on that tree.
 */
#include "tools/kxua-demo/win32_accessible.h"

#include <oleacc.h>

#include <string>

namespace kxua::demo {

namespace {

// Child ids are VT_I4: CHILDID_SELF (0) names the object itself, and 1 up to the child count name
// its simple children.
VARIANT Child(long id) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

std::wstring Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), IAccessible& object, long id) {
  BSTR text = nullptr;
  // Any result but S_OK, such as S_FALSE for a property the object lacks, gives an empty string.
  if ((object.*get)(Child(id), &text) != S_OK || text == nullptr) return L"";
  std::wstring result(text, SysStringLen(text));
  SysFreeString(text);
  return result;
}

std::uint32_t Number(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*), IAccessible& object,
                     long id) {
  VARIANT value;
  VariantInit(&value);
  if ((object.*get)(Child(id), &value) != S_OK || value.vt != VT_I4) return 0;
  return static_cast<std::uint32_t>(value.lVal);
}

// Where the object is, in `window`'s client coordinates; nothing when it gives no
// place.
platform::Rect Place(IAccessible& object, long id, HWND window) {
  long left = 0, top = 0, width = 0, height = 0;
  if (object.accLocation(&left, &top, &width, &height, Child(id)) != S_OK) return {};
  POINT corner{left, top};
  ScreenToClient(window, &corner);
  // Screen left 500, top 300, width 80 and height 20, with the client origin at screen (400, 250),
  // gives {100, 50, 180, 70}.
  return {corner.x, corner.y, corner.x + width, corner.y + height};
}

platform::AccessibleNode Node(IAccessible& object, long id, HWND window) {
  platform::AccessibleNode node;
  node.role = static_cast<platform::AccessibleRole>(Number(&IAccessible::get_accRole, object, id));
  node.name = Text(&IAccessible::get_accName, object, id);
  node.description = Text(&IAccessible::get_accDescription, object, id);
  node.defaultAction = Text(&IAccessible::get_accDefaultAction, object, id);
  node.state = Number(&IAccessible::get_accState, object, id);
  node.bounds = Place(object, id, window);
  return node;
}

IAccessible* ClientObject(HWND window) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                        reinterpret_cast<void**>(&object))))
    return nullptr;
  return object;
}

}  // namespace

std::optional<platform::AccessibleNode> ReadAccessibleTree(HWND window) {
  IAccessible* object = ClientObject(window);
  if (object == nullptr) return std::nullopt;
  platform::AccessibleNode tree = Node(*object, CHILDID_SELF, window);
  long count = 0;
  object->get_accChildCount(&count);
  for (long id = 1; id <= count; ++id) tree.children.push_back(Node(*object, id, window));
  object->Release();
  return tree;
}

bool DoAccessibleDefaultAction(HWND window, std::size_t child) {
  IAccessible* object = ClientObject(window);
  if (object == nullptr) return false;
  // IAccessible numbers children from 1, because 0 is the object itself.
  const bool done = object->accDoDefaultAction(Child(static_cast<long>(child) + 1)) == S_OK;
  object->Release();
  return done;
}

ControlSearch SearchControl(HWND toast, HWND frame, const std::wstring& name) {
  const std::optional<platform::AccessibleNode> tree = ReadAccessibleTree(toast);
  if (!tree) return {};
  RECT area{};
  GetClientRect(frame, &area);
  // The frame's client rectangle, as its two corners, is mapped into the toast's client
  // coordinates, which the tree's bounds also use: a frame at (10, 20) turns {0, 0, 200, 100} into
  // {10, 20, 210, 120}.
  MapWindowPoints(frame, toast, reinterpret_cast<POINT*>(&area), 2);
  return SearchControl(*tree, {area.left, area.top, area.right, area.bottom}, name);
}

}  // namespace kxua::demo
