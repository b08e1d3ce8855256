// The frames' designs as their alerts describe them, beyond what they fill: the
// controls they publish under their names, the handlers their layouts wire, the
// close glyph's size and where the alert colours go.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "host/product_look.h"
#include "model/alert_colors.h"
#include "model/white_label_catalogue.h"
#include "testbed/demo_brand.h"
#include "frames/common/frame_layouts.h"
#include "tests/unit/families_fixture.h"
#include "tests/unit/ui_test_support.h"
#include "ui/layout.h"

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

TEST_F(FrameDesignsTest, ControlsLieInThePanelsTheirAlertsName) {
  const struct {
    std::int32_t list, form;
    const wchar_t* control;
    const wchar_t* panel;
  } cases[] = {
      // The blocked program and the exploit: a row per value, the button's own.
      {ListAlerts, alerts_form::TfrnBlackList, L"Text2", L"Panel2"},
      {ListAlerts, alerts_form::TfrnBlackList, L"Text4", L"Panel4"},
      {ListAlerts, alerts_form::TfrnBlackList, L"Text3", L"Panel5"},
      {ListAlerts, alerts_form::TfrnBlackList, L"Text5", L"Panel7"},
      {ListAlerts, alerts_form::TfrnBlackList, L"BtnOk", L"Panel8"},
      {ListAlerts, alerts_form::TfrmExploit, L"Text3", L"Panel5"},
      {ListAlerts, alerts_form::TfrmExploit, L"BtnOk", L"Panel8"},
      // The threats toast keeps its own rows in its body.
      {ListNotifications, notifications_form::TfrmMalwareToast, L"Text3", L"Panel7"},
      {ListNotifications, notifications_form::TfrmMalwareToast, L"Text5", L"Panel3"},
      {ListNotifications, notifications_form::TfrmMalwareToast, L"Panel7", L"Panel5"},
      // The strips behind the counters, and the item alerts' header and details.
      {ListNotifications, notifications_form::TfrDangerousOperation, L"PanelDetails", L"Panel3"},
      {ListNotifications, notifications_form::TfrRestoredItems, L"PanelDetails", L"Panel2"},
      {ListAlerts, alerts_form::TfrNeedReboot, L"Panel3", L"Panel2"},
      {ListAlerts, alerts_form::TfrNeedReboot, L"lbTopText", L"Panel3"},
      {ListAlerts, alerts_form::TfrNeedReboot, L"labelPath", L"Panel7"},
      {ListAlerts, alerts_form::TfrFollowSteps, L"lbMalwareType", L"Panel7"},
  };
  for (const auto& c : cases) {
    std::unique_ptr<AlertFrame> made = MakeUnfilled(c.list, c.form);
    EXPECT_EQ(&test::Get<ui::Control>(*made, c.panel), test::Get<ui::Control>(*made, c.control).Parent())
        << c.form << " " << c.control;
  }
  // Where the pictures by resource id come from, under the name the alerts give it.
  for (std::int32_t form : {notifications_form::TfrDangerousOperation, notifications_form::TfrRestoredItems})
    EXPECT_NE(nullptr, MakeUnfilled(ListNotifications, form)->Find<ui::KXUAResourcePath>(L"ResourcesPath"));
  for (std::int32_t form : {alerts_form::TfrNeedReboot, alerts_form::TfrFollowSteps})
    EXPECT_NE(nullptr, MakeUnfilled(ListAlerts, form)->Find<ui::KXUAResourcePath>(L"ResourcesPath"));
}

TEST(FrameDesigns, TheProgramFramesWireTheHandlersTheirAlertsName) {
  sim::ScopedSimPlatform sim;
  using Event = ui::EventHandler ui::Control::*;
  const struct {
    const char* frame;
    const wchar_t* control;
    Event event;
    const char* handler;
  } cases[] = {
      {"TfrnBlackList", L"Panel1", &ui::Control::OnMouseDown, "DoMove"},
      {"TfrnBlackList", L"imgInfo", &ui::Control::OnClick, "KXUAPaintBoxPngLux1Click"},
      {"TfrnBlackList", L"BtnOk", &ui::Control::OnClick, "BtnOkClick"},
      {"TfrnBlackList", L"KXZEBtnClose", &ui::Control::OnClick, "BtnOkClick"},
      {"TfrnBlackList", L"Panel2", &ui::Control::OnResize, "Panel2Resize"},
      {"TfrnBlackList", L"Panel7", &ui::Control::OnResize, "Panel2Resize"},
      {"TfrmExploit", L"Panel1", &ui::Control::OnMouseDown, "DoMove"},
      {"TfrmExploit", L"imgInfo", &ui::Control::OnClick, "KXUAPaintBoxPngLux1Click"},
      {"TfrmExploit", L"KXZEBtnClose", &ui::Control::OnClick, "BtnOkClick"},
      {"TfrmExploit", L"Panel5", &ui::Control::OnResize, "Panel2Resize"},
      {"TfrmMalwareToast", L"Panel1", &ui::Control::OnMouseDown, "Panel1MouseDown"},
      {"TfrmMalwareToast", L"imgInfo", &ui::Control::OnClick, "imgInfoClick"},
      {"TfrmMalwareToast", L"KXZEBtnClose", &ui::Control::OnClick, "KXZEBtnCloseClick"},
      {"TfrmMalwareToast", L"Panel5", &ui::Control::OnResize, "PanelsResize"},
  };
  for (const auto& c : cases) {
    test::LayoutFrame frame(std::wstring(c.frame, c.frame + std::strlen(c.frame)), 0);
    test::HandlerLog log;
    ui::LoadLayoutOf(FrameLayouts(), c.frame, frame, log.Lookup());
    const ui::EventHandler& handler = test::Get<ui::Control>(frame, c.control).*c.event;
    ASSERT_TRUE(handler) << c.frame << " " << c.handler;
    log.calls.clear();  // what loading the layout set off
    handler({});
    EXPECT_EQ(std::vector<std::string>{c.handler}, log.calls) << c.frame;
  }
}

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
      // So do the dangerous operations'; the restored items' strip is Panel2.
      {ListNotifications, notifications_form::TfrDangerousOperation, L"Panel3", kTitle},
      {ListNotifications, notifications_form::TfrDangerousOperation, L"Panel1", 10710316},
      {ListNotifications, notifications_form::TfrRestoredItems, L"Panel2", kTitle},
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
