/*
 * Describes the library through a constant record of its build settings, and gives Windows the
 * entry point of a DLL.
 */
#include "build_settings.hpp"
#include "zubip/memory.h"

const ZubLibVersion* zubiGetLibVersion() {
  // Static, so the returned pointer stays valid and the caller has nothing to free.
  static constexpr ZubLibVersion version = {
      .major = ZUBIP_MAJOR,
      .minor = ZUBIP_MINOR,
      .update = ZUBIP_UPDATE,
      .revision = int32_t(ZUBIP_REVISION),
      .variant = "q5",
      .name = "zubIP SSE4.2 (q5)",
      .versionText = ZUBIP_VERSION_TEXT,
      .buildDate = ZUBIP_BUILD_DATE,
  };
  return &version;
}

#ifdef _WIN32
#include <windows.h>

// The library has nothing to set up or to release.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID);
// FALSE on process attach would make loading fail.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
#endif
