// The Win32 platform operations behind path conversion and the properties-dialog
// wait, on the real system: system directories, the search of top-level windows,
// the top-most request, message pumping, and a properties request whose dialog
// comes up from another thread, as the shell's does. Prints one line per check and
// "N passed, N failed".
#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "kxua/values.h"
#include "frames/common/file_properties.h"
#include "model/actions.h"
#include "model/path_conversion.h"
#include "platform/platform.h"
#include "testbed/action_manager.h"
#include "testbed/application_context.h"
#include "testbed/com_object.h"
#include "testbed/notification.h"
#include "tests/wine/check.h"

namespace {

using namespace kxua;

using wine::Check;

// True only when the attributes can be read and carry the directory bit; a missing path yields
// INVALID_FILE_ATTRIBUTES and so false.
bool IsDirectory(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A standard dialog shown by a thread of its own after a delay, which notes the
// close message it gets and then goes.
class DialogThread {
 public:
  // The thread starts in the initialiser list, but thread_ is declared after the atomic flags, so
  // they are already set up when Run first reads them.
  explicit DialogThread(DWORD delayMs) : thread_([this, delayMs] { Run(delayMs); }) {}
  ~DialogThread() {
    // Setting stop_ first makes a thread still in its delay skip the window, so it never enters
    // its loop and finishes on its own.
    stop_ = true;
    // The thread may not have a queue yet: ask until it is gone.
    while (!finished_) {
      PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
      Sleep(10);
    }
    thread_.join();
  }
  DWORD ThreadId() const { return threadId_; }
  bool Closed() const { return closed_; }

 private:
  // Runs in place of the dialog class's procedure: WM_CLOSE is noted and the window destroyed
  // here, and every other message goes on to the saved procedure.
  static LRESULT CALLBACK Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<DialogThread*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (id == WM_CLOSE) {
      self->closed_ = true;
      DestroyWindow(window);
      return 0;
    }
    return CallWindowProcW(self->dialogProcedure_, window, id, wParam, lParam);
  }

  void Run(DWORD delayMs) {
    // Recorded before the delay so that OfThread and the destructor's posts have the right id;
    // until then the posts target 0 and the destructor just retries.
    threadId_ = GetCurrentThreadId();
    Sleep(delayMs);
    if (!stop_) {
      // "#32770" is the system dialog class; the window is unowned, visible and small, in the
      // top-left corner.
      HWND window = CreateWindowExW(0, L"#32770", L"Properties", WS_POPUP | WS_VISIBLE, 10, 10,
                                    200, 100, nullptr, nullptr, nullptr, nullptr);
      if (window != nullptr) {
        // The back pointer is stored before the procedure is swapped, so Procedure always finds
        // its object.
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        dialogProcedure_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
      }
    }
    // Reached on every path (stopped early, creation failed, or the loop ended by WM_QUIT), which
    // is what lets the destructor's wait end.
    finished_ = true;
  }

  std::atomic<DWORD> threadId_{0};
  std::atomic<bool> stop_{false};
  std::atomic<bool> finished_{false};
  std::atomic<bool> closed_{false};
  WNDPROC dialogProcedure_ = nullptr;
  std::thread thread_;
};

// An action manager that, like the product's, has the shell show a properties
// dialog some time after the request.
class DialogActionManager final : public testbed::DispatchObject<IUAAction> {
 public:
  std::vector<std::unique_ptr<DialogThread>> dialogs;

