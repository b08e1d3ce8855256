// A frame's colours from the alert colour table: each layout names, control by
// control, which colour id goes to which part ("ColorIds": {"Color": 10101,
// "FontColor": 10102}); the shared ones are in the base layouts the frames inherit,
// and a frame's layout changes them by naming the control (0 keeps the layout's own
// colour). High contrast is none of this: painting takes the system's colours then.
#pragma once

namespace kxua::ui {
class Control;
}  // namespace kxua::ui

namespace kxua {

// Gives `frame` and every control of its layout the colours their colour ids name;
// a colour the branding does not give leaves the layout's.
void ApplyFrameColors(ui::Control& frame);

}  // namespace kxua
