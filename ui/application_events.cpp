/*
 * Registers ApplicationEvents for layouts with a single property, OnMessage, whose value names a
 * handler resolved through the layout context.
 */
#include "ui/application_events.h"

#include "ui/layout_values.h"

namespace kxua::ui {

namespace lv = layout_values;
using lv::Json;

ClassInfo ApplicationEvents::LayoutClass() {
  return {lv::MakeComponent<ApplicationEvents>(),
          {{"OnMessage", [](Component& c, const Json& v, LayoutContext& x) {
             lv::As<ApplicationEvents>(c).OnMessage = x.Handler(lv::Name(v));
           }}}};
}

}  // namespace kxua::ui
