// Modules (libraries) and the resources they carry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace kxua::platform {

class Modules {
 public:
  // Loads a module by full path, or by bare file name with the system's search.
  // Returns 0 when it cannot be loaded. Every load needs one UnloadModule.
  virtual ModuleHandle LoadModule(const std::wstring& path) = 0;
  virtual void UnloadModule(ModuleHandle module) = 0;
  // The bytes of the resource `id` of type `type` (such as L"PNG"); nothing when the
  // module or the resource is missing.
  virtual std::optional<std::vector<std::uint8_t>> ReadResource(ModuleHandle module,
                                                                std::uint32_t id,
                                                                const std::wstring& type) = 0;
  // The address of the export `name` (case-sensitive) of a loaded module; null when
  // the module or the export is missing.
  virtual void* FindFunction(ModuleHandle module, const char* name) = 0;

 protected:
  ~Modules() = default;
};

}  // namespace kxua::platform
