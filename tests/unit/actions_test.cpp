// Action requests: the argument types each request passes, the silence of missing
// pieces, and the wait for the properties dialog on the virtual clock.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kxua/values.h"
#include "frames/common/file_properties.h"
#include "model/actions.h"
#include "model/automation_error.h"
#include "platform/sim/sim_platform.h"
#include "testbed/action_manager.h"
#include "testbed/application_context.h"
#include "testbed/notification.h"
#include "testbed/tracking.h"
#include "tests/unit/frame_test_host.h"

namespace kxua {
namespace {

using platform::WindowHandle;
using sim::SimPlatform;
using testbed::RecordedValue;

class ActionsTest : public ::testing::Test {
 protected:
  ActionsTest() {
    context->Register(progid::ActionManager, actions);
    context->Register(progid::ExtendedAction, extended);
    context->Register(L"Alert.Prepared", prepared);
    context->Register(L"Alert.PlainObject", plain);
  }
  ~ActionsTest() override {
    plain->Release();
    prepared->Release();
    extended->Release();
    actions->Release();
    context->Release();
  }

  sim::ScopedSimPlatform sim;
  testbed::ApplicationContext* context = new testbed::ApplicationContext;
  testbed::ActionManager* actions = new testbed::ActionManager;
  testbed::ActionObject* extended = new testbed::ActionObject(L"extended");
  testbed::ActionObject* prepared = new testbed::ActionObject(L"prepared");
  testbed::StringMap* plain = new testbed::StringMap;  // an object that is no action
};

// Each case sends one request and checks the one record the manager adds: the action name, the
// argument's type and value, and the name of any object passed. Prepared actions record an empty
// action name and a VT_DISPATCH argument. The object name is "prepared" for the ActionObject and
// empty for the StringMap.
TEST_F(ActionsTest, EachRequestPassesItsArgumentType) {
  const struct Case {
    const char* name;
    std::function<void(IZYMApplicationContext*)> request;
    std::wstring action;
    RecordedValue argument;
    std::wstring objectName;
  } cases[] = {
      {"open folder", [](auto* c) { OpenShellFolder(c, L"C:\\dir\\file.exe"); },
       L"OpenShellFolder", RecordedValue::Text(L"C:\\dir\\file.exe"), L""},
      {"restart from a reboot frame", [](auto* c) { RestartSystem(c, RestartArgument::Zero); },
       L"RestartSystem", RecordedValue::Number(VT_INT, 0), L""},
      {"restart from an administration frame",
       [](auto* c) { RestartSystem(c, RestartArgument::EmptyText); }, L"RestartSystem",
       RecordedValue::Text(L""), L""},
      {"prepared action from a frame",
       [](auto* c) { RunPreparedAction(c, L"Alert.Prepared", PreparedObject::ExtendedAction); },
       L"", {VT_DISPATCH, L"", 0, true}, L"prepared"},
      {"prepared action from the host",
       [](auto* c) { RunPreparedAction(c, L"Alert.Prepared", PreparedObject::AsRegistered); },
       L"", {VT_DISPATCH, L"", 0, true}, L"prepared"},
      {"host passes any object",
       [](auto* c) { RunPreparedAction(c, L"Alert.PlainObject", PreparedObject::AsRegistered); },
       L"", {VT_DISPATCH, L"", 0, true}, L""},
  };
  // Both counts are sampled before any request, so that after the loop the test can check that the
  // six requests together gave back every reference they took.
  const ULONG preparedReferences = prepared->References();
  const ULONG managerReferences = actions->References();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Counting from the current size lets each case check that it added exactly one record,
    // whatever the earlier cases left.
    const std::size_t before = actions->Requests().size();
    c.request(context);
    const auto requests = actions->Requests();
    // ASSERT ends the case here, so back() is never read from a list that did not grow.
    ASSERT_EQ(before + 1, requests.size());
    EXPECT_EQ(c.action, requests.back().action);
    EXPECT_FALSE(requests.back().actionIsNull);
    EXPECT_EQ(c.argument, requests.back().argument);
    EXPECT_EQ(c.objectName, requests.back().objectName);
  }
  EXPECT_EQ(preparedReferences, prepared->References()) << "the variant's reference is given back";
  EXPECT_EQ(managerReferences, actions->References());
}

// Three ways for a request to stop without recording anything: a null context, a name that yields
// no usable object, and a context without the action manager.
TEST_F(ActionsTest, MissingPiecesMakeRequestsDoNothing) {
  const std::function<void(IZYMApplicationContext*)> requests[] = {
      [](auto* c) { OpenShellFolder(c, L"C:\\x"); },
      [](auto* c) { RestartSystem(c, RestartArgument::Zero); },
      [](auto* c) { RunPreparedAction(c, L"Alert.Prepared", PreparedObject::ExtendedAction); },
  };
  // Alert.PlainObject is looked up below as an extended action. Its count must come back unchanged
  // even though the request is dropped.
  const ULONG plainReferences = plain->References();
  // Each request gets a null context and must return without touching the manager.
  for (const auto& request : requests) request(nullptr);
  // Names that serve nothing usable: unknown, empty, or no action for a frame.
  RunPreparedAction(context, L"Alert.Missing", PreparedObject::AsRegistered);
  RunPreparedAction(context, L"", PreparedObject::AsRegistered);
  RunPreparedAction(context, L"Alert.PlainObject", PreparedObject::ExtendedAction);
  EXPECT_TRUE(actions->Requests().empty());
  EXPECT_EQ(plainReferences, plain->References());

  // Only the registration is removed. The manager object lives on in the fixture, so Requests()
  // can still be read to prove that nothing reached it.
  context->Unregister(progid::ActionManager);
  for (const auto& request : requests) request(context);
  EXPECT_TRUE(actions->Requests().empty());
}

// Folders reach the platform only after SetOpensFolders(true). The RestartSystem call afterwards
// checks that a restart adds no folder to the list.
TEST_F(ActionsTest, DemoOpensFoldersOnlyWhenAsked) {
  OpenShellFolder(context, L"C:\\a\\file.exe");
  EXPECT_TRUE(sim->OpenedFolders().empty());
  actions->SetOpensFolders(true);
  OpenShellFolder(context, L"C:\\b\\file.exe");
  RestartSystem(context, RestartArgument::EmptyText);
  EXPECT_EQ(std::vector<std::wstring>{L"C:\\b\\file.exe"}, sim->OpenedFolders());
}

// A handle the platform does not know gives false. A dialog handle left at 0, or a destroyed
// window, can therefore be compared directly with a case's expected bool.
bool TopMost(const SimPlatform& sim, WindowHandle window) {
  const sim::SimWindow* w = sim.FindWindow(window);
  return w != nullptr && (w->exStyle & platform::exstyle::TopMost) != 0;
}

// A frame with an information picture.
class PictureFrame final : public PropertiesOwner {
 public:
  // Each EnablePropertiesPicture call appends its argument and samples the cursor. The tests read
  // {false, true} as "disabled for the request, enabled again afterwards".
  explicit PictureFrame(SimPlatform& sim) : PropertiesOwner(DialogWhenGone::LeftOpen), sim_(sim) {}
  void EnablePropertiesPicture(bool enabled) override {
    pictureStates.push_back(enabled);
    cursorWhenEnabled = sim_.CurrentCursor();
  }
  std::vector<bool> pictureStates;
  // Holds the cursor seen at the latest call, so it shows the cursor at the moment the picture was
  // enabled again.
  platform::Cursor cursorWhenEnabled = platform::Cursor::Arrow;

