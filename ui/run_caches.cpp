#include "ui/run_caches.h"

#include "platform/platform.h"
#include "ui/kxua_resource_path.h"
#include "ui/layout.h"

namespace kxua::ui {

namespace {
// Runs nest only in tests; the frames run on one thread.
int runs = 0;
}  // namespace

RunCaches::RunCaches() { ++runs; }

RunCaches::~RunCaches() {
  if (--runs > 0) return;
  ReleaseParsedLayouts();
  KXUAResourcePath::ReleaseSources();
  platform::Get().ReleaseCaches();
}

bool RunCaches::Active() { return runs > 0; }

}  // namespace kxua::ui
