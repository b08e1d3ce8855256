// High contrast: with the system's mode on, every frame paints its text,
// background, links and buttons in the system's colours, at the same places as
// without it; the host's edge follows; the mode is read once per toast.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "frames/ask/ask_frames.h"
#include "frames/detection/detection_frames.h"
#include "frames/informative/informative_frames.h"
#include "frames/reboot/reboot_frames.h"
#include "kxua/values.h"
#include "run_fixture.h"
#include "tests/unit/families_fixture.h"

namespace kxua {
namespace {

using platform::Rect;
using sim::DisplayItem;
using Notice = std::shared_ptr<testbed::Notification>;

// Every role its own colour, so that a role painted in another's shows.
constexpr platform::SystemColors kContrast{
    0x00000010,  // window
    0x00000020,  // window text
    0x00000030,  // links
    0x00000040,  // button face
    0x00000050,  // button text
    0x00000060,  // highlight
    0x00000070,  // highlight text
    0x00000080,  // grey text
};

// True exactly for the eight kContrast values, multiples of 0x10 from 0x10 to 0x80: 0x40 passes,
// 0x45 and 0x90 fail. This only works because the brand's own colours are expected never to fall
// on one of these values.
bool IsContrastColor(platform::Color color) {
  return color >= 0x10 && color <= 0x80 && color % 0x10 == 0;
}

// Converts a control's position and size into frame-window coordinates, the space the display
// list's rect and clip fields are in.
Rect WindowRect(ui::Control& control) {
  const platform::Point origin = control.OriginInWindow();
  return {origin.x, origin.y, origin.x + control.Width(), origin.y + control.Height()};
}

// Edges are inclusive, so a rectangle equal to the outer one counts as inside.
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// The colours of the texts `control` painted (what was clipped to it).
std::vector<platform::Color> TextColors(const std::vector<DisplayItem>& list, ui::Control& control) {
  std::vector<platform::Color> colors;
  const Rect area = WindowRect(control);
  // A text is attributed to a control when its clip lies within the control's rectangle. Text
  // clipped to a child drawn inside the control is therefore collected as well.
  for (const DisplayItem& item : list)
    if (item.kind == DisplayItem::Kind::Text && Inside(item.clip, area))
      colors.push_back(item.color);
  return colors;
}

// The colour of the last item of `kind` drawn exactly over `control`; nothing when none is.
std::optional<platform::Color> ColorOver(const std::vector<DisplayItem>& list, ui::Control& control,
                                         DisplayItem::Kind kind) {
  // Matching needs exact rectangle equality. When several items match, the later one wins, since
  // it is painted over the earlier ones.
  std::optional<platform::Color> found;
  for (const DisplayItem& item : list)
    if (item.kind == kind && item.rect == WindowRect(control)) found = item.color;
  return found;
}


// Nothing of the brand's is left: each kind of drawing takes a colour of its role
// (nothing is under the mouse).
void ExpectSystemColorsOnly(const std::vector<DisplayItem>& list) {
  for (const DisplayItem& item : list) {
    switch (item.kind) {
      // With the mouse away from every button, a fill may only be the window background or a
      // button face; highlight is left out on purpose.
      case DisplayItem::Kind::Fill:
        EXPECT_TRUE(item.color == kContrast.window || item.color == kContrast.buttonFace)
            << std::hex << item.color;
        break;
      case DisplayItem::Kind::Text:
        EXPECT_TRUE(item.color == kContrast.windowText || item.color == kContrast.hotLight ||
                    item.color == kContrast.buttonText)
            << std::hex << item.color << " " << std::string(item.text.begin(), item.text.end());
        break;
      case DisplayItem::Kind::Frame:
      case DisplayItem::Kind::Line:
        EXPECT_TRUE(item.color == kContrast.windowText || item.color == kContrast.buttonText)
            << std::hex << item.color;
        break;
      // Pictures keep their own pixels in both modes, so their colour is not checked.
      case DisplayItem::Kind::Picture: break;
    }
  }
}

// Each text painted, with where.
std::set<std::pair<std::wstring, std::tuple<int, int, int, int>>> TextPlaces(
    const std::vector<DisplayItem>& list) {
  // A set, so the comparison ignores paint order and collapses a text painted twice at the same
  // place.
  std::set<std::pair<std::wstring, std::tuple<int, int, int, int>>> places;
  for (const DisplayItem* text : test::Texts(list))
    places.insert({text->text, {text->rect.left, text->rect.top, text->rect.right, text->rect.bottom}});
  return places;
}

using HighContrastTest = test::FamiliesFixture;
using test::Connection;
using test::Informative;
using test::Program;

// One frame of each family, with the controls that show its title, a link and a
// button (null where the frame has none).
struct FamilyCase {
  // Label for SCOPED_TRACE and failure messages.
  const char* family;
  std::int32_t formType;
  // Builds a fresh notification for each Make, since the frame is made twice per family.
  std::function<Notice()> notice;
  const wchar_t* title;
  const wchar_t* link;
  const wchar_t* button;
};
// One form type per family, each with the names of the controls that hold the title, the link and
// the button. The informative frame has no link.
const FamilyCase kFamilies[] = {
    {"informative", alerts_form::TfrGenericInformative, Informative, L"lbTopText", nullptr,
     L"kxzeButtonReboot"},
    {"reboot", alerts_form::TfNeedReboot2, Program, L"htmlProcessString", L"Text3Value", L"BtnReset"},
    {"ask", alerts_form::TfrFirewallAsk, Connection, L"htmlProcessString", L"lbUbicacion",
     L"KXZEBtnAllow"},
    {"detection", alerts_form::TfrnBlackList, Program, L"htmlProcessString", L"Text3Value", L"BtnOk"},
};

TEST_F(HighContrastTest, EveryFamilyPaintsInTheSystemColoursWhereItPaintedBefore) {
  for (const FamilyCase& c : kFamilies) {
    SCOPED_TRACE(c.family);
    // std::nullopt switches the mode off, so the first Make records where the texts fall in the
    // frame's own colours.
    sim->SetHighContrast(std::nullopt);
    Make(ListAlerts, c.formType, c.notice());
    const auto ownTexts = TextPlaces(Painted());

    sim->SetHighContrast(kContrast);
    Make(ListAlerts, c.formType, c.notice());
    const std::vector<DisplayItem>& list = Painted();
    ASSERT_FALSE(list.empty());
    // The first item painted must be a fill of the whole frame in the window colour; every later
    // item lies on top of it.
    EXPECT_EQ((Rect{0, 0, frame->Width(), frame->Height()}), list.front().rect);
    EXPECT_EQ(kContrast.window, list.front().color) << "the background";

    ExpectSystemColorsOnly(list);
    // Comparing whole sets catches a text that moved, was cut short, or vanished under the mode.
    EXPECT_EQ(ownTexts, TextPlaces(list)) << "readable and unclipped: the same texts at the same places";

    const auto title = TextColors(list, Get(c.title));
    ASSERT_FALSE(title.empty());
    for (platform::Color color : title) EXPECT_EQ(kContrast.windowText, color) << "the title";
    if (c.link != nullptr) {
      const auto link = TextColors(list, Get(c.link));
      ASSERT_FALSE(link.empty());
      for (platform::Color color : link) EXPECT_EQ(kContrast.hotLight, color) << "the link";
    }

    ui::Control& button = Get(c.button);
    ASSERT_TRUE(button.Showing());
    // The face fill and the edge frame must cover exactly the button's rectangle, with the face in
    // button-face colour and the edge in button-text colour.
    EXPECT_EQ(kContrast.buttonFace, ColorOver(list, button, DisplayItem::Kind::Fill));
    EXPECT_EQ(kContrast.buttonText, ColorOver(list, button, DisplayItem::Kind::Frame)) << "its edge";
    const auto caption = TextColors(list, button);
    ASSERT_FALSE(caption.empty());
    for (platform::Color color : caption) EXPECT_EQ(kContrast.buttonText, color) << "the caption";

    // Under the mouse the button is highlighted.
    const Rect at = WindowRect(button);
    // Hovering the button's centre makes it repaint in the highlight colours.
    sim->MouseMove(frame->Handle(), (at.left + at.right) / 2, (at.top + at.bottom) / 2);
    const std::vector<DisplayItem>& hovered = Painted();
    EXPECT_EQ(kContrast.highlight, ColorOver(hovered, button, DisplayItem::Kind::Fill));
    for (platform::Color color : TextColors(hovered, button))
      EXPECT_EQ(kContrast.highlightText, color) << "the hovered caption";
    // Moves the mouse away so that the next family starts with nothing hovered.
    sim->MouseMove(0, 0, 0);
  }
}

TEST_F(HighContrastTest, EveryFrameOfEveryFamilyLeavesNoColourOfItsOwn) {
  int frames = 0;
  for (std::int32_t list : {ListAlerts, ListNotifications}) {
    // Form types 0 to 26 in both lists are tried, and combinations with no registered frame are
    // skipped.
    for (std::int32_t formType = 0; formType <= 26; ++formType) {
      if (registry.Find(list, formType) == nullptr) continue;
      SCOPED_TRACE(testing::Message() << list << "/" << formType);
      sim->SetHighContrast(std::nullopt);
      Make(list, formType, Program());
      const auto ownTexts = TextPlaces(Painted());
      sim->SetHighContrast(kContrast);
      // Every frame is made with a Program notice, so one kind of notice must be enough for every
      // form type in both lists.
      Make(list, formType, Program());
      const std::vector<DisplayItem>& painted = Painted();
      EXPECT_EQ(kContrast.window, painted.front().color);
      ExpectSystemColorsOnly(painted);
      EXPECT_EQ(ownTexts, TextPlaces(painted));
      ++frames;
    }
  }
  // Guards against the loop silently skipping frames: exactly 28 registered frames must have been
  // painted.
  EXPECT_EQ(28, frames);
}

TEST_F(HighContrastTest, WithTheModeOffFramesKeepTheirOwnColours) {
  for (const FamilyCase& c : kFamilies) {
    SCOPED_TRACE(c.family);
    Make(ListAlerts, c.formType, c.notice());
    const std::vector<DisplayItem>& list = Painted();
    // The fixture starts with the mode off, so no SetHighContrast call is needed here.
    EXPECT_FALSE(frame->HighContrast());
    // The background fill uses the frame's own colour rather than a system colour.
    EXPECT_EQ(frame->GetColor(), list.front().color);
    for (platform::Color color : TextColors(list, Get(c.title))) EXPECT_EQ(Get(c.title).FontColor(), color);
    for (platform::Color color : TextColors(list, Get(c.button))) EXPECT_EQ(Get(c.button).FontColor(), color);
    for (const DisplayItem& item : list) {
      if (item.kind != DisplayItem::Kind::Picture) {
        // Any item other than a picture landing on a kContrast value would mean a system colour
        // leaked in while the mode was off.
        EXPECT_FALSE(IsContrastColor(item.color)) << std::hex << item.color;
      }
    }
  }
}

TEST_F(HighContrastTest, PagingArrowsKeepTheirPicturesAndHintsFollowTheMode) {
  sim->SetHighContrast(kContrast);
  // A malware toast holding two notices, used to check the next-page button BtnNext.
  Make(ListNotifications, notifications_form::TfrmMalwareToast, std::vector<Notice>{Program(), Program()});
  ui::Control& next = Get(L"BtnNext");
  const auto pictureIn = [&](const std::vector<DisplayItem>& list) {
    for (const DisplayItem& item : list)
      if (item.kind == DisplayItem::Kind::Picture && Inside(item.rect, WindowRect(next))) return true;
    return false;
  };
  EXPECT_TRUE(pictureIn(Painted()));
  // ColorOver gives nothing when no fill matches the button's rectangle, so the arrow keeps its
  // picture with no face painted over it.
  EXPECT_FALSE(ColorOver(Painted(), next, DisplayItem::Kind::Fill)) << "no face over the picture";
  const Rect at = WindowRect(next);
  sim->MouseMove(frame->Handle(), (at.left + at.right) / 2, (at.top + at.bottom) / 2);
  EXPECT_TRUE(pictureIn(Painted()));
  // While hovered, the arrow keeps its picture and gains a frame in the highlight colour.
  EXPECT_EQ(kContrast.highlight, ColorOver(Painted(), next, DisplayItem::Kind::Frame)) << "outlined while hot";

  // The folder's hint shows in the window's colours.
  ui::Control& folder = Get(L"Text2Value");
  ASSERT_TRUE(folder.ShowHint());
  const Rect row = WindowRect(folder);
  // The pointer rests 2 pixels inside the row's left edge, then waiting kHintPauseMs lets the
  // frame show the hint.
  sim->MouseMove(frame->Handle(), row.left + 2, (row.top + row.bottom) / 2);
  sim->RunFor(ui::WindowedControl::kHintPauseMs);
  ASSERT_EQ(folder.Hint(), frame->ShownHint());
  // Paints the hint window so that its display list is filled before it is inspected.
  sim->PaintPending();
  const sim::SimWindow* hint = nullptr;
  // The hint window is found by its title among all the simulated windows; if several match, the
  // last one is used.
  for (const auto& [handle, window] : sim->Windows())
    if (window.title == L"THintWindow") hint = &window;
  ASSERT_NE(nullptr, hint);
  ASSERT_FALSE(hint->displayList.empty());
  EXPECT_EQ(kContrast.window, hint->displayList.front().color);
  const DisplayItem* text = test::FindText(hint->displayList, folder.Hint());
  ASSERT_NE(nullptr, text);
  EXPECT_EQ(kContrast.windowText, text->color);
}

// Through the host: the edge around the frame follows it, and a change of mode
// reaches the next toast, never the one on screen.
class HighContrastRunTest : public RunTest {
 protected:
  // Paints anything pending, then returns the colour of the last frame item that starts at the
  // host window's top-left corner, which is taken to be the edge around the hosted frame. It gives
  // nothing if no such item exists.
  std::optional<platform::Color> EdgeColor() {
    sim->PaintPending();
    const sim::SimWindow* window = sim->FindWindow(Host().Handle());
    std::optional<platform::Color> edge;
    for (const DisplayItem& item : window->displayList)
      if (item.kind == DisplayItem::Kind::Frame && item.rect.left == 0 && item.rect.top == 0) edge = item.color;
    return edge;
  }
};

TEST_F(HighContrastRunTest, TheModeIsReadForEachToastAndTheEdgeFollowsTheFrame) {
  // A single-kind test frame is registered for this form type, and two alerts are queued, so two
  // toasts are shown one after the other.
  ScopedFrame single(frames, ListAlerts, alerts_form::TfrGenericInformative, TestFrame::Single);
  manager.Add(ListAlerts, Alert(alerts_form::TfrGenericInformative));
  manager.Add(ListAlerts, Alert(alerts_form::TfrGenericInformative));
  std::optional<platform::Color> brandEdge;
  sim->At(20, [&] {
    EXPECT_FALSE(Host().CurrentFrame()->HighContrastColors());
    brandEdge = EdgeColor();
    // The mode is switched on while the first toast is showing; the next line checks that this
    // toast keeps the brand colours it started with.
    sim->SetHighContrast(kContrast);
    EXPECT_FALSE(Host().CurrentFrame()->HighContrastColors()) << "the toast on screen stays as it is";
    // Closing the first toast lets the host create the second, which reads the mode afresh.
    Host().CurrentFrame()->RequestClose();
  });
  sim->At(40, [&] {
    // Two frames must have been created, so the checks below concern the second toast, not the
    // first one repainted.
    ASSERT_EQ(2, TestFrame::log.created);
    EXPECT_EQ(kContrast, Host().CurrentFrame()->HighContrastColors());
    EXPECT_EQ(kContrast.windowText, EdgeColor());
    Host().CurrentFrame()->RequestClose();
  });
  EXPECT_EQ(0, Run());
  ASSERT_TRUE(brandEdge);
  // The first toast's edge, recorded before the mode changed, must be a brand colour rather than a
  // system one.
  EXPECT_FALSE(IsContrastColor(*brandEdge));
}

}  // namespace
}  // namespace kxua