 private:
  SimPlatform& sim_;
};

class FilePropertiesTest : public ActionsTest {
 protected:
  FilePropertiesTest() { notification.SetText(key::Path, L"\\??\\C:\\dir\\file.exe"); }

  testbed::Notification notification;
  // Declared after notification, and built on the fixture's platform, which exists by then because
  // ActionsTest is constructed first.
  PictureFrame frame{*sim};
};

TEST_F(FilePropertiesTest, AsksForTheConvertedPathUnderTheHourglass) {
  const ULONG references = extended->References();
  std::optional<platform::Cursor> cursorDuringWait;
  // No dialog ever appears in this test, so the call is still waiting at tick 10. This callback
  // samples the cursor in the middle of the wait.
  sim->At(10, [&] { cursorDuringWait = sim->CurrentCursor(); });
  ShowFileProperties(context, &notification, frame);

  const auto requests = actions->Requests();
  ASSERT_EQ(1u, requests.size());
  EXPECT_EQ(L"ShowFilePropertiesDialog", requests[0].action);
  EXPECT_EQ(VT_DISPATCH, requests[0].argument.type);
  EXPECT_EQ(L"extended", requests[0].objectName);
  EXPECT_EQ((std::map<std::wstring, RecordedValue>{{L"Path", RecordedValue::Text(L"C:\\dir\\file.exe")}}),
            requests[0].objectItems);
  // The context is asked for the manager first and the extended action second, and for nothing
  // else.
  EXPECT_EQ(std::vector<std::wstring>({progid::ActionManager, progid::ExtendedAction}),
            context->Lookups());
  EXPECT_EQ(platform::Cursor::HourGlass, cursorDuringWait);
  EXPECT_EQ(platform::Cursor::Arrow, sim->CurrentCursor());
  EXPECT_EQ(references, extended->References());
}

// Each case gives when the dialog appears and when the call returns. The tick values show a look
// every 20 ms, up to 5000 ms. For example, a dialog at 61 falls between the looks at 60 and 80, so
// it is found at 80. One at 5001 misses the last look, at 5000.
TEST_F(FilePropertiesTest, WaitsForTheDialogOfThisProcess) {
  // Marks a case where no dialog is ever created.
  constexpr std::uint64_t kNever = UINT64_MAX;
  const struct Case {
    std::uint64_t appearsAt;
    bool found;
    std::uint64_t returnsAt;
  } cases[] = {
      {0, true, 0},
      {60, true, 60},
      {61, true, 80},  // seen at the next look, 20 ms later
      {5000, true, 5000},
      {5001, false, 5000},
      {kNever, false, 5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.appearsAt);
    // The virtual clock keeps running across cases, so every time is measured from this case's own
    // start.
    const std::uint64_t start = sim->TickCount();
    PictureFrame owner(*sim);
    // Dialogs of other processes and other windows of this one never count.
    const WindowHandle otherProcess = sim->AddExternalWindow(kDialogClassName, 4242);
    const WindowHandle otherClass = sim->AddExternalWindow(L"Shell_TrayWnd", SimPlatform::kProcessId);
    // Stays 0 when the dialog is not created before the call returns. That matches the 0 expected
    // in propertiesWindow.
    WindowHandle dialog = 0;
    const auto appear = [&] { dialog = sim->AddExternalWindow(kDialogClassName, SimPlatform::kProcessId); };
    // A time of 0 creates the dialog before the call, so the very first look finds it and no time
    // passes.
    if (c.appearsAt == 0)
      appear();
    else if (c.appearsAt != kNever)
      sim->At(c.appearsAt, appear);

    ShowFileProperties(context, &notification, owner);

    EXPECT_EQ(c.returnsAt, sim->TickCount() - start);
    // The owner remembers the handle of the dialog it found, or 0 when the wait ran out.
    EXPECT_EQ(c.found ? dialog : 0, owner.propertiesWindow);
    EXPECT_EQ(c.found, TopMost(*sim, dialog));
    EXPECT_FALSE(TopMost(*sim, otherProcess));
    EXPECT_FALSE(TopMost(*sim, otherClass));
    // Found or not, the picture is turned off for the request and back on at the end.
    EXPECT_EQ(std::vector<bool>({false, true}), owner.pictureStates);
    EXPECT_EQ(platform::Cursor::Arrow, sim->CurrentCursor());

    sim->RunFor(10);  // a dialog that came too late appears now
    // Destroying this case's windows keeps the next case from finding an earlier case's dialog.
    for (WindowHandle window : {otherProcess, otherClass, dialog}) sim->DestroyWindow(window);
  }
}

TEST_F(FilePropertiesTest, TheToastStaysResponsiveWhileItWaits) {
  // A message for the toast posted during the wait is handled during it, not after.
  test::FrameTestHost host;
  // -1 shows whether the callback at 100 ran at all. Its value shows how many close requests the
  // host had handled by then.
  int handledBeforeTheDialog = -1;
  // The close request is scheduled at 30, while ShowFileProperties is still looking for the
  // dialog. The dialog only appears at 100.
  sim->At(30, [&] { host.RequestClose(1); });
  sim->At(100, [&] {
    handledBeforeTheDialog = host.closeRequests;
    sim->AddExternalWindow(kDialogClassName, SimPlatform::kProcessId);
  });
  ShowFileProperties(context, &notification, frame);
  EXPECT_EQ(1, handledBeforeTheDialog);
  EXPECT_NE(0u, frame.propertiesWindow);
}

TEST_F(FilePropertiesTest, AnOwnerFreedDuringTheWaitIsLeftAlone) {
  // The alert was answered or expired while the dialog was awaited: the wait ends
  // at the next look and touches nothing of the freed owner.
  auto owner = std::make_unique<PictureFrame>(*sim);
  // Keeps the address the call is made with, because reset() at 50 empties owner. The test expects
  // the wait to end without using the freed frame.
  PictureFrame* const asking = owner.get();
  sim->At(50, [&] { owner.reset(); });
  const std::uint64_t start = sim->TickCount();
  ShowFileProperties(context, &notification, *asking);
  EXPECT_EQ(nullptr, owner);
  // 50 falls between the looks at 40 and 60, so the wait notices the freed owner at 60.
  EXPECT_EQ(60u, sim->TickCount() - start);
  EXPECT_EQ(platform::Cursor::Arrow, sim->CurrentCursor());
}

TEST_F(FilePropertiesTest, NextRequestClosesTheRememberedDialog) {
  const WindowHandle first = sim->AddExternalWindow(kDialogClassName, SimPlatform::kProcessId);
  ShowFileProperties(context, &notification, frame);
  // The dialog already existed, so the first request is answered at once and remembers it.
  ASSERT_EQ(first, frame.propertiesWindow);

  WindowHandle second = 0;
  sim->At(40, [&] { second = sim->AddExternalWindow(kDialogClassName, SimPlatform::kProcessId); });
  ShowFileProperties(context, &notification, frame);
  // first has the dialog class and this process id. Closing it before the wait is what lets the
  // second request settle on the dialog that appears at 40.
  EXPECT_FALSE(sim->IsWindow(first));
  EXPECT_EQ(second, frame.propertiesWindow);

  // The user closed it; the stale handle only gets a close message that reaches
  // nothing, and the request goes on.
  sim->DestroyWindow(second);
  ShowFileProperties(context, &notification, frame);
  // No new dialog appears, so the wait runs out and the owner is left with 0.
  EXPECT_EQ(0u, frame.propertiesWindow);
  // Three requests in all: the close sent to the destroyed dialog did not stop the third one.
  EXPECT_EQ(3u, actions->Requests().size());
}

// With either object missing, the call makes no request and does not wait. It still closes the
// remembered dialog and turns the picture off and on. A null context, by contrast, touches nothing
// at all.
TEST_F(FilePropertiesTest, MissingPiecesEndTheRequestAtOnce) {
  const struct Case {
    const char* name;
    const wchar_t* unregister;
  } cases[] = {
      {"no action manager", progid::ActionManager},
      {"no extended action", progid::ExtendedAction},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::uint64_t start = sim->TickCount();
    PictureFrame owner(*sim);
    // A dialog remembered from an earlier request shows that it is closed even when the new
    // request cannot be made.
    owner.propertiesWindow = sim->AddExternalWindow(kDialogClassName, SimPlatform::kProcessId);
    const WindowHandle remembered = owner.propertiesWindow;
    context->Unregister(c.unregister);

    ShowFileProperties(context, &notification, owner);

    EXPECT_TRUE(actions->Requests().empty());
    EXPECT_EQ(start, sim->TickCount()) << "no wait";
    EXPECT_FALSE(sim->IsWindow(remembered)) << "the earlier dialog is closed first";
    EXPECT_EQ(0u, owner.propertiesWindow);
    EXPECT_EQ(std::vector<bool>({false, true}), owner.pictureStates);
    EXPECT_EQ(platform::Cursor::Arrow, sim->CurrentCursor());
    // Both registrations are put back so that the next case starts with only its own piece
    // missing.
    context->Register(progid::ActionManager, actions);
    context->Register(progid::ExtendedAction, extended);
  }

  ShowFileProperties(nullptr, &notification, frame);
  EXPECT_TRUE(frame.pictureStates.empty()) << "without a context nothing happens at all";
}

// The StringMap registered as the extended action makes the call ask the user one question and
// then throw AutomationError. Even on that path, the picture is turned back on and the arrow
// cursor restored.
TEST_F(FilePropertiesTest, AnAbandonedRequestRestoresThePictureAndCursor) {
  context->Register(progid::ExtendedAction, plain);  // no IZYMExtendedAction: reported
  sim->SetAnswer(platform::Answer::Yes);             // the user abandons the operation
  EXPECT_THROW(ShowFileProperties(context, &notification, frame), AutomationError);
  // Exactly one question is asked before the exception.
  EXPECT_EQ(1u, sim->Questions().size());
  EXPECT_EQ(std::vector<bool>({false, true}), frame.pictureStates);
  EXPECT_EQ(platform::Cursor::Arrow, sim->CurrentCursor());
  EXPECT_TRUE(actions->Requests().empty());
}

}  // namespace
}  // namespace kxua
