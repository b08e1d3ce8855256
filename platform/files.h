// Files of the product's installation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kxua::platform {

class Files {
 public:
  // Larger files are refused: nothing the library reads from disk comes near it.
  static constexpr std::size_t kLargestFile = 16 * 1024 * 1024;

  // The whole content of the file at `path` (a Windows path; "\" separates folders);
  // nothing when it is missing, unreadable or larger than kLargestFile.
  virtual std::optional<std::vector<std::uint8_t>> ReadFile(const std::wstring& path) = 0;
  // Whether `path` names an existing file or folder.
  virtual bool PathExists(const std::wstring& path) = 0;

 protected:
  ~Files() = default;
};

}  // namespace kxua::platform
