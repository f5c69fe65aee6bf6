#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace corvane::files {

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The line (from 1) of the first byte that is not strict UTF-8; nothing when
// every byte is.
std::optional<std::size_t> FirstLineNotUtf8(std::string_view text);

// The text of a file a user hands us (a journal CSV, a place list, a
// prediction settings file, a report template), which must be UTF-8: the
// bytes without a leading byte order mark, or an error whose subject names
// the first line that is not UTF-8 ("line 3"). No other encoding is guessed at, so that a UTF-8 file
// with one bad byte is never read as another encoding.
Result<std::string_view> UserText(std::string_view bytes);

// ISO-8859-1 text (the tide database's names and the station list made from
// it) as UTF-8.
std::string Utf8FromLatin1(std::string_view latin1);

// Characters, not bytes, of UTF-8 text.
std::size_t CharacterCount(std::string_view utf8);

// The first `width` characters of UTF-8 text, padded with spaces to exactly
// `width` characters.
std::string FitToWidth(std::string_view utf8, std::size_t width);

}  // namespace corvane::files

namespace corvane::files {

// Capitals of UTF-8 text for the letters of the Latin-1 and Latin
// Extended-A ranges, which cover the names in older files;
// other characters stay as they are.
std::string UpperCase(std::string_view utf8);

}  // namespace corvane::files
