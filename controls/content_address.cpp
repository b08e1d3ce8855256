#include "controls/content_address.h"

#include <string_view>
#include <utility>
#include <vector>

#include "model/text_utils.h"
#include "model/utf8.h"

namespace kxua {

namespace {

constexpr std::wstring_view kFileScheme = L"file:";
constexpr std::wstring_view kMhtmlScheme = L"mhtml:";
// What a file address may carry as it is, besides letters and digits: the
// characters RFC 3986 allows in a path.
constexpr std::wstring_view kPathCharacters = L"-._~!$&'()*+,;=:@/";

bool EqualNoCase(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && StartsWithNoCase(a, b);
}

bool IsSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

bool IsAsciiLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }

// "C:" or "C|" at `at`.
bool IsDriveAt(std::wstring_view text, std::size_t at) {
  return text.size() >= at + 2 && IsAsciiLetter(text[at]) && (text[at + 1] == L':' || text[at + 1] == L'|');
}

bool IsMhtFile(const std::wstring& path) {
  const std::size_t dot = path.find_last_of(L".\\/");
  return dot != std::wstring::npos && path[dot] == L'.' && EqualNoCase(std::wstring_view(path).substr(dot), L".mht");
}

int HexValue(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

// Escaped bytes as characters: UTF-8 where they form it, else one character per
// byte, as an older system's code page would read them.
std::wstring DecodeBytes(const std::string& bytes) {
  std::wstring text = WideFromUtf8(bytes);
  if (Utf8FromWide(text) == bytes) return text;
  text.clear();
  for (unsigned char byte : bytes) text += static_cast<wchar_t>(byte);
  return text;
}

// `text` with its "%XX" escapes decoded; a "%" that starts none stays.
std::wstring Unescape(std::wstring_view text) {
  std::wstring out;
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      bytes += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
      continue;
    }
    out += DecodeBytes(std::exchange(bytes, {}));
    out += text[i];
  }
  return out + DecodeBytes(bytes);
}

// `path` ("\" separators) with its empty, "." and ".." segments resolved; ".." stops
// at the drive or at the share of a UNC path.
std::wstring Resolve(const std::wstring& path) {
  std::wstring root;
  std::size_t fixed = 0;  // segments ".." never takes away
  std::size_t at = 0;
  if (path.compare(0, 2, L"\\\\") == 0) {
    root = L"\\\\";
    fixed = 2;  // server and share
    at = 2;
  } else if (IsDriveAt(path, 0)) {
    root = path.substr(0, 2) + L"\\";
    at = 2;
  }
  std::vector<std::wstring> segments;
  while (at <= path.size()) {
    std::size_t end = path.find(L'\\', at);
    if (end == std::wstring::npos) end = path.size();
    const std::wstring segment = path.substr(at, end - at);
    if (segment == L"..") {
      if (segments.size() > fixed) segments.pop_back();
    } else if (!segment.empty() && segment != L".") {
      segments.push_back(segment);
    }
    at = end + 1;
  }
  std::wstring resolved = root;
  for (std::size_t i = 0; i < segments.size(); ++i) resolved += (i > 0 ? L"\\" : L"") + segments[i];
  return resolved;
}

// The path a "file:" address names, its escapes not yet decoded: after the host
// when it is local, the share's host in front otherwise.
std::wstring FileAddressPath(std::wstring_view rest) {
  rest = rest.substr(0, rest.find_first_of(L"?#"));
  if (rest.size() < 2 || !IsSeparator(rest[0]) || !IsSeparator(rest[1])) return std::wstring(rest);
  std::size_t end = 2;
  while (end < rest.size() && !IsSeparator(rest[end])) ++end;
  const std::wstring_view host = rest.substr(2, end - 2);
  const std::wstring_view path = rest.substr(end);
  if (host.empty() || EqualNoCase(host, L"localhost")) return std::wstring(path);
  if (host.size() == 2 && IsDriveAt(host, 0)) return std::wstring(host) + std::wstring(path);
  return L"\\\\" + std::wstring(host) + std::wstring(path);
}

}  // namespace

std::wstring LocalContentAddress(const std::wstring& path) {
  std::wstring address = IsMhtFile(path) ? std::wstring(kMhtmlScheme) : std::wstring();
  address += kFileScheme;
  std::size_t at = 0;
  if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
    address += L"//";  // a share: its server is the address's host
    at = 2;
  } else {
    address += L"///";
  }
  for (; at < path.size(); ++at) {
    const wchar_t c = path[at];
    if (c == L'\\') {
      address += L'/';
    } else if (c >= 0x80 || IsAsciiLetter(c) || (c >= L'0' && c <= L'9') ||
               kPathCharacters.find(c) != std::wstring_view::npos) {
      address += c;
    } else {
      constexpr wchar_t kHex[] = L"0123456789ABCDEF";
      address += L'%';
      address += kHex[(c >> 4) & 0xF];
      address += kHex[c & 0xF];
    }
  }
  return address;
}

std::optional<std::wstring> LocalFileOf(const std::wstring& address) {
  std::wstring_view rest = address;
  if (StartsWithNoCase(rest, kMhtmlScheme)) rest.remove_prefix(kMhtmlScheme.size());
  std::wstring path;
  if (StartsWithNoCase(rest, kFileScheme)) {
    path = Unescape(FileAddressPath(rest.substr(kFileScheme.size())));
    // "/C:/dir" is the drive's.
    if (!path.empty() && IsSeparator(path[0]) && IsDriveAt(path, 1)) path.erase(0, 1);
  } else if (IsDriveAt(rest, 0) || (rest.size() >= 2 && IsSeparator(rest[0]) && IsSeparator(rest[1]))) {
    path = rest;
  } else {
    return std::nullopt;
  }
  for (wchar_t& c : path) {
    if (c < L' ' || c == 0x7F) return std::nullopt;
    if (c == L'/') c = L'\\';
  }
  if (IsDriveAt(path, 0)) path[1] = L':';
  return Resolve(path);
}

bool IsContentDocument(const std::wstring& address, const std::wstring& contentFile) {
  const std::optional<std::wstring> file = LocalFileOf(address);
  if (!file) return false;
  if (EqualNoCase(*file, contentFile)) return true;
  // A part of the archive, when the content is one.
  return IsMhtFile(contentFile) && StartsWithNoCase(address, kMhtmlScheme) &&
         StartsWithNoCase(*file, contentFile + L"!");
}

bool IsBesideContent(const std::wstring& address, const std::wstring& contentFile) {
  const std::size_t slash = contentFile.find_last_of(L'\\');
  const std::optional<std::wstring> file = LocalFileOf(address);
  if (!file || slash == std::wstring::npos) return false;
  return file->size() > slash + 1 && StartsWithNoCase(*file, std::wstring_view(contentFile).substr(0, slash + 1));
}

}  // namespace kxua
