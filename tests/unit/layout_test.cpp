// Loading layouts: every layout of the product and of the tests loads, properties
// and handlers land where they are named, and each kind of mistake is reported with
// its file and line.
#include <gtest/gtest.h>

#include <cstring>

#include "frames/common/frame_layouts.h"
#include "host/layouts.h"
#include "tests/unit/ui_test_support.h"
#include "ui/combo_box.h"
#include "ui/main_menu.h"
#include "ui/class_registry.h"
#include "ui/form.h"
#include "ui/html_label.h"
#include "ui/label.h"

namespace kxua {

// Layouts the build reads oddly or not at all (tests/unit/embedded/).
std::vector<ui::LayoutSource> OddLayouts();

namespace {

// Host layouts come first and test layouts after them, so entry 0 of HostLayouts is also entry 0
// here.
std::vector<ui::LayoutSource> AllLayouts() {
  std::vector<ui::LayoutSource> all = HostLayouts();
  for (const ui::LayoutSource& source : TestLayouts()) all.push_back(source);
  return all;
}

// A root of the class the layout inherits from, under the layout's own class name.
std::unique_ptr<ui::Component> RootFor(const ui::LayoutSource& source) {
  // Only the root's class and inherits are read. A root that inherits nothing is built as its own
  // class; a TForm base gets a real Form, and any other base gets a LayoutFrame named by that
  // base.
  const ui::LayoutRoot root = ui::ReadLayoutRoot(source);
  const std::string base = root.inherits.empty() ? root.className : root.inherits;
  if (base == "TForm") return std::make_unique<ui::Form>(nullptr);
  return std::make_unique<test::LayoutFrame>(std::wstring(base.begin(), base.end()), 0);
}

TEST(Layouts, AFamilyFindsItsLayoutByRootClass) {
  const auto all = AllLayouts();
  // FindLayout matches a root's class name and returns that source. An unknown class, or an empty
  // list, throws LayoutError instead of returning anything.
  EXPECT_EQ(std::string(HostLayouts()[0].path), ui::FindLayout(all, "TToastMainForm").path);
  EXPECT_EQ(TestLayout("paging_frame.layout.json").path, ui::FindLayout(all, "TfrPagingTest").path);
  EXPECT_THROW(ui::FindLayout(all, "TfrNobody"), ui::LayoutError);
  EXPECT_THROW(ui::FindLayout({}, "TToastMainForm"), ui::LayoutError);
}

TEST(Layouts, EveryLayoutLoads) {
  sim::ScopedSimPlatform sim;
  const auto all = AllLayouts();
  // The size floor keeps the loop from passing vacuously when no layouts are listed.
  ASSERT_GE(all.size(), 4u);
  for (const ui::LayoutSource& source : all) {
    SCOPED_TRACE(source.path);
    auto root = RootFor(source);
    test::HandlerLog log;
    // Each root must load without a LayoutError and end up owning at least one component.
    EXPECT_NO_THROW(ui::LoadLayout(source, *root, log.Lookup()));
    EXPECT_FALSE(root->Components().empty());
  }
}

TEST(Layouts, EveryFrameLayoutLoadsOnTheLayoutsItInherits) {
  sim::ScopedSimPlatform sim;
  const std::vector<ui::LayoutSource> layouts = FrameLayouts();
  // LoadLayoutOf applies a frame's layout on top of the layouts it inherits from the same list.
  // The footer label must therefore be found in every frame, whichever layout in its chain
  // declares it.
  ASSERT_GE(layouts.size(), 7u);
  for (const ui::LayoutSource& source : layouts) {
    SCOPED_TRACE(source.path);
    const std::string className = ui::ReadLayoutRoot(source).className;
    test::LayoutFrame frame(std::wstring(className.begin(), className.end()), 0);
    test::HandlerLog log;
    EXPECT_NO_THROW(ui::LoadLayoutOf(layouts, className, frame, log.Lookup()));
    EXPECT_NE(nullptr, frame.FindComponent(L"lbProductName")) << "every frame has the footer";
  }
}

TEST(Layouts, TheHostWindowLayout) {
  sim::ScopedSimPlatform sim;
  const ui::LayoutSource source = HostLayouts().at(0);
  EXPECT_STREQ(source.path, "host/toast_main_form.layout.json");
  ui::Form form(nullptr);
  std::vector<std::string> wired;
  // The lookup records each handler name in the order the loader asks for it and hands back a
  // no-op. The list below therefore checks both which events are wired and in what order.
  ui::LoadLayout(source, form, [&](const std::string& name) -> ui::EventHandler {
    wired.push_back(name);
    return [](const ui::Event&) {};
  });
  EXPECT_EQ(form.BoundsRect(), (platform::Rect{0, 0, 264, 52}));
  EXPECT_EQ(form.GetColor(), ui::kWhite);
  EXPECT_EQ(form.Font().name, L"Tahoma");
  EXPECT_EQ(form.Font().height, -11);
  EXPECT_EQ(test::Get(form, L"Fondo").BoundsRect(), (platform::Rect{0, 0, 264, 52}));
  for (const wchar_t* timer : {L"TimerNewAlert", L"TimerClose", L"TimerActivate", L"DiscardAlert"}) {
    auto* component = form.FindComponent(timer);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->ClassName(), L"TTimer");
  }
  EXPECT_EQ(wired, (std::vector<std::string>{"ApplicationEvents1Message", "TimerNewAlertTimer",
                                             "TimerCloseTimer", "TimerActivateTimer",
                                             "DiscardAlertTimer"}));
  // Growing the client area to 300 x 80 must stretch Fondo along with it.
  form.SetClientSize(300, 80);
  EXPECT_EQ(test::Get(form, L"Fondo").BoundsRect(), (platform::Rect{0, 0, 300, 80}))
      << "anchored to every edge, it covers the client area";
}

// The frame layouts are added to the host and test layouts, so every root the build records is
// compared with what ReadLayoutRoot reads at run time.
TEST(EmbeddedLayouts, TheBuildReadsEveryRootAsTheLoaderDoes) {
  std::vector<ui::LayoutSource> all = AllLayouts();
  for (const ui::LayoutSource& source : FrameLayouts()) all.push_back(source);
  for (const ui::LayoutSource& source : all) {
    SCOPED_TRACE(source.path);
    // A null className would mean the build could not read the root; every layout listed here must
    // have been read.
    ASSERT_NE(nullptr, source.className) << "the build read its root";
    ASSERT_NE(nullptr, source.inherits);
    const ui::LayoutRoot root = ui::ReadLayoutRoot(source);
    EXPECT_EQ(root.className, source.className);
    EXPECT_EQ(root.inherits, source.inherits);
  }
}

TEST(EmbeddedLayouts, ALayoutWithAMistakeIsFoundByItsRootAndReportedWhenLoaded) {
  sim::ScopedSimPlatform sim;
  const std::vector<ui::LayoutSource> odd = OddLayouts();
  // One row per entry of OddLayouts, in the same order; the size assertion below enforces that the
  // counts match.
  const struct {
    const char* file;
    const char* className;  // as the build read it; null: left to the loader
    const char* inherits;
    const char* found;      // the class it is found by
    int errorLine;          // of the mistake its load reports; 0: it loads
  } cases[] = {
      {"commented.layout.json", "TfrCommentedTest", "TFrame", "TfrCommentedTest", 0},
      {"plain.layout.json", "TFrame", "", "TFrame", 0},
      {"trailing_comment.layout.json", "TfrTrailingTest", "TFrame", "TfrTrailingTest", 0},
      {"not_a_name.layout.json", nullptr, nullptr, "TfrOddTest", 1},
      {"broken.layout.json", "TfrBrokenTest", "", "TfrBrokenTest", 4},
      {"dup_class.layout.json", "TfrDupB", "", "TfrDupB", 1},
  };
  ASSERT_EQ(std::size(cases), odd.size());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].file);
    EXPECT_NE(std::string(odd[i].path).find(cases[i].file), std::string::npos);
    if (cases[i].className == nullptr) {
      EXPECT_EQ(nullptr, odd[i].className);
    } else {
      ASSERT_NE(nullptr, odd[i].className);
      EXPECT_STREQ(cases[i].className, odd[i].className);
      EXPECT_STREQ(cases[i].inherits, odd[i].inherits);
    }
    // Even when the build left className null, FindLayout still finds the layout by the class the
    // loader reads, as the not_a_name row shows.
    EXPECT_EQ(odd[i].path, ui::FindLayout(odd, cases[i].found).path);
    const std::string found = cases[i].found;
    test::LayoutFrame frame(std::wstring(found.begin(), found.end()), 0);
    // A load that succeeds must belong to a row with errorLine 0. A LayoutError must name this
    // row's file and its line.
    try {
      ui::LoadLayoutOf(odd, found, frame, test::HandlerLog().Lookup());
      EXPECT_EQ(0, cases[i].errorLine) << "loads";
    } catch (const ui::LayoutError& error) {
      EXPECT_NE(error.File().find(cases[i].file), std::string::npos) << error.what();
      EXPECT_EQ(cases[i].errorLine, error.Line()) << error.what();
    }
  }
}

