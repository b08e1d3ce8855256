// The virtual-key codes of the keys the core acts on, with their system values.
#pragma once

#include <cstdint>

namespace kxua::platform::key {

inline constexpr std::uint32_t Tab = 0x09;
inline constexpr std::uint32_t Return = 0x0D;
inline constexpr std::uint32_t Shift = 0x10;
inline constexpr std::uint32_t Space = 0x20;
inline constexpr std::uint32_t Left = 0x25;
inline constexpr std::uint32_t Right = 0x27;
inline constexpr std::uint32_t Delete = 0x2E;
inline constexpr std::uint32_t F4 = 0x73;

}  // namespace kxua::platform::key
