// The entry point of each DLL this project builds. A product may load and free a
// DLL of ours many times over (the library for every batch of alerts, the companion
// library for every question): what the statically linked C++ runtime allocated for
// itself when the DLL was loaded must go when it is freed, or each load leaves it
// behind (the runtime's emergency pool for exceptions, some 73 KB).
#include <windows.h>

namespace __gnu_cxx {
// The runtime's own release of that pool; nothing in the DLL runs after it.
void __freeres() noexcept;
}  // namespace __gnu_cxx

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_DETACH) __gnu_cxx::__freeres();
  return TRUE;
}
