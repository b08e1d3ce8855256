// The system's registry, read only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace kxua::platform {

enum class RegistryRoot { LocalMachine, CurrentUser };

class Registry {
 public:
  // A REG_SZ value, at most `maxChars` characters (longer values are cut);
  // nothing when the key or value is missing or not a string.
  virtual std::optional<std::wstring> ReadString(RegistryRoot root, const std::wstring& key,
                                                 const std::wstring& name,
                                                 std::size_t maxChars) = 0;
  // A REG_DWORD value.
  virtual std::optional<std::uint32_t> ReadNumber(RegistryRoot root, const std::wstring& key,
                                                  const std::wstring& name) = 0;

 protected:
  ~Registry() = default;
};

}  // namespace kxua::platform