TEST(Layouts, TextIsUnicodeAndEscapesWork) {
  sim::ScopedSimPlatform sim;
  const char text[] = "{\"class\": \"TFrame\", \"children\": [\n"
                      " {\"class\": \"TLabel\", \"name\": \"L\", \"Caption\": \"Ubicaci\xC3\xB3n \\\"x\\\" \xF0\x9F\x98\x80\"}]}";
  test::LayoutFrame frame(L"TFrame", 0);
  // The caption holds UTF-8 bytes, escaped quotes and a four-byte sequence. No handlers are named,
  // so a null lookup is passed.
  ui::LoadLayout({"inline.json", text, std::strlen(text)}, frame, nullptr);
  std::wstring expected = L"Ubicaci\u00F3n \"x\" ";
  // The four-byte character becomes a surrogate pair where wchar_t is 16 bits wide and a single
  // unit where it is wider.
  expected += sizeof(wchar_t) == 2 ? std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)} : std::wstring{wchar_t(0x1F600)};
  EXPECT_EQ(test::Get(frame, L"L").Caption(), expected);
}

TEST(Layouts, CombosAndMenusTakeTheirItems) {
  sim::ScopedSimPlatform sim;
  const char text[] =
      "{\"class\": \"TFrame\", \"children\": [\n"
      " {\"class\": \"TAdvComboBox\", \"name\": \"C\", \"Items\": [\"Uno\", \"Dos\"], \"ItemIndex\": 1,\n"
      "  \"Style\": \"csOwnerDrawVariable\"},\n"
      " {\"class\": \"TMainMenu\", \"name\": \"M\", \"Items\": [\n"
      "  {\"name\": \"Archivo\", \"Caption\": \"Archivo\", \"Items\": [{\"name\": \"Salir\", \"Caption\": \"Salir\"}]}]}]}";
  test::LayoutFrame frame(L"TFrame", 0);
  ui::LoadLayout({"inline.json", text, std::strlen(text)}, frame, nullptr);
  auto* combo = frame.Find<ui::ComboBox>(L"C");
  ASSERT_NE(nullptr, combo);
  // ItemIndex 1 selects the second item, so the shown text is Dos.
  EXPECT_EQ(L"Dos", combo->Text());
  EXPECT_EQ(ui::ComboStyle::OwnerDrawVariable, combo->Style());
  auto* menu = frame.Find<ui::MainMenu>(L"M");
  ASSERT_NE(nullptr, menu);
  ASSERT_EQ(1u, menu->Items().size());
  ASSERT_EQ(1u, menu->Items()[0]->Items().size());
  EXPECT_EQ(L"Salir", menu->Items()[0]->Items()[0]->Caption());
  // Menu items are registered with the frame that owns the menu, so a nested item is found by name
  // there.
  EXPECT_NE(nullptr, frame.FindComponent(L"Salir")) << "items belong to the menu's owner";
}

