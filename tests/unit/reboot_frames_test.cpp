// The restart and follow-steps alerts: what they show of the item, the details
// link, and what their buttons ask of the product; none answers or closes by
// itself.
#include <gtest/gtest.h>

#include "frames/reboot/reboot_frames.h"
#include "kxua/values.h"
#include "model/alert_colors.h"
#include "model/product_info.h"
#include "run_fixture.h"
#include "testbed/demo_brand.h"
#include "testbed/resources.h"
#include "tests/unit/frame_fixture.h"
#include "ui/html_label.h"
#include "ui/kxua_paint_box.h"
#include "ui/kxua_colors.h"
#include "ui/button_face.h"

namespace kxua {
namespace {

using testbed::RecordedValue;

// Registers the reboot frames and the texts that Item's ids resolve to. These include
// MALWARE_TYPE_3 for Item's type 3, and entries for the Spanish designed captions of the details
// link.
class RebootFramesTest : public test::FrameFixture {
 protected:
  RebootFramesTest() {
    RegisterRebootFrames(registry);
    AddTexts({{L"IDS_TITLE", L"Restart needed"},
              {L"IDS_MAIN", L"Restart to <b>neutralize</b> it."},
              {L"IDS_SECONDARY", L"The item stays blocked until then."},
              {L"IDS_BUTTON", L"Restart now"},
              {L"MALWARE_TYPE_3", L"Trojan"},
              {L"Detalles", L"Details"},
              {L"Ocultar", L"Hide"}});
  }
  static std::shared_ptr<testbed::Notification> Item() {
    auto notice = std::make_shared<testbed::Notification>();
    notice->SetText(key::TitleText, L"IDS_TITLE").SetText(key::MainText, L"IDS_MAIN");
    notice->SetText(key::SecondaryText, L"IDS_SECONDARY").SetText(key::ButtonText, L"IDS_BUTTON");
    notice->SetText(key::Path, L"\\??\\C:\\Program Files\\Test\\Evil.EXE").SetNumber(key::MWType, 3);
    return notice;
  }
  // The main text label's markup, which the details link swaps.
  const std::wstring& Html() { return Get<ui::HtmlLabel>(L"HTMLabelMainText").HTMLText(); }
};

// One row per frame and details control; TfrFollowSteps appears twice so that both its details
// button and its label are tried.
struct Twin {
  std::int32_t formType;
  const wchar_t* frame;
  const wchar_t* button;
  const wchar_t* detailsTarget;  // what the details link reacts to
};
const Twin kTwins[] = {
    {alerts_form::TfrNeedReboot, L"TfrNeedReboot", L"kxzeButtonReboot", L"labelDetails"},
    {alerts_form::TfrFollowSteps, L"TfrFollowSteps", L"kxzeButtonSteps", L"kxzeButtonDetails"},
    {alerts_form::TfrFollowSteps, L"TfrFollowSteps", L"kxzeButtonSteps", L"labelDetails"},
};

// The factory is looked up by list and form type. The three twins are 345 x 202 and are listed
// only under alerts. TfNeedReboot2 is made from a notification rather than an empty source and is
// 446 wide.
TEST_F(RebootFramesTest, EachFrameIsRegisteredForItsFormTypeInTheAlertsList) {
  for (const Twin& twin : kTwins) {
    FrameFactory factory = registry.Find(ListAlerts, twin.formType);
    ASSERT_NE(nullptr, factory);
    testbed::AlertSource empty;
    std::unique_ptr<AlertFrame> made = factory({&host, &empty, nullptr, product.Context()});
    EXPECT_EQ(twin.frame, made->ClassName());
    EXPECT_EQ(345, made->Width());
    EXPECT_EQ(202, made->Height());
    EXPECT_EQ(nullptr, registry.Find(ListNotifications, twin.formType));
  }
  FrameFactory factory = registry.Find(ListAlerts, alerts_form::TfNeedReboot2);
  ASSERT_NE(nullptr, factory);
  auto notice = Item();
  std::unique_ptr<AlertFrame> made = factory({&host, nullptr, notice.get(), product.Context()});
  EXPECT_EQ(L"TfNeedReboot2", made->ClassName());
  EXPECT_EQ(446, made->Width());
  EXPECT_EQ(nullptr, registry.Find(ListNotifications, alerts_form::TfNeedReboot2));
}

TEST_F(RebootFramesTest, ShowsTheItemItsTextsAndTheMainTextAsACentredParagraph) {
  for (const Twin& twin : kTwins) {
    Make(ListAlerts, twin.formType, {Item()});
    EXPECT_EQ(L"Restart needed", Caption(L"lbTopText")) << twin.frame;
    EXPECT_EQ(L"Restart now", Caption(twin.button));
    EXPECT_EQ(L"Evil.EXE", Caption(L"labelFileName")) << "the name as read";
    EXPECT_EQ(L"c:\\program files\\test\\evil.exe", Caption(L"labelPath"));
    EXPECT_EQ(L"c:\\program files\\test\\evil.exe", Get(L"labelPath").Hint()) << "a cut path reads whole";
    EXPECT_EQ(L"Trojan", Caption(L"lbMalwareType"));
    EXPECT_EQ(L"<p align=\"center\">Restart to <b>neutralize</b> it.</p>", Html());
    EXPECT_EQ(L"Details", Caption(L"labelDetails"));
  }
}

// With the demo brand loaded, each of the six header panels takes the warning background. The
// colours are reset afterwards so later tests start without them.
TEST_F(RebootFramesTest, TheWholeHeaderTakesTheWarningColour) {
  testbed::InstallDemoBrand(*sim, testbed::FileForm::Plain);
  LoadAlertColors();
  Make(ListAlerts, alerts_form::TfrNeedReboot, {Item()});
  for (const wchar_t* panel : {L"Panel1", L"PanelLock", L"Panel4", L"panelDetails", L"panelAditionalInfo", L"Panel6"})
    EXPECT_EQ(AlertColor(kAlertTitleWarningBackColor), Get(panel).GetColor()) << panel;
  ResetAlertColorsForTests();
}

// A main text that begins with '>' is shown without it: the expected markup has a single '>' after
// the align attribute.
TEST_F(RebootFramesTest, AMainTextThatCompletesTheParagraphTagShowsWithoutItsBracket) {
  product.Texts().Add(L"IDS_MAIN", L">Restart now.");
  Make(ListAlerts, alerts_form::TfrNeedReboot, {Item()});
  EXPECT_EQ(L"<p align=\"center\">Restart now.</p>", Html());
}

// Level -1 leaves the risk level unset. Levels 0, 1 and 2 give pictures 500, 500 and 501, level 5
// gives 504, and level 9 also gives 504.
TEST_F(RebootFramesTest, TheRiskLevelPicksItsPicture) {
  const struct {
    std::int32_t level;  // -1: none
    int picture;
  } cases[] = {{-1, 500}, {0, 500}, {1, 500}, {2, 501}, {5, 504}, {9, 504}};
  for (const auto& c : cases) {
    auto notice = Item();
    if (c.level >= 0) notice->SetNumber(key::SAMPLE_NOTIFICATION_RISKLEVEL, c.level);
    Make(ListAlerts, alerts_form::TfrNeedReboot, {notice});
    EXPECT_EQ(c.picture, Get<ui::KXUAPaintBoxPngLux>(L"imgRisk").ResourceID()) << c.level;
  }
}

// FitHeight first makes the host as tall as the frame, so the two can be checked to grow together.
// The first click shows the extra panel, swaps in the secondary text and the "Hide" caption, and
// shows picture 519. The second click, on the label, restores the main text, "Details", picture
// 520 and the first height.
TEST_F(RebootFramesTest, TheDetailsLinkSwapsTheTextsAndTwoClicksGiveTheFirstState) {
  for (const Twin& twin : kTwins) {
    Make(ListAlerts, twin.formType, {Item()});
    host.FitHeight(frame->Height());
    const int height = frame->Height();
    const std::wstring mainHtml = Html();
    EXPECT_FALSE(Get(L"panelAditionalInfo").Visible());

    Click(twin.detailsTarget);
    EXPECT_TRUE(Get(L"panelAditionalInfo").Visible()) << twin.detailsTarget;
    EXPECT_EQ(L"<p align=\"center\">The item stays blocked until then.</p>", Html());
    EXPECT_EQ(L"Hide", Caption(L"labelDetails"));
    EXPECT_EQ(519, Get<ui::KXUAPaintBoxPngLux>(L"kxzeButtonDetails").ResourceID());
    // The link goes below the type line (16 + 17); the strip and the frame grow by
    // as much, the body keeping its size.
    EXPECT_EQ(33, Get(L"panelDetails").Top());
    EXPECT_EQ(height + 33, frame->Height());
    EXPECT_EQ(frame->Height(), host.Height());

    Click(L"labelDetails");
    EXPECT_FALSE(Get(L"panelAditionalInfo").Visible());
    EXPECT_EQ(mainHtml, Html());
    EXPECT_EQ(L"Details", Caption(L"labelDetails"));
    EXPECT_EQ(520, Get<ui::KXUAPaintBoxPngLux>(L"kxzeButtonDetails").ResourceID());
    EXPECT_EQ(height, frame->Height());
    EXPECT_EQ(height, host.Height());
  }
}

// With no translator, every caption is shown as designed. The details label alternates between
// "Details" and "Ocultar", and the main text stays the designed one in both states.
TEST_F(RebootFramesTest, WithoutATranslatorTheDesignedTextsStayInBothDetailStates) {
  // Allocated with new and released at the end, only after the frame that uses it has been reset.
  auto* bare = new testbed::ApplicationContext;
  Make(ListAlerts, alerts_form::TfrFollowSteps, {Item()}, bare);
  const std::wstring designed = L"<font size=\"14\">Sigue los pasos</font><br/>para neutralizar el elemento.";
  EXPECT_EQ(designed, Html());
  EXPECT_EQ(L"Contiene 3 virus", Caption(L"lbTopText"));
  EXPECT_EQ(L"Consultar paso a paso", Caption(L"kxzeButtonSteps"));
  EXPECT_EQ(L"Details", Caption(L"labelDetails")) << "its designed caption";
  Click(L"labelDetails");
  EXPECT_EQ(designed, Html()) << "never an empty text";
  EXPECT_EQ(L"Ocultar", Caption(L"labelDetails"));
  Click(L"labelDetails");
  EXPECT_EQ(designed, Html());
  EXPECT_EQ(L"Details", Caption(L"labelDetails"));
  // The frame goes first, so it no longer holds the context when the context's reference is
  // released.
  frame.reset();
  bare->Release();
}

// The two frames that have a restart button, with that button's name.
const struct RestartFrame {
  std::int32_t formType;
  const wchar_t* button;
} kRestartFrames[] = {{alerts_form::TfrNeedReboot, L"kxzeButtonReboot"},
                      {alerts_form::TfNeedReboot2, L"BtnReset"}};

// Neither frame has a timer, and 600000 of simulated running closes nothing. Two clicks on the
// restart button make one RestartSystem request with integer 0 and one close request. No response
// is written to the notification.
TEST_F(RebootFramesTest, TheRestartButtonAsksOnceAndClosesWithoutAnAnswer) {
  testbed::RegisterResourceModule(*sim);
  for (const RestartFrame& restart : kRestartFrames) {
    // The host is shared across the loop, so its counter is reset for each frame.
    host.closeRequests = 0;
    // Requests accumulate across iterations, so each frame's count is taken relative to its start.
    const std::size_t before = product.Actions().Requests().size();
    auto notice = Item();
    Make(ListAlerts, restart.formType, {notice});
    EXPECT_FALSE(frame->HasTimer());
    sim->RunFor(600000);
    EXPECT_EQ(0, host.closeRequests) << "stays until the user acts";
    Click(restart.button);
    Click(restart.button);
    const auto requests = product.Actions().Requests();
    ASSERT_EQ(before + 1, requests.size()) << restart.button;
    EXPECT_EQ(L"RestartSystem", requests.back().action);
    EXPECT_EQ(RecordedValue::Number(VT_INT, 0), requests.back().argument);
    EXPECT_EQ(1, host.closeRequests);
    EXPECT_TRUE(notice->Responses().empty());
  }
}

// With the action manager unregistered, no request is recorded, yet the button still asks the host
// to close.
TEST_F(RebootFramesTest, TheRestartButtonClosesEvenWithoutTheActionManager) {
  testbed::RegisterResourceModule(*sim);
  product.Context()->Unregister(progid::ActionManager);
  for (const RestartFrame& restart : kRestartFrames) {
    host.closeRequests = 0;
    Make(ListAlerts, restart.formType, {Item()});
    Click(restart.button);
    EXPECT_TRUE(product.Actions().Requests().empty());
    EXPECT_EQ(1, host.closeRequests) << restart.button;
  }
}

// The steps button sends one request with no action and the notification's FullURL as its object
// name. The alert stays and gets no response.
TEST_F(RebootFramesTest, TheStepsButtonOpensItsPageAndTheAlertStays) {
  RegisterAction(L"Demo.Steps");
  auto notice = Item();
  notice->SetText(key::FullURL, L"Demo.Steps");
  Make(ListAlerts, alerts_form::TfrFollowSteps, {notice});
  Click(L"kxzeButtonSteps");
  const auto requests = product.Actions().Requests();
  ASSERT_EQ(1u, requests.size());
  EXPECT_EQ(L"", requests[0].action);
  EXPECT_EQ(L"Demo.Steps", requests[0].objectName);
  EXPECT_EQ(0, host.closeRequests);
  EXPECT_TRUE(notice->Responses().empty());
}

// With the details shown, the path label asks to open the folder with the lower-cased path. The
// close button then closes the alert without writing a response.
TEST_F(RebootFramesTest, ThePathOpensItsFolderAndTheCloseButtonWritesNoAnswer) {
  for (const Twin& twin : kTwins) {
    host.closeRequests = 0;
    const std::size_t before = product.Actions().Requests().size();
    auto notice = Item();
    Make(ListAlerts, twin.formType, {notice});
    Click(L"labelDetails");
    Click(L"labelPath");
    const auto requests = product.Actions().Requests();
    ASSERT_EQ(before + 1, requests.size()) << twin.frame;
    EXPECT_EQ(L"OpenShellFolder", requests.back().action);
    EXPECT_EQ(RecordedValue::Text(L"c:\\program files\\test\\evil.exe"), requests.back().argument);
    Click(L"KXZEBtnClose");
    EXPECT_EQ(1, host.closeRequests);
    EXPECT_TRUE(notice->Responses().empty());
  }
}

// Adds the resource module and the row texts that TfNeedReboot2 uses.
class NeedReboot2Test : public RebootFramesTest {
 protected:
  NeedReboot2Test() {
    testbed::RegisterResourceModule(*sim);
    AddTexts({{L"IDS_TEXT1", L"Restart to finish."},
              {L"IDS_NAME", L"Program name"},
              {L"IDS_FOLDER", L"Program folder:"},
              {L"IDS_PUBLISHER", L"Publisher:"},
              {L"IDS_STARTER", L"Started by:"}});
  }
  static std::shared_ptr<testbed::Notification> Program() {
    auto notice = std::make_shared<testbed::Notification>();
    notice->SetText(key::TitleText, L"IDS_TITLE").SetText(key::Text1, L"IDS_TEXT1");
    notice->SetText(key::Text2, L"IDS_NAME").SetText(key::Text3, L"IDS_FOLDER");
    notice->SetText(key::Text4, L"IDS_PUBLISHER").SetText(key::Text5, L"IDS_STARTER");
    notice->SetText(key::Option1, L"IDS_BUTTON").SetText(key::Publisher, L"IDS_NAME & Co <b>");
    notice->SetText(key::Path, L"\\??\\D:\\Work\\Tools\\tool.exe");
    notice->SetText(key::ExecutedBy, L"\\??\\C:\\Windows\\Explorer.EXE");
    return notice;
  }
};

TEST_F(NeedReboot2Test, ShowsTheProgramsRowsWithTheirValuesWholeInTheHints) {
  Make(ListAlerts, alerts_form::TfNeedReboot2, {Program()});
  EXPECT_EQ(L"Restart needed", Get<ui::HtmlLabel>(L"htmlProcessString").HTMLText());
  EXPECT_EQ(L"Restart to finish.", Get<ui::HtmlLabel>(L"Text1").HTMLText());
  EXPECT_EQ(L"Program name", Caption(L"Text2"));
  EXPECT_EQ(L"Program folder:", Caption(L"Text3"));
  EXPECT_EQ(L"Publisher:", Caption(L"Text4"));
  EXPECT_EQ(L"Started by:", Caption(L"Text5"));
  EXPECT_EQ(L"Restart now", Caption(L"BtnReset"));
  const struct {
    const wchar_t* control;
    const wchar_t* hint;
  } values[] = {{L"Text2Value", L"tool.exe"},
                {L"Text3Value", L"D:\\Work\\Tools"},
                {L"Text4Value", L"IDS_NAME & Co <b>"},  // as read, never translated
                {L"Text5Value", L"C:\\Windows\\Explorer.EXE"}};
  for (const auto& v : values) {
    EXPECT_EQ(v.hint, Get(v.control).Hint()) << v.control;
    EXPECT_TRUE(Get(v.control).ShowHint());
  }
  EXPECT_EQ(L"<a href=\"#\">D:\\Work\\Tools</a>", Get<ui::HtmlLabel>(L"Text3Value").HTMLText());
  EXPECT_EQ(3173, Get<ui::KXUAPaintBoxPngLux>(L"MainIcon").ResourceID());
}

// A folder name containing & and <b> is escaped in the link's markup as &amp; and &lt;b&gt;, while
// the hint keeps the raw text.
TEST_F(NeedReboot2Test, AFolderNameShowsAsItStandsNeverAsMarkup) {
  auto notice = Program();
  notice->SetText(key::Path, L"\\??\\D:\\Tom & Jerry <b>\\tool.exe");
  Make(ListAlerts, alerts_form::TfNeedReboot2, {notice});
  EXPECT_EQ(L"<a href=\"#\">D:\\Tom &amp; Jerry &lt;b&gt;</a>", Get<ui::HtmlLabel>(L"Text3Value").HTMLText());
  EXPECT_EQ(L"D:\\Tom & Jerry <b>", Get(L"Text3Value").Hint());
}

// MainIconID replaces the default icon 3173.
TEST_F(NeedReboot2Test, TheIconIsTheOneTheNotificationNames) {
  auto notice = Program();
  notice->SetNumber(key::MainIconID, 3146);
  Make(ListAlerts, alerts_form::TfNeedReboot2, {notice});
  EXPECT_EQ(3146, Get<ui::KXUAPaintBoxPngLux>(L"MainIcon").ResourceID());
}

// The folder link is clicked in the window itself, 3 pixels into it at mid-height, rather than
// through the control. The requests come in order: the folder first, then the properties dialog
// with the full path as its Path item.
TEST_F(NeedReboot2Test, TheFolderLinkAndTheInformationIconAskForTheProgramsPath) {
  Make(ListAlerts, alerts_form::TfNeedReboot2, {Program()});
  ui::Control& link = Get(L"Text3Value");
  const platform::Point origin = link.OriginInWindow();
  sim->Click(frame->Handle(), origin.x + 3, origin.y + link.Height() / 2);
  sim->RunFor(0);
  Click(L"imgInfo");
  const auto requests = product.Actions().Requests();
  ASSERT_EQ(2u, requests.size());
  EXPECT_EQ(L"OpenShellFolder", requests[0].action);
  EXPECT_EQ(RecordedValue::Text(L"D:\\Work\\Tools\\tool.exe"), requests[0].argument);
  EXPECT_EQ(L"ShowFilePropertiesDialog", requests[1].action);
  EXPECT_EQ((std::map<std::wstring, RecordedValue>{{L"Path", RecordedValue::Text(L"D:\\Work\\Tools\\tool.exe")}}),
            requests[1].objectItems);
  // imgInfo is enabled again after its request. Neither request closes the alert; only the close
  // button does.
  EXPECT_TRUE(Get(L"imgInfo").Enabled()) << "enabled again after the wait";
  EXPECT_EQ(0, host.closeRequests);
  Click(L"KXZEBtnClose");
  EXPECT_EQ(1, host.closeRequests);
}

// Without a translator the designed Spanish texts stay, while the value rows still show the file
// name.
TEST_F(NeedReboot2Test, WithoutATranslatorTheDesignedTextsStay) {
  auto* bare = new testbed::ApplicationContext;
  Make(ListAlerts, alerts_form::TfNeedReboot2, {Program()}, bare);
  EXPECT_EQ(L"El elemento esta infectado", Get<ui::HtmlLabel>(L"htmlProcessString").HTMLText());
  EXPECT_EQ(L"Reiniciar ahora", Caption(L"BtnReset"));
  EXPECT_EQ(L"Nombre del programa", Caption(L"Text2"));
  EXPECT_EQ(L"tool.exe", Caption(L"Text2Value"));
  frame.reset();
  bare->Release();
}

// The host-level path: the host window's edge takes the warning colour while an
// item alert shows, and the next alert has its own again.
class RebootFramesRunTest : public RunTest {
 protected:
  // Installs the demo brand, so that warning and normal headers have different colours.
  RebootFramesRunTest() { testbed::InstallDemoBrand(*sim, testbed::FileForm::Plain); }
  // Resets the product information and the alert colours, so the brand does not carry into the
  // next test.
  ~RebootFramesRunTest() override {
    ProductInfoManager::ResetForTests();
    ResetAlertColorsForTests();
  }
  // The product information makes its own context, of the product's class.
  testbed::ContextClassRegistration contextClass{context};
};

// Two runs. In each, the FollowSteps alert shows with the warning edge and is asked to close; in
// the second run this happens during a drag. By 200 the informative alert shows with the normal
// edge, and checked proves that callback ran.
TEST_F(RebootFramesRunTest, TheHostsEdgeIsInTheWarningColourOnlyWhileTheAlertShows) {
  const auto edge = [] { return Host().Find<ui::KXUAColors>(L"ColorFondo")->ColorOf(ui::ButtonFace::Up); };
  // Closed while the user drags the toast, the frame goes only after the drag.
  for (const bool duringDrag : {false, true}) {
    SCOPED_TRACE(duringDrag ? "closed during a drag" : "closed");
    manager.Add(ListAlerts, Alert(alerts_form::TfrFollowSteps));
    manager.Add(ListAlerts, Alert(alerts_form::TfrGenericInformative));
    bool checked = false;
    sim->At(20, [&] {
      ASSERT_EQ(L"TfrFollowSteps", Host().CurrentFrame()->ClassName());
      EXPECT_EQ(AlertColor(kAlertTitleWarningBackColor), edge());
      Host().CurrentFrame()->RequestClose();
      if (!duringDrag) return;
      sim->ScriptDrag({{300, 300}});
      sim->SendMessage(Host().Handle(), platform::msg::SysCommand, platform::syscommand::DragMove, 0);
    });
    sim->At(200, [&] {
      ASSERT_EQ(L"TfrGenericInformative", Host().CurrentFrame()->ClassName());
      EXPECT_EQ(AlertColor(kAlertTitleBackColor), edge());
      checked = true;
      manager.RemoveAlert(ListAlerts, 0);  // the next case starts afresh
      KXUA_Finalize();
    });
    EXPECT_EQ(0, Run());
    EXPECT_TRUE(checked);
  }
  // If these colours were equal, the two checks above could not tell the frames apart.
  EXPECT_NE(AlertColor(kAlertTitleWarningBackColor), AlertColor(kAlertTitleBackColor));
}

// Three alerts in a row: FollowSteps closes during a drag at 20, NeedReboot shows by 100 and
// closes, and the informative alert shows by 200. Each check records its frame only after its
// class assertion passes, so a count of 3 shows every callback got through.
TEST_F(RebootFramesRunTest, EachItemAlertInARowHasTheWarningEdgeAndTheNextAlertItsOwn) {
  // The first item alert closes during a drag and goes only after it, once the
  // second has shown: the edge follows the frame shown, whenever the other goes.
  const auto edge = [] { return Host().Find<ui::KXUAColors>(L"ColorFondo")->ColorOf(ui::ButtonFace::Up); };
  manager.Add(ListAlerts, Alert(alerts_form::TfrFollowSteps));
  manager.Add(ListAlerts, Alert(alerts_form::TfrNeedReboot));
  manager.Add(ListAlerts, Alert(alerts_form::TfrGenericInformative));
  std::vector<std::wstring> checked;
  const auto check = [&](const wchar_t* frame, int colorId) {
    ASSERT_EQ(frame, Host().CurrentFrame()->ClassName());
    EXPECT_EQ(AlertColor(colorId), edge()) << frame;
    checked.push_back(frame);
  };
  sim->At(20, [&] {
    check(L"TfrFollowSteps", kAlertTitleWarningBackColor);
    Host().CurrentFrame()->RequestClose();
    sim->ScriptDrag({{300, 300}});
    sim->SendMessage(Host().Handle(), platform::msg::SysCommand, platform::syscommand::DragMove, 0);
  });
  sim->At(100, [&] {
    check(L"TfrNeedReboot", kAlertTitleWarningBackColor);
    Host().CurrentFrame()->RequestClose();
  });
  sim->At(200, [&] {
    check(L"TfrGenericInformative", kAlertTitleBackColor);
    KXUA_Finalize();
  });
  EXPECT_EQ(0, Run());
  EXPECT_EQ(3u, checked.size());
}

}  // namespace
}  // namespace kxua
