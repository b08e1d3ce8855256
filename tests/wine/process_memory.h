// What a benchmark's process holds, read from outside the code that holds it.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace kxua::wine {

// The committed memory of the process that no other process shares: its heaps,
// stacks and private mappings, found by walking its address space (what Windows
// reports as private bytes).
inline std::size_t PrivateBytes() {
  std::size_t total = 0;
  MEMORY_BASIC_INFORMATION region{};
  for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region) == sizeof region;
       at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
    if (static_cast<const char*>(region.BaseAddress) + region.RegionSize < at) break;  // wrapped
  }
  return total;
}

// The slot of a new GDI object: a handle table that leaks hands out ever higher
// ones, one that does not reuses them. (Wine counts no GDI objects per process.)
inline unsigned NextGdiHandle() {
  HBRUSH probe = CreateSolidBrush(0);
  const auto slot = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(probe) & 0xFFFF);
  DeleteObject(probe);
  return slot;
}

}  // namespace kxua::wine
