// What the operating system provides, reached only through these interfaces, one
// header each. Two implementations exist: platform/win32 (the real thing) and
// platform/sim (a deterministic simulation with a virtual clock, for tests). The
// core never includes either; each program links the one it runs on, and Get
// answers with it.
#pragma once

#include "platform/accessibility.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/com_runtime.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/messages.h"
#include "platform/modules.h"
#include "platform/registry.h"
#include "platform/system.h"
#include "platform/text_metrics.h"
#include "platform/types.h"
#include "platform/web_browser.h"
#include "platform/windowing.h"

namespace kxua::platform {

class Platform : public Windowing,
                 public Graphics,
                 public Clock,
                 public TextMetrics,
                 public Desktop,
                 public ComRuntime,
                 public Registry,
                 public System,
                 public Modules,
                 public Images,
                 public Files,
                 public WebBrowsers,
                 public Accessibility {
 public:
  virtual ~Platform() = default;
};

// The platform in use: the one installed last, else the implementation's default.
Platform& Get();

// Makes `platform` current until another is installed; null returns to the default.
void Install(Platform* platform);

// Defined by each implementation library.
Platform& DefaultPlatform();

}  // namespace kxua::platform
