// The simulation's in-memory file system.
#include <cwctype>

#include "platform/sim/sim_platform.h"

namespace kxua::sim {

// Builds the lookup key by lower-casing each character and turning "/" into "\\", so
// "C:/Dir/A.TXT" and "c:\\dir\\a.txt" share one entry in files_ and fileReads_.
std::wstring SimPlatform::FileKey(const std::wstring& path) {
  std::wstring key = path;
  for (wchar_t& c : key) c = c == L'/' ? L'\\' : static_cast<wchar_t>(std::towlower(c));
  return key;
}

void SimPlatform::SetFile(const std::wstring& path, std::vector<std::uint8_t> content) {
  files_[FileKey(path)] = std::move(content);
}

std::optional<std::vector<std::uint8_t>> SimPlatform::ReadFile(const std::wstring& path) {
  const std::wstring key = FileKey(path);
  // The read is counted before the lookup, so misses and files over kLargestFile count too.
  ++fileReads_[key];
  auto it = files_.find(key);
  if (it == files_.end() || it->second.size() > kLargestFile) return std::nullopt;
  return it->second;
}

bool SimPlatform::Exists(const std::wstring& path) {
  if (path.empty()) return false;
  std::wstring key = FileKey(path);
  if (files_.count(key) != 0) return true;
  // A path without a file of its own still exists as a folder when some key starts with it plus
  // "\\": "c:\\a" becomes "c:\\a\\", and lower_bound lands on "c:\\a\\b.txt" if there is one.
  if (key.back() != L'\\') key += L'\\';
  auto it = files_.lower_bound(key);
  return it != files_.end() && it->first.compare(0, key.size(), key) == 0;
}

int SimPlatform::FileReads(const std::wstring& path) const {
  auto it = fileReads_.find(FileKey(path));
  return it == fileReads_.end() ? 0 : it->second;
}

}  // namespace kxua::sim
