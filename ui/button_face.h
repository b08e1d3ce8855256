// The states a button face is drawn in.
#pragma once

namespace kxua::ui {

enum class ButtonFace { Up, Over, Clicked, Disabled };

}  // namespace kxua::ui
