/*
 * Serves COM objects by ProgID, each holding one reference of its own that is released when
 * replaced, unregistered or when the context dies. Get records every name asked for and answers
 * REGDB_E_CLASSNOTREG for unknown ones; Initialize records the names it gets. ContextFactory
 * answers every CreateInstance with the same context through QueryInterface, and
 * ContextClassRegistration puts that factory into the platform's class table for its own lifetime,
 * revoking it on destruction.
 */
#include "testbed/application_context.h"

#include "platform/platform.h"
#include "testbed/recorded_value.h"

namespace kxua::testbed {

namespace {

// Every creation of the context class hands out the one context.
class ContextFactory final : public ComObject<IClassFactory> {
 public:
  // The factory's reference keeps the context alive while registered; the destructor gives it
  // back.
  explicit ContextFactory(ApplicationContext* context) : context_(context) { context_->AddRef(); }

  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    // Aggregation is refused; QueryInterface decides whether the requested interface is offered.
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    return context_->QueryInterface(iid, object);
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

 private:
  ~ContextFactory() override { context_->Release(); }
  ApplicationContext* context_;
};

}  // namespace

ApplicationContext::~ApplicationContext() {
  for (auto& [progId, object] : objects_) object->Release();
}

void ApplicationContext::Register(const std::wstring& progId, IDispatch* object) {
  if (object == nullptr) return;
  // Taken before the old slot is released, so registering the object already in the slot cannot
  // drop its last reference.
  object->AddRef();
  std::lock_guard<std::mutex> lock(mutex_);
  // A new name gets a null slot here, which the check below skips.
  IDispatch*& slot = objects_[progId];
  if (slot != nullptr) slot->Release();
  slot = object;
}

void ApplicationContext::Unregister(const std::wstring& progId) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = objects_.find(progId);
  if (it == objects_.end()) return;
  it->second->Release();
  objects_.erase(it);
}

std::vector<std::wstring> ApplicationContext::Lookups() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lookups_;
}

std::vector<std::wstring> ApplicationContext::InitializeNames() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return initializeNames_;
}

void ApplicationContext::Forget() {
  std::lock_guard<std::mutex> lock(mutex_);
  lookups_.clear();
  lookups_.shrink_to_fit();
  initializeNames_.clear();
  initializeNames_.shrink_to_fit();
}

HRESULT ApplicationContext::Initialize(BSTR name) {
  std::lock_guard<std::mutex> lock(mutex_);
  initializeNames_.push_back(ToString(name));
  return S_OK;
}

IDispatch* ApplicationContext::Served(const std::wstring& progId) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = objects_.find(progId);
  if (it == objects_.end()) return nullptr;
  // The caller gets its own reference, and nothing is added to lookups_.
  it->second->AddRef();
  return it->second;
}

HRESULT ApplicationContext::Get(BSTR progId, IDispatch** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  std::lock_guard<std::mutex> lock(mutex_);
  const std::wstring name = ToString(progId);
  // Recorded before the existence check, so failed look-ups appear in Lookups() too.
  lookups_.push_back(name);
  auto it = objects_.find(name);
  if (it == objects_.end()) return REGDB_E_CLASSNOTREG;
  *object = it->second;
  (*object)->AddRef();
  return S_OK;
}

ContextClassRegistration::ContextClassRegistration(ApplicationContext* context) {
  auto* factory = new ContextFactory(context);
  if (FAILED(platform::Get().RegisterClassObject(CLSID_ZYMApplicationContext, factory, cookie_)))
    cookie_ = 0;
  factory->Release();  // the class table holds it while registered
}

ContextClassRegistration::~ContextClassRegistration() {
  if (cookie_ != 0) platform::Get().RevokeClassObject(cookie_);
}

}  // namespace kxua::testbed
