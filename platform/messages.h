// What windows are told: the system's messages and what their parameters say.
#pragma once

#include <cstdint>

namespace kxua::platform {

// The window messages the core uses, with their system values.
namespace msg {
inline constexpr std::uint32_t Destroy = 0x0002;
inline constexpr std::uint32_t Activate = 0x0006;  // wParam: one of `activation`
inline constexpr std::uint32_t Close = 0x0010;
inline constexpr std::uint32_t WindowPosChanging = 0x0046;
inline constexpr std::uint32_t WindowPosChanged = 0x0047;
inline constexpr std::uint32_t Quit = 0x0012;
inline constexpr std::uint32_t KeyDown = 0x0100;
inline constexpr std::uint32_t SysKeyDown = 0x0104;
inline constexpr std::uint32_t Timer = 0x0113;
inline constexpr std::uint32_t SysCommand = 0x0112;
inline constexpr std::uint32_t Sizing = 0x0214;
inline constexpr std::uint32_t Moving = 0x0216;
inline constexpr std::uint32_t User = 0x0400;
inline constexpr std::uint32_t Paint = 0x000F;
inline constexpr std::uint32_t EraseBackground = 0x0014;
inline constexpr std::uint32_t SetCursor = 0x0020;
inline constexpr std::uint32_t MouseMove = 0x0200;
inline constexpr std::uint32_t LeftButtonDown = 0x0201;
inline constexpr std::uint32_t LeftButtonUp = 0x0202;
inline constexpr std::uint32_t RightButtonDown = 0x0204;
inline constexpr std::uint32_t RightButtonUp = 0x0205;
inline constexpr std::uint32_t MouseLeave = 0x02A3;
inline constexpr std::uint32_t CaptureChanged = 0x0215;
}  // namespace msg

// What WM_ACTIVATE's wParam says (its low word).
namespace activation {
inline constexpr std::uintptr_t Inactive = 0;
inline constexpr std::uintptr_t Active = 1;
inline constexpr std::uintptr_t ClickActive = 2;
}  // namespace activation

// WM_SYSCOMMAND commands (the low four bits are the system's own).
namespace syscommand {
inline constexpr std::uint32_t Move = 0xF010;
inline constexpr std::uint32_t DragMove = 0xF012;  // move with the mouse, as a caption drag
}  // namespace syscommand

}  // namespace kxua::platform
