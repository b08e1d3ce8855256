// On Windows the toasts are painted by the DLL, whose toolkit this program cannot
// hear: their texts are checked on the simulation.
#include "tools/kxua-catalogue/fit_check.h"

namespace kxua::catalogue {

std::optional<FitResult> CheckFit(demo::Target&) { return std::nullopt; }

}  // namespace kxua::catalogue