  // Returns at once and the dialog appears 100 ms later on its own thread, so whatever asked for
  // it has to wait for it.
  HRESULT STDMETHODCALLTYPE ExecuteAction(BSTR, VARIANT, VARIANT* result) override {
    if (result != nullptr) VariantInit(result);
    dialogs.push_back(std::make_unique<DialogThread>(100));
    return S_OK;
  }
};

class PictureFrame final : public PropertiesOwner {
 public:
  explicit PictureFrame(DialogWhenGone whenGone) : PropertiesOwner(whenGone) {}
  void EnablePropertiesPicture(bool enabled) override { enabledAtEnd = enabled; }
  // Starts false, so the check after a request shows the caller turned the picture on again.
  bool enabledAtEnd = false;
};

void CheckDirectories() {
  platform::Platform& system = platform::Get();
  const std::wstring windows = system.WindowsDirectory();
  Check(IsDirectory(windows), "the Windows directory is a directory");
  Check(IsDirectory(ToWin32Path(L"\\SystemRoot\\system32")), "\\SystemRoot\\system32 converts to a directory");
  Check(IsDirectory(ToWin32Path(L"System32")), "System32 converts to a directory");
  // Fixes the current drive, so the device-relative case below has a known answer, e.g. "C:"
  // followed by "\Device\x".
  SetCurrentDirectoryW(windows.c_str());
  Check(system.CurrentDirectory() == windows, "the current directory is read whole");
  Check(ToWin32Path(L"\\Device\\x") == windows.substr(0, 2) + L"\\Device\\x",
        "a device-relative path goes on the current drive");
  Check(system.PathExists(windows) && system.PathExists(windows + L"\\notepad.exe"),
        "an existing folder and file exist");
  Check(!system.PathExists(windows + L"\\no such program.exe") && !system.PathExists(L""),
        "a missing path and an empty one do not");
}

void CheckMessagePumping() {
  // The quit code 7 is queued before pumping; it must still be in the queue afterwards with the
  // same code.
  PostQuitMessage(7);
  platform::Get().ProcessPendingMessages();
  MSG message{};
  const bool quit = PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
  Check(quit && message.wParam == 7, "a quit met while pumping is left for the loop");
}

bool OfThread(platform::WindowHandle window, const DialogThread& dialog) {
  HWND hwnd = reinterpret_cast<HWND>(window);
  // A null handle gives false; otherwise the window's creating thread is compared with the
  // dialog's.
  return window != 0 && GetWindowThreadProcessId(hwnd, nullptr) == dialog.ThreadId();
}

bool TopMost(platform::WindowHandle window) {
  return (GetWindowLongPtrW(reinterpret_cast<HWND>(window), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

void CheckPropertiesWait() {
  auto* context = new testbed::ApplicationContext;
  auto* actions = new DialogActionManager;
  auto* extended = new testbed::ActionObject(L"extended");
  context->Register(progid::ActionManager, actions);
  context->Register(progid::ExtendedAction, extended);
  testbed::Notification notification;
  notification.SetText(key::Path, L"\\??\\C:\\windows\\notepad.exe");
  PictureFrame frame(PictureFrame::DialogWhenGone::Closed);

  ShowFileProperties(context, &notification, frame);
  // Read once and reused below, so the second request's checks never index dialogs[0] when the
  // first made no dialog.
  const bool one = actions->dialogs.size() == 1;
  Check(one && OfThread(frame.propertiesWindow, *actions->dialogs[0]),
        "the dialog that came up from another thread is remembered");
  Check(TopMost(frame.propertiesWindow), "and made top-most");
  Check(frame.enabledAtEnd, "the picture is enabled again");
  Check(extended->Items()[L"Path"].text == L"C:\\windows\\notepad.exe", "the path went converted");

  // The same frame asks again: its first dialog should get WM_CLOSE and the new one be remembered.
  ShowFileProperties(context, &notification, frame);
  Check(one && actions->dialogs[0]->Closed(), "the next request closes the first dialog");
  Check(actions->dialogs.size() == 2 && OfThread(frame.propertiesWindow, *actions->dialogs[1]),
        "and remembers the second");

  // Some alerts take their dialog with them, others leave it to the user.
  for (const auto whenGone : {PictureFrame::DialogWhenGone::Closed, PictureFrame::DialogWhenGone::LeftOpen}) {
    platform::WindowHandle remembered = 0;
    {
      PictureFrame leaving(whenGone);
      ShowFileProperties(context, &notification, leaving);
      // Read while the frame lives; the frame is destroyed at the end of the block, before the
      // window is tested.
      remembered = leaving.propertiesWindow;
    }
    const bool closed = whenGone == PictureFrame::DialogWhenGone::Closed;
    // Closed expects IsWindow to be false, LeftOpen expects it to be true; either way the handle
    // must have been set.
    Check(remembered != 0 && IsWindow(reinterpret_cast<HWND>(remembered)) != closed,
          closed ? "a dialog goes with the alert that raised it" : "or stays after it, as the alert says");
  }

  context->Release();
  extended->Release();
  // Destroying the manager destroys each DialogThread, whose destructor waits for its thread to
  // end.
  actions->Release();  // its dialogs go with it
}

}  // namespace

int main() {
  CheckDirectories();
  CheckMessagePumping();
  CheckPropertiesWait();
  return wine::Summary();
}
