#include "ui/timer_component.h"

#include <cstdint>
#include <limits>

#include "ui/layout_values.h"

namespace kxua::ui {

TimerComponent::TimerComponent(Component* owner) : Component(owner) {
  // The handler is read at each tick, so a layout may wire it after the interval.
  timer_.SetOnTimer([this] {
    if (!OnTimer) return;
    Event event;
    event.sender = this;
    EventHandler handler = OnTimer;  // the handler may destroy the timer
    handler(event);
  });
}

namespace lv = layout_values;
using lv::Json;

ClassInfo TimerComponent::LayoutClass() {
  PropertyTable t;
  t["Enabled"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<TimerComponent>(c).SetEnabled(lv::Bool(v)); };
  t["Interval"] = [](Component& c, const Json& v, LayoutContext&) {
    lv::As<TimerComponent>(c).SetInterval(static_cast<std::uint32_t>(lv::IntIn(v, 0, std::numeric_limits<int>::max())));
  };
  t["OnTimer"] = [](Component& c, const Json& v, LayoutContext& x) { lv::As<TimerComponent>(c).OnTimer = x.Handler(lv::Name(v)); };
  return {lv::MakeComponent<TimerComponent>(), t};
}

}  // namespace kxua::ui