// A picture kept in the layout draws from the layout's bytes alone, at the control's
// corner or centred, cut at the control's edges.
TEST(Layouts, AnImageShowsThePictureItsLayoutHolds) {
  sim::ScopedSimPlatform sim;
  // Both images use the same placeholder, which is replaced below by one PNG's hexadecimal bytes.
  const std::string text =
      "{\"class\": \"TFrame\", \"Width\": 40, \"Height\": 20, \"children\": [\n"
      " {\"class\": \"TImage\", \"name\": \"Corner\", \"Width\": 10, \"Height\": 10,\n"
      "  \"Picture\": {\"PNG\": \"%PNG%\"}},\n"
      " {\"class\": \"TImage\", \"name\": \"Middle\", \"Left\": 20, \"Width\": 10, \"Height\": 9,\n"
      "  \"Center\": true, \"Picture\": {\"PNG\": \"%PNG%\"}}]}";
  const std::string png = "89504E470D0A1A0A0000000D4948445200000002000000010806000000F4227F8A0000000E49444154789C63F8CFC00042FF010FF903FD851199760000000049454E44AE426082";
  std::string layout = text;
  // Each search starts again from the front. The loop ends because the inserted hex contains no
  // percent sign; 5 is the placeholder's length.
  for (std::size_t at; (at = layout.find("%PNG%")) != std::string::npos;) layout.replace(at, 5, png);
  test::LayoutFrame frame(L"TFrame", 0);
  ui::LoadLayout({"inline.json", layout.c_str(), layout.size()}, frame, nullptr);
  sim->Show(frame.Handle());
  sim->PaintPending();

  std::vector<const sim::DisplayItem*> pictures;
  for (const sim::DisplayItem& item : sim->DisplayList(frame.Handle()))
    if (item.kind == sim::DisplayItem::Kind::Picture) pictures.push_back(&item);
  // Exactly two pictures are expected, Corner first and Middle second. The first is checked to
  // decode as 2 x 1.
  ASSERT_EQ(2u, pictures.size());
  const platform::Bitmap& bitmap = *pictures[0]->bitmap;
  ASSERT_EQ(2, bitmap.width);
  ASSERT_EQ(1, bitmap.height);
  // Without Center, the picture keeps its natural size at the control's corner: (0, 0) to (2, 1).
  EXPECT_EQ((platform::Rect{0, 0, 2, 1}), pictures[0]->rect);
  // Centred in Middle's 10 x 9 box at x 20: x is 20 + (10 - 2) / 2 = 24 and y is (9 - 1) / 2 = 4,
  // giving (24, 4) to (26, 5). The clip is the control's own bounds.
  EXPECT_EQ((platform::Rect{24, 4, 26, 5}), pictures[1]->rect);
  EXPECT_EQ((platform::Rect{20, 0, 30, 9}), pictures[1]->clip);
}

