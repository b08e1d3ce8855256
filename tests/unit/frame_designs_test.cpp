// The frames' designs as their alerts describe them, beyond what they fill: the
// controls they publish under their names, the handlers their layouts wire, the
// close glyph's size and where the alert colours go.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "host/product_look.h"
#include "model/alert_colors.h"
#include "model/white_label_catalogue.h"
#include "testbed/demo_brand.h"
#include "tests/unit/families_fixture.h"

namespace kxua {
namespace {

class FrameDesignsTest : public test::FamiliesFixture {
 protected:
  ~FrameDesignsTest() override {
    frame.reset();
    WhiteLabelCatalogue::ResetForTests();
    ResetAlertColorsForTests();
  }
  // The product is branded with `colors` (by key) and nothing else, and the host
  // has loaded them.
  void Brand(const std::map<std::wstring, std::uint32_t>& colors) {
    testbed::InstallDemoBrand(*sim, testbed::FileForm::Plain);
    std::string xml = "<white_label_catalogue><active_product>P</active_product><product name=\"P\"><colors>";
    for (const auto& [key, value] : colors)
      xml += "<color name=\"" + std::string(key.begin(), key.end()) + "\" value=\"" + std::to_string(value) + "\"/>";
    xml += "</colors></product></white_label_catalogue>";
    sim->SetFile(testbed::DemoBrand::ProductDataFolder() + L"\\res\\Current\\raw\\" + WhiteLabelCatalogue::kFileName,
                 {xml.begin(), xml.end()});
    WhiteLabelCatalogue::ResetForTests();
    ResetAlertColorsForTests();
    LoadAlertColors();
  }
};

TEST_F(FrameDesignsTest, TheCloseGlyphIsSixteenPixelsWhereTheAlertGivesItsSize) {
  const struct {
    std::int32_t list, form;
    int height;
  } cases[] = {
      {ListNotifications, notifications_form::TfrDangerousOperation, -16},
      {ListNotifications, notifications_form::TfrmAppControlDenied, -16},
      // The shared glyph elsewhere.
      {ListNotifications, notifications_form::TfrRestoredItems, -13},
      {ListAlerts, alerts_form::TfrGenericInformative, -13},
  };
  for (const auto& c : cases) {
    std::unique_ptr<AlertFrame> made = MakeUnfilled(c.list, c.form);
    ASSERT_NE(nullptr, made) << c.form;
    const platform::Font font = test::Get<ui::Control>(*made, L"KXZEBtnClose").Font();
    EXPECT_EQ(L"Tahoma", font.name) << c.form;
    EXPECT_EQ(c.height, font.height) << c.form;
  }
}

TEST_F(FrameDesignsTest, TheAlertColoursGoWhereEachAlertSaysAndNowhereElse) {
  constexpr std::uint32_t kBody = 0x00F0E0D0, kTitle = 0x00203040;
  Brand({{L"IDS_ALERT_BODY_BACK_COLOR", kBody}, {L"IDS_ALERT_TITLE_BACK_COLOR", kTitle}});
  const struct {
    std::int32_t list, form;
    const wchar_t* control;
    platform::Color color;
  } cases[] = {
      // The firewall's body panels take the body colour; its Panel5 is the row of
      // the remote address and keeps its own.
      {ListAlerts, alerts_form::TfrFirewallAsk, L"Panel3", kBody},
      {ListAlerts, alerts_form::TfrFirewallAsk, L"Panel5", 0x00FFFFFF},
      {ListAlerts, alerts_form::TfrFirewallAsk, L"Panel7", 0x00FFFFFF},
      // The blocked programs' list: the strip behind the counter takes the title
      // colour, the outer header keeps its own, and so does a footer the brand
      // does not colour.
      {ListNotifications, notifications_form::TfrmAppControlDenied, L"Panel3", kTitle},
      {ListNotifications, notifications_form::TfrmAppControlDenied, L"PanelLock", kTitle},
      {ListNotifications, notifications_form::TfrmAppControlDenied, L"PanelDetails", kTitle},
      {ListNotifications, notifications_form::TfrmAppControlDenied, L"Panel1", 10710316},
      {ListNotifications, notifications_form::TfrmAppControlDenied, L"Panel6", 14800329},
      {ListNotifications, notifications_form::TfrmAppControlDenied, L"Panel5", kBody},
  };
  for (const auto& c : cases) {
    std::unique_ptr<AlertFrame> made = MakeUnfilled(c.list, c.form);
    EXPECT_EQ(c.color, test::Get<ui::Control>(*made, c.control).GetColor()) << c.form << " " << c.control;
  }
}

TEST_F(FrameDesignsTest, TheAnswerButtonsTakeTheBrandsButtonColoursOrTheirOwn) {
  // The colours the library's own look-up finds, as a run installs it.
  InstallProductLook();
  constexpr platform::Color kDirectUp = 14938342;
  const struct {
    std::map<std::wstring, std::uint32_t> brand;
    platform::Color up, disabled;
  } cases[] = {
      {{{L"IDS_ALERT_BUTTON_COLOR", 0x00C08040}, {L"IDS_ALERT_BUTTON_COLOR_DISABLED", 0x00A0A0A0}},
       0x00C08040, 0x00A0A0A0},
      // A brand without button colours: the set's direct colour, for every face.
      {{{L"IDS_ALERT_BODY_BACK_COLOR", 0x00FFFFFF}}, kDirectUp, kDirectUp},
  };
  for (const auto& c : cases) {
    Brand(c.brand);
    Make(ListAlerts, alerts_form::TfrFirewallAsk, test::Connection());
    ui::Control& allow = Get(L"KXZEBtnAllow");
    const platform::Point origin = allow.OriginInWindow();
    const platform::Rect face{origin.x, origin.y, origin.x + allow.Width(), origin.y + allow.Height()};
    bool painted = false;
    for (const sim::DisplayItem& item : Painted())
      if (item.kind == sim::DisplayItem::Kind::Fill && item.rect == face) painted = item.color == c.up;
    EXPECT_TRUE(painted) << std::hex << c.up;
    const auto& colors = Get<ui::KXUAColors>(L"ColorBtnGeneric");
    EXPECT_EQ(c.disabled, colors.ColorOf(ui::ButtonFace::Disabled));
  }
  ui::KXUAColors::SetColorLookup(nullptr);
}

}  // namespace
}  // namespace kxua
