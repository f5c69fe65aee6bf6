#pragma once

#include <string>
#include <string_view>

namespace corvane::files {

// Text files from the user are UTF-8, or in the older
// Windows-1252 code page: bytes that are not valid UTF-8 are read as
// Windows-1252. The result is UTF-8 without a byte order mark.
std::string DecodeUserText(std::string_view bytes);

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
