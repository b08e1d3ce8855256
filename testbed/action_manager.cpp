/*
 * Records every ExecuteAction call as a Request under one mutex. When the argument is an action
 * object, its name and items are copied as they stand at the moment of the call. The folder action
 * opens a folder only when the demo opt-in is set. A hook set beforehand runs once, after the
 * request is recorded.
 */
#include "testbed/action_manager.h"

#include <utility>

#include "platform/platform.h"

namespace kxua::testbed {

std::vector<ActionManager::Request> ActionManager::Requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

HRESULT ActionManager::ExecuteAction(BSTR actionName, VARIANT argument, VARIANT* result) {
  // A null name is recorded separately from an empty one.
  Request request{ToString(actionName), actionName == nullptr, Record(argument), {}, {}};
  if (argument.vt == VT_DISPATCH && argument.pdispVal != nullptr) {
    IZYMExtendedAction* action = nullptr;
    if (SUCCEEDED(argument.pdispVal->QueryInterface(IidOf<IZYMExtendedAction>(),
                                                    reinterpret_cast<void**>(&action)))) {
      const auto* object = static_cast<ActionObject*>(action);
      request.objectName = object->Name();
      request.objectItems = object->Items();
      action->Release();
    }
  }
  if (result != nullptr) VariantInit(result);
  if (opensFolders_ && request.action == L"OpenShellFolder" && argument.vt == VT_BSTR)
    platform::Get().ShellOpenFolder(request.argument.text);
  std::function<void()> hook;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(std::move(request));
    // Exchanging under the lock means each hook runs for exactly one request.
    hook = std::exchange(insideNextAction_, nullptr);
  }
  // Runs outside the lock, so the hook may call Requests or ExecuteAction without deadlocking on
  // the non-recursive mutex.
  if (hook) hook();
  return S_OK;
}

void ActionManager::RunInsideNextAction(std::function<void()> hook) {
  std::lock_guard<std::mutex> lock(mutex_);
  insideNextAction_ = std::move(hook);
}

}  // namespace kxua::testbed
