/*
 * Builds the product's services and serves them from one application context by ProgID. Objects
 * the product also hands out through accessors are registered directly, keeping the product's own
 * reference until the destructor; the rest go through Serve and belong to the context alone.
 * BreakService and RepairService swap the served object while holding the previous one in
 * repairs_.
 */
#include "testbed/product.h"

#include "testbed/product_services.h"
#include "testbed/texts.h"

namespace kxua::testbed {

namespace {

// Registers a new object of the product under `progId`; the context keeps it.
template <class Object>
void Serve(ApplicationContext& context, const wchar_t* progId, Object* object) {
  context.Register(progId, object);
  // Register took the context's own reference, so giving up the creator's here leaves the context
  // as the only owner.
  object->Release();
}

}  // namespace

Product::Product(const std::wstring& language)
    : language_(language),
      context_(new ApplicationContext),
      dictionary_(new Dictionary),
      actions_(new ActionManager),
      tracking_(new TrackingEvents),
      config_(new TrackingConfig) {
  AddProductTexts(*dictionary_, language_);
  Serve(*context_, progid::TranslatorManager, new TranslatorManager(dictionary_));
  // No Release: Product keeps this reference for Actions() and releases it in its destructor.
  context_->Register(progid::ActionManager, actions_);
  Serve(*context_, progid::ExtendedAction, new ActionObject(progid::ExtendedAction));
  context_->Register(progid::TrackingEvents, tracking_);
  config_->SetNumber(kTrackingConfigItem, kTrackingProfile);
  context_->Register(progid::Config, config_);
  Serve(*context_, progid::StringMap, new StringMap);
  Serve(*context_, progid::BrowserAction, new BrowserAction);
}

void Product::BreakService(const std::wstring& progId) {
  // A second break keeps the first saved object rather than saving the broken one.
  if (repairs_.count(progId) != 0) return;
  // Served's added reference is what repairs_ owns until repair or destruction.
  repairs_[progId] = context_->Served(progId);
  Serve(*context_, progId.c_str(), new ActionObject(L"broken"));
}

void Product::RepairService(const std::wstring& progId) {
  auto it = repairs_.find(progId);
  if (it == repairs_.end()) return;
  // Null means nothing was served before the break, so repairing unregisters the name.
  if (it->second != nullptr) {
    context_->Register(progId, it->second);
    // Register took the context's reference, so the one held in repairs_ is given back.
    it->second->Release();
  } else {
    context_->Unregister(progId);
  }
  repairs_.erase(it);
}

Product::~Product() {
  // Objects of services never repaired are still owned by repairs_.
  for (const auto& [progId, served] : repairs_)
    if (served != nullptr) served->Release();
  config_->Release();
  tracking_->Release();
  actions_->Release();
  dictionary_->Release();
  context_->Release();
}

}  // namespace kxua::testbed
