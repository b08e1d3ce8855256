// What the toolkit says it painted of each text (where its lines went, what of the
// window its control could paint, whether it left characters out), and the hint a
// text shortened behind "..." shows: the whole text, unless the control has a hint
// of its own. The fit check reads the first and relies on the second.
#include <gtest/gtest.h>

#include <vector>

#include "tests/unit/ui_test_support.h"
#include "ui/html_label.h"
#include "ui/kxua_button_lux_ex.h"
#include "ui/label.h"
#include "ui/painted_text.h"
#include "ui/panel.h"

namespace kxua {
namespace {

using platform::Rect;

// Sim text: 6 pixels a character and 14 a line in the default 11-pixel font.
class PaintedTextTest : public ::testing::Test {
 protected:
  PaintedTextTest() {
    frame_.SetBounds(0, 0, 200, 100);
    panel_->SetParent(&frame_);
    panel_->SetBounds(10, 10, 100, 40);
    sim_->Show(frame_.Handle());
  }
  template <class T>
  T* Add(int left, int top, int width, int height) {
    auto* control = new T(&frame_);
    control->SetParent(panel_);
    control->SetAutoSize(false);
    control->SetBounds(left, top, width, height);
    return control;
  }
  std::vector<ui::PaintedText> Paint() {
    ui::PaintedTextLog heard;
    sim_->RedrawNow(frame_.Handle());
    return heard.texts;
  }

  sim::ScopedSimPlatform sim_;
  test::LayoutFrame frame_{L"TFrame", 0};
  ui::Panel* panel_ = new ui::Panel(&frame_);
};

TEST_F(PaintedTextTest, TellsWhereEachLineWentWithinWhatItsControlShows) {
  ui::Label* whole = Add<ui::Label>(0, 0, 60, 14);
  whole->SetCaption(L"Allow");
  ui::Label* wider = Add<ui::Label>(0, 14, 200, 14);  // past the panel's edge
  wider->SetCaption(L"Remote port:");
  ui::Label* cut = Add<ui::Label>(60, 0, 36, 14);
  cut->SetEllipsis(ui::EllipsisPosition::End);
  cut->SetCaption(L"Publisher");
  ui::Label* wrapped = Add<ui::Label>(0, 28, 60, 12);
  wrapped->SetWordWrap(true);
  wrapped->SetCaption(L"Two short lines");

  const std::vector<ui::PaintedText> texts = Paint();
  ASSERT_EQ(4u, texts.size());
  EXPECT_EQ(whole, texts[0].control);
  EXPECT_EQ(L"Allow", texts[0].text);
  EXPECT_EQ((std::vector<Rect>{{10, 10, 40, 24}}), texts[0].pieces);
  EXPECT_EQ((Rect{10, 10, 70, 24}), texts[0].visible);
  EXPECT_FALSE(texts[0].shortened);

  EXPECT_EQ((std::vector<Rect>{{10, 24, 82, 38}}), texts[1].pieces);
  EXPECT_EQ((Rect{10, 24, 110, 38}), texts[1].visible) << "what the panel lets it show";

  EXPECT_TRUE(texts[2].shortened);
  EXPECT_EQ(L"Publisher", texts[2].text) << "the whole text, not what showed";
  EXPECT_EQ((std::vector<Rect>{{70, 10, 106, 24}}), texts[2].pieces);

  EXPECT_FALSE(texts[3].shortened) << "wrapping leaves nothing out";
  EXPECT_EQ((std::vector<Rect>{{10, 38, 64, 52}, {10, 52, 40, 66}}), texts[3].pieces);
  EXPECT_EQ((Rect{10, 38, 70, 50}), texts[3].visible);
}

TEST_F(PaintedTextTest, AShortenedTextIsWholeInTheHintUnlessTheControlHasItsOwn) {
  ui::Label* cut = Add<ui::Label>(0, 0, 36, 14);
  cut->SetEllipsis(ui::EllipsisPosition::End);
  cut->SetCaption(L"Publisher");
  ui::Label* fits = Add<ui::Label>(0, 14, 100, 14);
  fits->SetEllipsis(ui::EllipsisPosition::End);
  fits->SetCaption(L"Publisher");
  ui::Label* own = Add<ui::Label>(40, 0, 36, 14);
  own->SetEllipsis(ui::EllipsisPosition::Path);
  own->SetCaption(L"C:\\Tools\\setup.exe");
  own->SetHint(L"C:\\Tools\\setup.exe (the folder opens)");
  own->SetShowHint(true);
  auto* button = Add<ui::KXUAButtonLuxEx>(0, 28, 40, 12);
  button->SetCaption(L"Restart now");
  auto* html = Add<ui::HtmlLabel>(40, 28, 60, 12);
  html->SetEllipsis(true);
  html->SetHTMLText(L"<b>setup.exe</b> wants to connect");

  const struct {
    const char* what;
    const ui::Control* control;
    std::wstring hint;
  } cases[] = {
      {"cut label", cut, L"Publisher"},
      {"label that fits", fits, L""},
      {"label with a hint of its own", own, L"C:\\Tools\\setup.exe (the folder opens)"},
      {"button", button, L"Restart now"},
      {"markup, as plain text", html, L"setup.exe wants to connect"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.hint, c.control->HintShown()) << c.what;

  // And it is the hint that shows under the mouse.
  sim_->MouseMove(frame_.Handle(), 15, 15);
  sim_->RunFor(ui::WindowedControl::kHintPauseMs);
  EXPECT_EQ(L"Publisher", frame_.ShownHint());
  sim_->MouseMove(frame_.Handle(), 15, 30);
  sim_->RunFor(ui::WindowedControl::kHintPauseMs);
  EXPECT_EQ(L"", frame_.ShownHint());
}

}  // namespace
}  // namespace kxua
