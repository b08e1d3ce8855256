// The informative frames that page through pending notifications: dangerous
// operations and restored items. What each shows of the notification on screen,
// what its links and button ask of the product, and the paging by arrows and keys.
#include <gtest/gtest.h>

#include "frames/informative/informative_frames.h"
#include "kxua/values.h"
#include "run_fixture.h"
#include "tests/unit/frame_fixture.h"
#include "ui/html_label.h"

namespace kxua {
namespace {

using testbed::RecordedValue;
// Key codes handed to AlertHost::ForwardKey: in the tests below the left one pages back and the
// right one pages forward.
constexpr std::uintptr_t kKeyLeft = 37, kKeyRight = 39;

// Operation and Restored build notifications whose text keys name the IDS ids added here. The
// frames therefore show these translations instead of their designed texts.
class PagedInformativeTest : public test::FrameFixture {
 protected:
  // The informative frames are registered before any test runs, so that registry.Find and Make can
  // locate their factories.
  PagedInformativeTest() {
    RegisterInformativeFrames(registry);
    // The counter's %1% and %2% become the page and the page count, so "1 of 2" appears on the
    // first of two pages. The harmless template's %1% takes the app name.
    AddTexts({{L"IDS_OPERATION", L"dangerous operation"},
              {L"IDS_OPERATIONS", L"dangerous operations"},
              {L"IDS_RULE", L"Rule %d"},
              {L"IDS_RESTORED", L"item restored"},
              {L"IDS_RESTORED_PLURAL", L"items restored"},
              {L"IDS_HARMLESS", L"<b>%1%</b> was judged harmless."},
              {L"IDS_OPEN", L"Open folder"},
              {L"IDS_COUNTER", L"%1% of %2%"}});
  }
  // With no rule, no InterceptionRuleShowID is set, and the rule line then reads "Rule 0".
  static std::shared_ptr<testbed::Notification> Operation(const wchar_t* path, std::optional<std::int32_t> rule) {
    auto notice = std::make_shared<testbed::Notification>();
    notice->SetText(key::TitleText, L"IDS_OPERATION").SetText(key::TitleTextPlural, L"IDS_OPERATIONS");
    notice->SetText(key::MainText, L"IDS_RULE").SetText(key::ElementsCounter, L"IDS_COUNTER");
    notice->SetText(key::Path, path);
    if (rule) notice->SetNumber(key::InterceptionRuleShowID, *rule);
    return notice;
  }
  // The app name fills the bold %1% of IDS_HARMLESS. The restoration path supplies both the folder
  // shown and the argument of the open request.
  static std::shared_ptr<testbed::Notification> Restored(const wchar_t* app, const wchar_t* path) {
    auto notice = std::make_shared<testbed::Notification>();
    notice->SetText(key::TitleText, L"IDS_RESTORED").SetText(key::TitleTextPlural, L"IDS_RESTORED_PLURAL");
    notice->SetText(key::MainText, L"IDS_HARMLESS").SetText(key::ButtonText, L"IDS_OPEN");
    notice->SetText(key::ElementsCounter, L"IDS_COUNTER");
    notice->SetText(key::AppName, app).SetText(key::RestorationPath, path);
    return notice;
  }
  // RunFor(0) lets the work that the key queued run before the test reads any caption.
  void Key(std::uintptr_t key) {
    AlertHost::ForwardKey(frame->Handle(), key);
    sim->RunFor(0);
  }
  const std::wstring& MainHtml() { return Get<ui::HtmlLabel>(L"lbMainText").HTMLText(); }
};

// Each of the two frame types is looked up in both lists. Its factory must make a paging frame
// with the class name and designed size given here.
TEST_F(PagedInformativeTest, BothAreRegisteredInBothListsAndRefreshedByTheHost) {
  const struct {
    std::int32_t formType;
    const wchar_t* frame;
    int width, height;
  } cases[] = {{alerts_form::TfrDangerousOperation, L"TfrDangerousOperation", 327, 145},
               {alerts_form::TfrRestoredItems, L"TfrRestoredItems", 328, 178}};
  for (const auto& c : cases)
    for (std::int32_t list : {ListAlerts, ListNotifications}) {
      FrameFactory factory = registry.Find(list, c.formType);
      ASSERT_NE(nullptr, factory) << list << "/" << c.formType;
      // The factory gets a source that holds no notifications, so the checks read the frame
      // exactly as the factory made it.
      testbed::AlertSource empty;
      std::unique_ptr<AlertFrame> made = factory({&host, &empty, nullptr, product.Context()});
      EXPECT_EQ(c.frame, made->ClassName());
      EXPECT_EQ(AlertFrame::Kind::Paging, made->FrameKind());
      EXPECT_EQ(c.width, made->Width());
      EXPECT_EQ(c.height, made->Height());
    }
}

// A frame whose height follows its content fits it once filled, also when the fill
// left its body as high as the layout had it: the layout's height is a guess, and
// the footer was cut off when it guessed short.
TEST_F(PagedInformativeTest, FramesThatFollowTheirContentFitItAfterTheFill) {
  // A synchronization notice is the third case: a frame of another type whose height also follows
  // its content.
  auto update = std::make_shared<testbed::Notification>();
  update->SetText(key::TitleText, L"IDS_RESTORED").SetText(key::MainText, L"IDS_OPEN");
  const struct {
    std::int32_t formType;
    std::shared_ptr<testbed::Notification> notice;
  } cases[] = {
      {alerts_form::TfrDangerousOperation, Operation(L"\\??\\C:\\Tools\\tool.exe", 12)},
      {alerts_form::TfrRestoredItems, Restored(L"report.docx", L"\\??\\C:\\Users\\Public\\report.docx")},
      {alerts_form::TfrSynchronization, update},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formType);
    Make(ListAlerts, c.formType, c.notice);
    // Once the frame is filled, its height is exactly the body panel plus the footer panel, with
    // nothing cut off and no gap.
    EXPECT_EQ(Get(L"Panel1").Height() + Get(L"Panel5").Height(), frame->Height());
  }
}

// Only the first %d receives the rule number. A missing rule gives 0, and %u with -3 still prints
// the sign.
TEST_F(PagedInformativeTest, TheRuleTemplateGetsTheRuleNumberAndNothingElse) {
  const struct {
    const wchar_t* translation;
    std::optional<std::int32_t> rule;
    const wchar_t* shown;
  } cases[] = {
      {L"Rule %d", 12, L"Rule 12"},
      {L"Rule %d", std::nullopt, L"Rule 0"},
      {L"Rule %u", -3, L"Rule -3"},
      // Directives it has no argument for, or of another kind, show as written.
      {L"%s %n Rule %d %d %x", 12, L"%s %n Rule 12 %d %x"},
      {L"No number", 12, L"No number"},
  };
  for (const auto& c : cases) {
    // Adding IDS_RULE again replaces the previous case's translation before the frame is made.
    product.Texts().Add(L"IDS_RULE", c.translation);
    Make(ListNotifications, notifications_form::TfrDangerousOperation,
         {Operation(L"\\??\\C:\\Tools\\tool.exe", c.rule)});
    EXPECT_EQ(c.shown, Caption(L"lbRule")) << c.translation;
  }
}

// Only the first 259 characters of the 300 r's reach the caption, so neither the remaining r's nor
// the number appear.
TEST_F(PagedInformativeTest, ARuleTooLongForItsBufferIsCut) {
  product.Texts().Add(L"IDS_RULE", std::wstring(300, L'r') + L" %d");
  Make(ListAlerts, alerts_form::TfrDangerousOperation, {Operation(L"C:\\tool.exe", 1)});
  EXPECT_EQ(std::wstring(259, L'r'), Caption(L"lbRule"));
}

// Both rule names are registered as actions so that each notification's FullURL link has something
// to name.
TEST_F(PagedInformativeTest, DangerousOperationsPageByArrowsAndKeys) {
  RegisterAction(L"Demo.Rule1");
  RegisterAction(L"Demo.Rule2");
  auto first = Operation(L"\\??\\C:\\Program Files\\Tools\\Tool.exe", 12);
  auto second = Operation(L"\\??\\D:\\Other\\Other.EXE", 7);
  first->SetText(key::FullURL, L"Demo.Rule1");
  second->SetText(key::FullURL, L"Demo.Rule2");
  Make(ListNotifications, notifications_form::TfrDangerousOperation, {first, second});
  EXPECT_EQ(L"dangerous operations", Caption(L"lbTopText"));
  EXPECT_EQ(L"2", Caption(L"lbNumVirus"));
  EXPECT_EQ(L"1 of 2", Caption(L"lbNumElements"));
  EXPECT_TRUE(Get(L"PanelDetails").Visible());
  EXPECT_EQ(L"Rule 12", Caption(L"lbRule"));
  EXPECT_EQ(L"c:\\program files\\tools\\tool.exe", Caption(L"lbPath"));

  Key(kKeyRight);
  EXPECT_EQ(1u, frame->Index());
  EXPECT_EQ(L"Rule 7", Caption(L"lbRule"));
  EXPECT_EQ(L"d:\\other\\other.exe", Caption(L"lbPath"));
  EXPECT_EQ(L"2 of 2", Caption(L"lbNumElements"));
  // The links act on the notification on screen.
  Click(L"lbRule");
  Click(L"lbPath");
  auto requests = product.Actions().Requests();
  ASSERT_EQ(2u, requests.size());
  // The rule link asks for the object named by the shown notification's FullURL, with no action.
  // The path link asks for OpenShellFolder with the shown path.
  EXPECT_EQ(L"", requests[0].action);
  EXPECT_EQ(L"Demo.Rule2", requests[0].objectName);
  EXPECT_EQ(L"OpenShellFolder", requests[1].action);
  EXPECT_EQ(RecordedValue::Text(L"d:\\other\\other.exe"), requests[1].argument);

  Key(kKeyLeft);
  EXPECT_EQ(L"Rule 12", Caption(L"lbRule"));
  // The right arrow button pages the same way the right key does.
  Click(L"KXZEBtnRArrow");
  EXPECT_EQ(L"Rule 7", Caption(L"lbRule"));
  // Paging back and forth never asks the host to close the frame.
  EXPECT_EQ(0, host.closeRequests);
}

// A single operation closes itself after 8000 ms: there is no request at 7999 ms and one request
// at 8000 ms. No response is recorded.
TEST_F(PagedInformativeTest, ADangerousOperationClosesByItselfWithoutAnAnswer) {
  auto notice = Operation(L"C:\\tool.exe", 1);
  Make(ListAlerts, alerts_form::TfrDangerousOperation, {notice});
  EXPECT_EQ(L"dangerous operation", Caption(L"lbTopText"));
  // The details panel stays hidden for a single notification; with two it shows.
  EXPECT_FALSE(Get(L"PanelDetails").Visible());
  sim->RunFor(7999);
  EXPECT_EQ(0, host.closeRequests);
  sim->RunFor(1);
  EXPECT_EQ(1, host.closeRequests);
  EXPECT_TRUE(notice->Responses().empty());
}

// With no translations in the context, the designed Spanish texts stay. The frame is reset before
// the context is released, so the frame no longer holds it when it goes.
TEST_F(PagedInformativeTest, WithoutATranslatorTheDesignedTextsStay) {
  auto* bare = new testbed::ApplicationContext;
  Make(ListAlerts, alerts_form::TfrDangerousOperation, {Operation(L"C:\\tool.exe", 12)}, bare);
  EXPECT_EQ(L"operaciones peligrosas", Caption(L"lbTopText"));
  EXPECT_EQ(L"Regla", Caption(L"lbRule"));
  Make(ListAlerts, alerts_form::TfrRestoredItems, {Restored(L"Editor.exe", L"C:\\a\\b.doc")}, bare);
  EXPECT_EQ(L"elementos restaurados", Caption(L"lbTopText"));
  // The designed template wraps the app name in a bold size-14 font.
  EXPECT_EQ(L"<B><FONT size=\"14\">Editor.exe</FONT></B> se ha considerado inofensivo.", MainHtml());
  EXPECT_EQ(L"Abrir carpeta", Caption(L"KXZEBtnAllow"));
  frame.reset();
  bare->Release();
}

// Sixty folders make a path far longer than three lines of the label.
TEST_F(PagedInformativeTest, ALongProgramPathTakesAtMostThreeLinesAndReadsWholeInItsHint) {
  std::wstring path = L"C:";
  for (int i = 0; i < 60; ++i) path += L"\\folder " + std::to_wstring(i);
  Make(ListAlerts, alerts_form::TfrDangerousOperation, {Operation(path.c_str(), 1)});
  std::wstring shown = path;
  // Only the drive letter needs lowering, because every "folder n" part is already lower-case.
  shown[0] = L'c';
  EXPECT_EQ(shown, Get(L"lbPath").Hint());
  EXPECT_EQ(39, Get(L"lbPath").Height());
  // Header 72; the path 8 + 39, the rule 4 + 22 + 4, the footer 22.
  EXPECT_EQ(171, frame->Height());
  // The host takes on the frame's height.
  EXPECT_EQ(171, host.Height());
}

TEST_F(PagedInformativeTest, ALongProgramNameIsCutToOneLineAndReadsWholeInItsHint) {
  // 8 pixels a character in the simulation: 308 pixels take 35 characters and "...".
  const std::wstring name(100, L'n');
  Make(ListAlerts, alerts_form::TfrRestoredItems, {Restored(name.c_str(), L"C:\\a\\b.doc")});
  EXPECT_EQ(L"<b>" + std::wstring(35, L'n') + L"...</b> was judged harmless.", MainHtml());
  EXPECT_EQ(name, Get(L"lbMainText").Hint());
  // The hint is shown only when the name was cut. The short name on the next page turns it off.
  EXPECT_TRUE(Get(L"lbMainText").ShowHint());
  Make(ListAlerts, alerts_form::TfrRestoredItems, {Restored(L"Editor.exe", L"C:\\a\\b.doc")});
  EXPECT_FALSE(Get(L"lbMainText").ShowHint());
}

// The hint holds the folder without the file name, lower-cased: "c:\" followed by the 200 f's.
TEST_F(PagedInformativeTest, ALongPathIsReadableWholeInItsHint) {
  const std::wstring folder = L"C:\\" + std::wstring(200, L'f');
  Make(ListAlerts, alerts_form::TfrRestoredItems, {Restored(L"Editor.exe", (folder + L"\\x.doc").c_str())});
  std::wstring lower = folder;
  lower[0] = L'c';
  EXPECT_EQ(lower, Get(L"lbPath").Hint());
  EXPECT_TRUE(Get(L"lbPath").ShowHint());
}

// The folder shown drops the prefix and the file name and is lower-cased. The open request gets
// the path with only the prefix removed. A bare name and an empty path pass through unchanged, and
// an empty path still makes a request.
TEST_F(PagedInformativeTest, TheRestoredItemsFolderIsShownAndOpened) {
  const struct {
    const wchar_t* restorationPath;
    const wchar_t* shown;
    const wchar_t* opened;
  } cases[] = {
      {L"\\??\\D:\\Users\\Ann\\Documents\\report.doc", L"d:\\users\\ann\\documents",
       L"D:\\Users\\Ann\\Documents\\report.doc"},
      {L"report.doc", L"report.doc", L"report.doc"},
      {L"", L"", L""},
  };
  for (const auto& c : cases) {
    // The close count is reset and the request count saved, so each case checks only its own
    // click.
    host.closeRequests = 0;
    const std::size_t before = product.Actions().Requests().size();
    auto notice = Restored(L"Editor.exe", c.restorationPath);
    Make(ListAlerts, alerts_form::TfrRestoredItems, {notice});
    EXPECT_EQ(c.shown, Caption(L"lbPath")) << c.restorationPath;
    EXPECT_EQ(L"Open folder", Caption(L"KXZEBtnAllow"));
    Click(L"KXZEBtnAllow");
    const auto requests = product.Actions().Requests();
    ASSERT_EQ(before + 1, requests.size());
    EXPECT_EQ(L"OpenShellFolder", requests.back().action);
    EXPECT_EQ(RecordedValue::Text(c.opened), requests.back().argument);
    EXPECT_EQ(0, host.closeRequests) << "the alert stays";
    EXPECT_TRUE(notice->Responses().empty());
  }
}

// The third name holds "%" and "<>" to check how it is escaped inside the template.
TEST_F(PagedInformativeTest, RestoredItemsPageWithTheirOwnNamesAndFolders) {
  Make(ListNotifications, notifications_form::TfrRestoredItems,
       {Restored(L"Editor.exe", L"C:\\Apps\\Editor.exe"), Restored(L"Viewer.exe", L"D:\\Tools\\Viewer.exe"),
        Restored(L"100% <tool>", L"E:\\x")});
  EXPECT_EQ(L"items restored", Caption(L"lbTopText"));
  EXPECT_EQ(L"3", Caption(L"lbNumVirus"));
  EXPECT_EQ(L"<b>Editor.exe</b> was judged harmless.", MainHtml());
  Key(kKeyRight);
  EXPECT_EQ(L"<b>Viewer.exe</b> was judged harmless.", MainHtml()) << "the template is filled anew";
  EXPECT_EQ(L"d:\\tools", Caption(L"lbPath"));
  Key(kKeyRight);
  EXPECT_EQ(L"<b>100% &lt;tool&gt;</b> was judged harmless.", MainHtml()) << "a name is never markup";
  // "E:\x" has no folder above the file, so only the drive shows.
  EXPECT_EQ(L"e:", Caption(L"lbPath"));
  EXPECT_EQ(L"3 of 3", Caption(L"lbNumElements"));
  // On the last page the right key leaves the index at 2.
  Key(kKeyRight);
  EXPECT_EQ(2u, frame->Index()) << "no page after the last";
}

// The host-level path: dangerous operations that arrive while one shows join it.
class PagedInformativeRunTest : public RunTest {};

// The first operation shows by 20 ms, and a second one is added then. By 200 ms it must have
// joined the same frame, which now counts 2 and shows its details.
TEST_F(PagedInformativeRunTest, ALaterDangerousOperationJoinsTheShownOne) {
  manager.AddNotification(Alert(notifications_form::TfrDangerousOperation));
  const AlertFrame* first = nullptr;
  bool joined = false;
  sim->At(20, [&] {
    first = Host().CurrentFrame();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(L"TfrDangerousOperation", first->ClassName());
    EXPECT_EQ(L"1", test::Get<ui::Control>(*first, L"lbNumVirus").Caption());
    manager.AddNotification(Alert(notifications_form::TfrDangerousOperation));
  });
  sim->At(200, [&] {
    EXPECT_EQ(first, Host().CurrentFrame());
    EXPECT_EQ(L"2", test::Get<ui::Control>(*first, L"lbNumVirus").Caption());
    EXPECT_TRUE(test::Get<ui::Control>(*first, L"PanelDetails").Visible());
    joined = true;
    // Finalizing ends the run, so Run returns 0. The joined flag confirms the 200 ms step actually
    // ran.
    KXUA_Finalize();
  });
  EXPECT_EQ(0, Run());
  EXPECT_TRUE(joined);
}

}  // namespace
}  // namespace kxua
