// What layouts may set on every control.
#include "ui/control.h"
#include "ui/layout_values.h"

namespace kxua::ui {

namespace lv = layout_values;
using lv::Json;

// Each entry in the returned table maps a layout property name to a setter. The setter casts the
// component with lv::As<Control>, converts the JSON value with a layout_values helper and calls
// one Control setter. The first slot of the result stays null here, as it does for Form and Frame;
// EllipsisLabel and HtmlLabel put lv::MakeComponent in that slot.
ClassInfo Control::LayoutClass() {
  PropertyTable t;
  // Left, Top, Width and Height take any integer lv::Int accepts, with no IntIn bounds as margins
  // have. Each value goes through lv::Px with the layout context before it reaches the setter.
  t["Left"] = [](Component& c, const Json& v, LayoutContext& x) { lv::As<Control>(c).SetLeft(lv::Px(x, lv::Int(v))); };
  t["Top"] = [](Component& c, const Json& v, LayoutContext& x) { lv::As<Control>(c).SetTop(lv::Px(x, lv::Int(v))); };
  t["Width"] = [](Component& c, const Json& v, LayoutContext& x) { lv::As<Control>(c).SetWidth(lv::Px(x, lv::Int(v))); };
  t["Height"] = [](Component& c, const Json& v, LayoutContext& x) { lv::As<Control>(c).SetHeight(lv::Px(x, lv::Int(v))); };
  t["Align"] = [](Component& c, const Json& v, LayoutContext&) {
    // Only these six names are mapped to Align.
    lv::As<Control>(c).SetAlign(lv::EnumOf<Align>(v, {{"alNone", Align::None}, {"alTop", Align::Top},
                                              {"alBottom", Align::Bottom}, {"alLeft", Align::Left},
                                              {"alRight", Align::Right}, {"alClient", Align::Client}}));
  };
  t["AlignWithMargins"] = [](Component& c, const Json& v, LayoutContext&) {
    lv::As<Control>(c).SetAlignWithMargins(lv::Bool(v));
  };
  // This loop adds eight properties, Margins.Left to Margins.Bottom and Padding.Left to
  // Padding.Bottom. pick turns the side name into a reference to one field of a Spacing. The name
  // is captured by value, so each lambda keeps its own side after the loop ends. Only "Bottom"
  // reaches the final branch.
  for (const char* side : {"Left", "Top", "Right", "Bottom"}) {
    const std::string s = side;
    auto pick = [s](Spacing& spacing) -> int& {
      return s == "Left" ? spacing.left : s == "Top" ? spacing.top : s == "Right" ? spacing.right : spacing.bottom;
    };
    // The setter reads, changes and writes back: it copies the current margins, changes one side
    // and sets the whole Spacing again. Setting Margins.Left therefore leaves the other three
    // sides as they were.
    t["Margins." + s] = [pick](Component& c, const Json& v, LayoutContext& x) {
      Spacing m = lv::As<Control>(c).Margins();
      // The value is bounded to 0..10000 in layout units before lv::Px converts it.
      pick(m) = lv::Px(x, lv::IntIn(v, 0, 10000));
      lv::As<Control>(c).SetMargins(m);
    };
    t["Padding." + s] = [pick](Component& c, const Json& v, LayoutContext& x) {
      Spacing p = lv::As<Control>(c).Padding();
      pick(p) = lv::Px(x, lv::IntIn(v, 0, 10000));
      lv::As<Control>(c).SetPadding(p);
    };
  }
  // Each array element names one anchor, and their bits are ORed together, so ["akLeft", "akTop"]
  // sets both. An empty array gives 0, no anchors, and a repeated name changes nothing. A
  // non-array value throws before the control is touched.
  t["Anchors"] = [](Component& c, const Json& v, LayoutContext&) {
    if (!v.is_array()) throw PropertyError("expects a list of anchors");
    std::uint8_t anchors = 0;
    for (const Json& a : v)
      anchors |= lv::EnumOf<std::uint8_t>(a, {{"akLeft", anchor::Left}, {"akTop", anchor::Top},
                                          {"akRight", anchor::Right}, {"akBottom", anchor::Bottom}});
    lv::As<Control>(c).SetAnchors(anchors);
  };
  t["AutoSize"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<Control>(c).SetAutoSize(lv::Bool(v)); };
  // This loop adds the four Constraints properties with the same copy, change and write-back
  // pattern as margins, bounded to 0..100000 before lv::Px. The conditional expression picks an
  // int lvalue, so the assignment writes straight into the chosen field of the copy.
  for (const char* limit : {"MinWidth", "MinHeight", "MaxWidth", "MaxHeight"}) {
    const std::string l = limit;
    t["Constraints." + l] = [l](Component& c, const Json& v, LayoutContext& x) {
      SizeConstraints k = lv::As<Control>(c).Constraints();
      const int n = lv::Px(x, lv::IntIn(v, 0, 100000));
      (l == "MinWidth" ? k.minWidth : l == "MinHeight" ? k.minHeight : l == "MaxWidth" ? k.maxWidth : k.maxHeight) = n;
      lv::As<Control>(c).SetConstraints(k);
    };
  }
  // Every frame paints its controls double-buffered already; layouts still say so.
  t["DoubleBuffered"] = [](Component&, const Json& v, LayoutContext&) { lv::Bool(v); };
  // Visible is applied directly, as a boolean read with lv::Bool.
  t["Visible"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<Control>(c).SetVisible(lv::Bool(v)); };
  // Puts the control into the named one, last of the controls there (also when it
  // is there already): a layout puts a control it inherits into a panel of its own.
  t["Parent"] = [](Component& c, const Json& v, LayoutContext& x) {
    Control& control = lv::As<Control>(c);
    // lv::Ref looks the value up in the layout context as a control.
    Control& parent = lv::Ref<Control>(x, v, "control");
    // This walks from the new parent up through its ancestors. Finding the control itself means
    // the move would put it inside itself or one of its own descendants, so it throws before
    // anything changes. For example, if panel A holds B, giving A the parent B walks B, then A,
    // and throws.
    for (const Control* p = &parent; p != nullptr; p = p->Parent())
      if (p == &control) throw PropertyError("a control cannot go inside itself");
    // Detaching first makes the next SetParent add the control anew, so it lands last even when
    // the parent is unchanged.
    if (control.Parent() == &parent) control.SetParent(nullptr);
    control.SetParent(&parent);
  };
  t["Enabled"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<Control>(c).SetEnabled(lv::Bool(v)); };
  t["Color"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<Control>(c).SetColor(lv::ColorOf(v)); };
  t["ParentColor"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<Control>(c).SetParentColor(lv::Bool(v)); };
  // This loop adds ColorIds.<name> for five colour roles. The role is copied in with role = role
  // because a structured binding cannot be captured by name in C++17.
  for (const auto& [name, role] : std::map<std::string, Control::ColorRole>{
           {"Color", Control::ColorRole::Color},
           {"FontColor", Control::ColorRole::FontColor},
           {"URLColor", Control::ColorRole::URLColor},
           {"StateBkGndColor", Control::ColorRole::StateBkGndColor},
           {"StateFontColor", Control::ColorRole::StateFontColor}})
    t["ColorIds." + name] = [role = role](Component& c, const Json& v, LayoutContext&) {
      // Any non-negative int is accepted as the colour id.
      lv::As<Control>(c).SetColorId(role, lv::IntIn(v, 0, std::numeric_limits<int>::max()));
    };
  t["ParentFont"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<Control>(c).SetParentFont(lv::Bool(v)); };
  // lv::SetFont applies the lambda to the control's font, so only the name changes.
  t["Font.Name"] = [](Component& c, const Json& v, LayoutContext&) {
    const std::wstring name = lv::Text(v);
    lv::SetFont(lv::As<Control>(c), [&](platform::Font& f) { f.name = name; });
  };
  t["Font.Height"] = [](Component& c, const Json& v, LayoutContext& x) {
    // This takes a pixel height, negative values included. Font.Height and Font.Size both write
    // f.height, so whichever the layout sets later wins.
    const int height = lv::Px(x, lv::IntIn(v, -1000, 1000));
    lv::SetFont(lv::As<Control>(c), [&](platform::Font& f) { f.height = height; });
  };
  t["Font.Size"] = [](Component& c, const Json& v, LayoutContext& x) {
    // Points at the screen's pixels per inch, as the runtime turns them into pixels.
    const int points = lv::IntIn(v, 1, 500);
    const int dpi = x.LayoutScale().Dpi();
    // Adding 36, half of 72, rounds to the nearest pixel before the sign flips. For example, 9 pt
    // at 96 dpi gives (864 + 36) / 72 = 12, so the height is -12. 10 pt at 120 dpi gives 1236 / 72
    // = 17, so the height is -17.
    lv::SetFont(lv::As<Control>(c), [&](platform::Font& f) { f.height = -(points * dpi + 36) / 72; });
  };
  t["Font.Style"] = [](Component& c, const Json& v, LayoutContext&) {
    // lv::StyleOf reads the style list from v straight into the font.
    lv::SetFont(lv::As<Control>(c), [&](platform::Font& f) { lv::StyleOf(v, f); });
  };
  t["Font.Color"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<Control>(c).SetFontColor(lv::ColorOf(v)); };
  t["Caption"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<Control>(c).SetCaption(lv::Text(v)); };
  t["Hint"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<Control>(c).SetHint(lv::Text(v)); };
  t["ShowHint"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<Control>(c).SetShowHint(lv::Bool(v)); };
  t["Cursor"] = [](Component& c, const Json& v, LayoutContext&) {
    // crDefault and crArrow both give the arrow; only these three names are mapped.
    lv::As<Control>(c).SetCursor(lv::EnumOf<platform::Cursor>(
        v, {{"crDefault", platform::Cursor::Arrow}, {"crArrow", platform::Cursor::Arrow},
            {"crHandPoint", platform::Cursor::Hand}}));
  };
  // Each event property is bound by lv::Event to the named Control event member.
  t["OnClick"] = lv::Event(&Control::OnClick);
  t["OnMouseDown"] = lv::Event(&Control::OnMouseDown);
  t["OnMouseUp"] = lv::Event(&Control::OnMouseUp);
  t["OnMouseEnter"] = lv::Event(&Control::OnMouseEnter);
  t["OnMouseLeave"] = lv::Event(&Control::OnMouseLeave);
  t["OnResize"] = lv::Event(&Control::OnResize);
  t["OnMove"] = lv::Event(&Control::OnMove);
  return {nullptr, t};
}

}  // namespace kxua::ui