TEST(Layouts, AnEllipsisLabelKeepsItsSizeAndCutsTheEnd) {
  sim::ScopedSimPlatform sim;
  const char text[] = "{\"class\": \"TFrame\", \"children\": [\n"
                      " {\"class\": \"TEllipsisLabel\", \"name\": \"E\", \"Width\": 30, \"Height\": 14,\n"
                      "  \"Caption\": \"a caption far wider than thirty pixels\"},\n"
                      " {\"class\": \"TEllipsisLabel\", \"name\": \"P\", \"EllipsisPosition\": \"epPathEllipsis\"}]}";
  test::LayoutFrame frame(L"TFrame", 0);
  ui::LoadLayout({"inline.json", text, std::strlen(text)}, frame, nullptr);
  auto* end = frame.Find<ui::Label>(L"E");
  ASSERT_NE(nullptr, end);
  EXPECT_EQ(L"TEllipsisLabel", end->ClassName());
  EXPECT_EQ(ui::EllipsisPosition::End, end->Ellipsis());
  EXPECT_FALSE(end->AutoSize());
  // AutoSize is off, so the long caption is cut at the end rather than widening the 30 x 14 box.
  EXPECT_EQ((platform::Rect{0, 0, 30, 14}), end->BoundsRect()) << "the caption does not widen it";
  EXPECT_EQ(ui::EllipsisPosition::Path, frame.Find<ui::Label>(L"P")->Ellipsis());
}

// what names the case in failure messages. text is the whole layout. line is where the error must
// be reported. message is a fragment the error text must contain.
struct ErrorCase {
  const char* what;
  const char* text;
  int line;
  const char* message;
};

class LayoutErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(LayoutErrorTest, NamesFileAndLine) {
  sim::ScopedSimPlatform sim;
  const ErrorCase& c = GetParam();
  test::LayoutFrame frame(L"TfrTest", 0);
  try {
    // Only a handler named Known exists, so any other handler name in a case is reported as
    // unknown.
    ui::LoadLayout({"frames/test/bad.layout.json", c.text, std::strlen(c.text)}, frame,
                   ui::HandlersFrom({{"Known", [](const ui::Event&) {}}}));
    // Reaching this line means the load accepted a bad layout.
    FAIL() << "no error for " << c.what;
  } catch (const ui::LayoutError& error) {
    EXPECT_EQ(error.File(), "frames/test/bad.layout.json");
    EXPECT_EQ(error.Line(), c.line) << error.what();
    EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    // rfind from position 0 is a prefix test: the message must begin with the file, the line and a
    // colon followed by a space.
    EXPECT_EQ(std::string(error.what()).rfind("frames/test/bad.layout.json:" + std::to_string(c.line) + ": ", 0), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutErrorTest,
    ::testing::Values(
        ErrorCase{"unknown class",
                  "{\"class\": \"TfrTest\", \"inherits\": \"TFrame\",\n \"children\": [\n  {\"name\": \"A\",\n   \"class\": \"TButton\"}]}",
                  4, "unknown class TButton"},
        ErrorCase{"unknown property",
                  "{\"class\": \"TfrTest\", \"inherits\": \"TFrame\", \"children\": [\n {\"class\": \"TLabel\",\n  \"Font\": {\n   \"Nmae\": \"Tahoma\"}}]}",
                  3, "unknown property Font.Nmae of TLabel"},
        ErrorCase{"unknown handler",
                  "{\"class\": \"TfrTest\", \"inherits\": \"TFrame\",\n\n \"OnClick\": \"Unknown\"}",
                  3, "no handler is named \"Unknown\""},
        ErrorCase{"bad value",
                  "{\"class\": \"TfrTest\", \"inherits\": \"TFrame\",\n \"Width\": \"wide\"}",
                  2, "Width: expects a whole number"},
        ErrorCase{"double buffering that is no flag",
                  "{\"class\": \"TfrTest\", \"inherits\": \"TFrame\", \"DoubleBuffered\": true, \"children\": [\n {\"class\": \"TPanel\",\n  \"DoubleBuffered\": 1}]}",
                  3, "DoubleBuffered: expects true or false"},
        ErrorCase{"bad enumeration",
                  "{\"class\": \"TfrTest\", \"inherits\": \"TFrame\",\n \"Align\": \"alMiddle\"}",
                  2, "unknown value alMiddle"},
        ErrorCase{"missing reference",
                  "{\"class\": \"TfrTest\", \"inherits\": \"TFrame\", \"children\": [\n {\"class\": \"TKXUAButtonLuxEx\",\n  \"BackColors\": \"Nowhere\"}]}",
                  3, "no component is named \"Nowhere\""},
        ErrorCase{"reference of the wrong class",
                  "{\"class\": \"TfrTest\", \"inherits\": \"TFrame\", \"children\": [\n {\"class\": \"TTimer\", \"name\": \"T\"},\n {\"class\": \"TKXUAButtonLuxEx\", \"BackColors\": \"T\"}]}",
                  3, "T is not a TKXUAColors"},
        ErrorCase{"syntax",
                  "{\"class\": \"TfrTest\",\n \"Width\": 3\n \"Height\": 4}",
                  3, "expected '}'"},
        ErrorCase{"duplicate key",
                  "{\"class\": \"TfrTest\", \"inherits\": \"TFrame\",\n \"Width\": 3,\n \"Width\": 4}",
                  3, "\"Width\" appears twice"},
        ErrorCase{"duplicate name",
                  "{\"class\": \"TfrTest\", \"inherits\": \"TFrame\", \"children\": [\n {\"class\": \"TPanel\", \"name\": \"P\"},\n {\"class\": \"TPanel\", \"name\": \"p\"}]}",
                  3, "the name p is used twice"},
        ErrorCase{"wrong root",
                  "// comment\n{\"class\": \"TfrOther\", \"inherits\": \"TForm\"}",
                  2, "the layout is for TfrOther, not TfrTest"},
        ErrorCase{"unknown menu item property",
                  "{\"class\": \"TfrTest\", \"inherits\": \"TFrame\", \"children\": [\n {\"class\": \"TPopupMenu\",\n  \"Items\": [{\"Caption\": \"A\", \"Checked\": true}]}]}",
                  3, "a menu item has no property Checked"},
        ErrorCase{"picture bytes that are not hexadecimal",
                  "{\"class\": \"TfrTest\", \"inherits\": \"TFrame\", \"children\": [\n {\"class\": \"TImage\",\n  \"Picture\": {\"PNG\": \"89PNG!\"}}]}",
                  3, "Picture.PNG: the picture's bytes are not hexadecimal"},
        ErrorCase{"picture bytes cut in the middle of a byte",
                  "{\"class\": \"TfrTest\", \"inherits\": \"TFrame\", \"children\": [\n {\"class\": \"TImage\",\n  \"Picture\": {\"PNG\": \"89504\"}}]}",
                  3, "the picture's hexadecimal bytes are cut short"},
        ErrorCase{"picture that is no PNG",
                  "{\"class\": \"TfrTest\", \"inherits\": \"TFrame\", \"children\": [\n {\"class\": \"TImage\",\n  \"Picture\": {\"PNG\": \"89504E470D0A1A0A00\"}}]}",
                  3, "the picture is not a valid PNG"},
        ErrorCase{"picture of another format",
                  "{\"class\": \"TfrTest\", \"inherits\": \"TFrame\", \"children\": [\n {\"class\": \"TImage\",\n  \"Picture\": {\"BMP\": \"424D\"}}]}",
                  3, "unknown property Picture.BMP of TImage"},
        ErrorCase{"control in a component",
                  "{\"class\": \"TfrTest\", \"inherits\": \"TFrame\", \"children\": [\n {\"class\": \"TTimer\", \"children\": [\n  {\"class\": \"TLabel\"}]}]}",
                  3, "a control inside a component that is not one"}));

// ---------------------------------------------------------------------------
// Inheritance. The texts live as long as the program, as embedded layouts do.

constexpr char kBaseLayout[] =
    "{\"class\": \"TBaseTest\", \"inherits\": \"TFrame\", \"Width\": 300, \"Height\": 100,\n"
    " \"children\": [\n"
    "  {\"class\": \"TPanel\", \"name\": \"Header\", \"Align\": \"alTop\", \"Height\": 20, \"children\": [\n"
    "   {\"class\": \"TLabel\", \"name\": \"Title\", \"Caption\": \"Base\", \"OnClick\": \"TitleClick\"}]},\n"
    "  {\"class\": \"TPanel\", \"name\": \"Body\", \"Align\": \"alClient\", \"children\": [\n"
    "   {\"class\": \"TPanel\", \"name\": \"Footer\", \"Align\": \"alBottom\", \"Height\": 10}]}]}";
// The derived layout names title in lower case to change the inherited Title. It redeclares Body
// to add Text to it, and adds Extra at the frame's own level.
constexpr char kDerivedLayout[] =
    "{\"class\": \"TfrDerivedTest\", \"inherits\": \"TBaseTest\", \"Height\": 150, \"children\": [\n"
    " {\"name\": \"title\", \"Caption\": \"Own\"},\n"
    " {\"class\": \"TPanel\", \"name\": \"Body\", \"children\": [\n"
    "  {\"class\": \"TLabel\", \"name\": \"Text\", \"Caption\": \"Texto\"}]},\n"
    " {\"class\": \"TPanel\", \"name\": \"Extra\", \"Align\": \"alBottom\", \"Height\": 5}]}";

// The derived layout is listed before its base. The result still carries the base's width with the
// derived height of 150 laid over it.
TEST(LayoutInheritance, AFrameLayoutHoldsOnlyWhatItAddsOrChanges) {
  sim::ScopedSimPlatform sim;
  const std::vector<ui::LayoutSource> layouts = {
      {"derived.json", kDerivedLayout, sizeof kDerivedLayout - 1},
      {"base.json", kBaseLayout, sizeof kBaseLayout - 1}};
  test::LayoutFrame frame(L"TfrDerivedTest", 0);
  test::HandlerLog log;
  ui::LoadLayoutOf(layouts, "TfrDerivedTest", frame, log.Lookup());
  EXPECT_EQ((platform::Rect{0, 0, 300, 150}), frame.BoundsRect()) << "the base's width, its own height";
  ui::Control& title = test::Get(frame, L"Title");
  EXPECT_EQ(L"Own", title.Caption()) << "named in any case, at any depth";
  EXPECT_EQ(&test::Get(frame, L"Header"), title.Parent()) << "an inherited control keeps its place";
  EXPECT_TRUE(title.OnClick) << "and its handlers";
  EXPECT_EQ(&test::Get(frame, L"Body"), test::Get(frame, L"Text").Parent());
  EXPECT_EQ(&test::Get(frame, L"Body"), test::Get(frame, L"Footer").Parent());
  EXPECT_EQ(&frame, test::Get(frame, L"Extra").Parent());
  // Six components, because naming Title or Body again changes the existing control instead of
  // making another.
  EXPECT_EQ(6u, frame.Components().size()) << "Header, Title, Body, Footer, Text, Extra: a name made once";
}

TEST(LayoutInheritance, ALayoutPutsAControlItInheritsIntoAPanelOfItsOwn) {
  sim::ScopedSimPlatform sim;
  // Box is added inside Header at Left 5, and Title is moved into Box with its own Left of 2.
  // Footer is named into the Body it already sits in.
  static constexpr char kMoving[] =
      "{\"class\": \"TfrDerivedTest\", \"inherits\": \"TBaseTest\", \"children\": [\n"
      " {\"name\": \"Header\", \"children\": [{\"class\": \"TPanel\", \"name\": \"Box\", \"Left\": 5}]},\n"
      " {\"name\": \"Title\", \"Parent\": \"Box\", \"Left\": 2},\n"
      " {\"name\": \"Body\", \"children\": [{\"class\": \"TLabel\", \"name\": \"Text\"}]},\n"
      " {\"name\": \"Footer\", \"Parent\": \"Body\"}]}";
  const std::vector<ui::LayoutSource> layouts = {{"derived.json", kMoving, sizeof kMoving - 1},
                                                 {"base.json", kBaseLayout, sizeof kBaseLayout - 1}};
  test::LayoutFrame frame(L"TfrDerivedTest", 0);
  ui::LoadLayoutOf(layouts, "TfrDerivedTest", frame, test::HandlerLog().Lookup());
  ui::Control& title = test::Get(frame, L"Title");
  EXPECT_EQ(&test::Get(frame, L"Box"), title.Parent());
  EXPECT_EQ(L"Base", title.Caption()) << "it keeps what its own layout gave it";
  // Header is aligned to the top at x 0, so Title's x in the window is Box's 5 plus its own 2,
  // which is 7.
  EXPECT_EQ(7, title.OriginInWindow().x);
  // Title has left Header, so Box is Header's only control.
  EXPECT_EQ((std::vector<ui::Control*>{&test::Get(frame, L"Box")}), test::Get(frame, L"Header").Controls());
  // Named in the panel it is in already, it goes last there.
  EXPECT_EQ((std::vector<ui::Control*>{&test::Get(frame, L"Text"), &test::Get(frame, L"Footer")}),
            test::Get(frame, L"Body").Controls());
}

TEST(LayoutInheritance, MistakesNameTheInheritingFile) {
  sim::ScopedSimPlatform sim;
  // Title is a TLabel in the base, so giving it another class is refused.
  static constexpr char kNewClass[] =
      "{\"class\": \"TfrDerivedTest\", \"inherits\": \"TBaseTest\", \"children\": [\n"
      " {\"name\": \"Title\",\n  \"class\": \"TPanel\"}]}";
  // Title and TITLE are one name, so the second entry is a duplicate across letter case.
  static constexpr char kTwice[] =
      "{\"class\": \"TfrDerivedTest\", \"inherits\": \"TBaseTest\", \"children\": [\n"
      " {\"name\": \"Title\", \"Caption\": \"A\"},\n {\"name\": \"TITLE\", \"Caption\": \"B\"}]}";
  static constexpr char kUnknownProperty[] =
      "{\"class\": \"TfrDerivedTest\", \"inherits\": \"TBaseTest\", \"children\": [\n"
      " {\"name\": \"Title\",\n  \"Checked\": true}]}";
  // Header holds Title, so putting Header under Title would make Header its own ancestor.
  static constexpr char kIntoItself[] =
      "{\"class\": \"TfrDerivedTest\", \"inherits\": \"TBaseTest\", \"children\": [\n"
      " {\"name\": \"Header\",\n  \"Parent\": \"Title\"}]}";
  static constexpr char kIntoNoControl[] =
      "{\"class\": \"TfrDerivedTest\", \"inherits\": \"TBaseTest\", \"children\": [\n"
      " {\"class\": \"TTimer\", \"name\": \"Clock\"},\n {\"name\": \"Title\", \"Parent\": \"Clock\"}]}";
  // Each of these two layouts names the other as its base, so resolving either one goes in a
  // circle.
  static constexpr char kLoopA[] = "{\"class\": \"TfrDerivedTest\", \"inherits\": \"TLoopB\"}";
  static constexpr char kLoopB[] = "{\"class\": \"TLoopB\", \"inherits\": \"TfrDerivedTest\"}";
  // A null base means the case loads over kBaseLayout; otherwise the given text is used as the
  // base.
  struct Case {
    const char* text;
    const char* base;  // null: the base test layout
    int line;
    const char* message;
  } cases[] = {
      {kNewClass, nullptr, 3, "an inherited TLabel stays one"},
      {kTwice, nullptr, 3, "the name TITLE is used twice"},
      {kUnknownProperty, nullptr, 3, "unknown property Checked of TLabel"},
      {kIntoItself, nullptr, 3, "a control cannot go inside itself"},
      {kIntoNoControl, nullptr, 3, "Clock is not a control"},
      {kLoopA, kLoopB, 1, "inherits itself"},
  };
  for (const Case& c : cases) {
    const char* base = c.base != nullptr ? c.base : kBaseLayout;
    const std::vector<ui::LayoutSource> layouts = {{"derived.json", c.text, std::strlen(c.text)},
                                                   {"base.json", base, std::strlen(base)}};
    test::LayoutFrame frame(L"TfrDerivedTest", 0);
    try {
      ui::LoadLayoutOf(layouts, "TfrDerivedTest", frame, test::HandlerLog().Lookup());
      // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would return from the
      // test.
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const ui::LayoutError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
      // File and line are checked only for cases over the standard base. For the loop case, only
      // the message is checked.
      if (c.base == nullptr) {
        EXPECT_EQ("derived.json", error.File()) << error.what();
        EXPECT_EQ(c.line, error.Line()) << error.what();
      }
    }
  }
}

// A layout whose class is the toolkit's own TFrame, with no inherits, is not taken as the base of
// a layout that inherits TFrame, so Stray is never made.
TEST(LayoutInheritance, ALayoutOfAToolkitClassIsNoBase) {
  sim::ScopedSimPlatform sim;
  static constexpr char kPlainFrame[] =
      "{\"class\": \"TFrame\", \"children\": [{\"class\": \"TPanel\", \"name\": \"Stray\"}]}";
  static constexpr char kOwn[] = "{\"class\": \"TfrOwnTest\", \"inherits\": \"TFrame\", \"Width\": 7}";
  const std::vector<ui::LayoutSource> layouts = {{"plain.json", kPlainFrame, sizeof kPlainFrame - 1},
                                                 {"own.json", kOwn, sizeof kOwn - 1}};
  test::LayoutFrame frame(L"TfrOwnTest", 0);
  // A null lookup is enough because neither layout names a handler.
  ui::LoadLayoutOf(layouts, "TfrOwnTest", frame, nullptr);
  EXPECT_EQ(7, frame.Width());
  EXPECT_EQ(nullptr, frame.FindComponent(L"Stray"));
}

// Checks values carried from the sample layout onto the named controls, including that Text1's
// anchor-click handler was wired.
TEST(Layouts, HandlersAndPropertiesLandOnTheirControls) {
  sim::ScopedSimPlatform sim;
  test::HandlerLog log;
  auto frame = test::LoadSample("sample_toast.layout.json", log);
  auto& text1 = test::Get<ui::HtmlLabel>(*frame, L"Text1");
  EXPECT_TRUE(text1.Hover());
  EXPECT_EQ(text1.URLColor(), 14837266u);
  EXPECT_TRUE(text1.OnAnchorClick);
  auto& product = test::Get<ui::Label>(*frame, L"lbProductName");
  EXPECT_EQ(product.Alignment(), ui::TextAlignment::Right);
  EXPECT_EQ(product.FontColor(), 5263440u);
  EXPECT_EQ(product.Font().height, -11);
  // Panel6 is expected at (0, 281) to (446, 305), a strip 446 wide and 24 high.
  EXPECT_EQ(test::Get(*frame, L"Panel6").BoundsRect(), (platform::Rect{0, 281, 446, 305}));
}

}  // namespace
}  // namespace kxua
