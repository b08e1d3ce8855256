#include "host/product_settings.h"

#include "host/modern_toast.h"
#include "model/automation.h"
#include "model/failure_report.h"
#include "model/product_info.h"
#include "model/services.h"

namespace kxua {

// The game-mode rules show no message: an input that cannot be read takes its
// default silently, so no failure report is raised while they read.

std::optional<bool> ProductSettings::ProductFlag(const wchar_t* name) {
  SilentFailureReports silent;
  return kxua::ProductFlag(name);
}

bool ProductSettings::ModernDesktopInFront() {
  SilentFailureReports silent;
  return kxua::ModernDesktopInFront();
}

std::optional<bool> ProductSettings::ConfigFlag(std::int32_t id) {
  SilentFailureReports silent;
  ComPtr<ICCGUIConfig> config = LookUp<ICCGUIConfig>(settings_.Context(), progid::Config);
  if (!config) return std::nullopt;
  Variant value;
  if (FAILED(config->GetConfigValue(id, value.Receive()))) return std::nullopt;
  return AsBoolean(value.Get());
}

}  // namespace kxua
