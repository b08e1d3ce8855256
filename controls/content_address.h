// The campaign's page is a local file. The web view gives the product's object to
// that document (and to what it embeds from its own folder) and to nothing else,
// so it must tell, for any address the browser reports, which local file it
// names, whatever way of writing a file address the browser chose.
#pragma once

#include <optional>
#include <string>

namespace kxua {

// The address of the local file at `path` (a drive or UNC path): "file:///C:/dir/a.html"
// or "file://server/share/a.html", with "/" between folders and every character
// that means something in an address ("%", "#", "?", spaces, controls, ...)
// escaped; characters beyond ASCII stay as they are, as the system's browser
// reads them. The MHTML scheme goes in front for an ".mht" file.
std::wstring LocalContentAddress(const std::wstring& path);

// The local file that `address` names: a file address, escaped or not, with a
// drive ("file:///C:/a", "file://C:\a", "file:C|/a"), on the local host
// ("file://localhost/C:/a") or on a share ("file://server/share/a"), also after
// "mhtml:" (the part of the archive, after "!", then stays on the end); or a drive
// or UNC path written as it is. The result has "\" between folders and its "."
// and ".." resolved; a query or fragment of a file address is left out. Nothing
// for any other address, and for one whose escapes give control characters.
std::optional<std::wstring> LocalFileOf(const std::wstring& address);

// Whether `address` is the content document at `contentFile` (a path as LocalFileOf
// gives it): that file, or a part of it when it is an MHTML archive.
bool IsContentDocument(const std::wstring& address, const std::wstring& contentFile);
// Whether `address` names a local file in the folder of `contentFile` or below it.
bool IsBesideContent(const std::wstring& address, const std::wstring& contentFile);

}  // namespace kxua
