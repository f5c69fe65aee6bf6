/*
 * Checks, converts and measures UTF-8 text byte by byte, without any locale. FirstInvalidByte
 * decodes each sequence from its lead byte and stops at the first byte that breaks strict UTF-8;
 * IsValidUtf8, FirstLineNotUtf8 and UserText build on it. Utf8FromLatin1, CharacterCount and
 * FitToWidth rely on continuation bytes having the form 10xxxxxx. UpperCase decodes only two-byte
 * sequences, maps them through UpperOf and re-encodes them with AppendUtf8.
 */
#include "files/TextEncoding.h"

#include <algorithm>
#include <cstdint>

namespace corvane::files {

namespace {

// A continuation byte has its top two bits set to 10.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Where strict UTF-8 ends: the first byte that is not part of a valid
// character, or npos.
std::size_t FirstInvalidByte(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t minimum = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            // The length and the lowest code point a sequence may carry come from the lead byte.
            // C0 80, for instance, decodes to 0, which is below 0x80; that overlong form is
            // rejected below.
            length = 2, minimum = 0x80, code = c & 0x1Fu;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3, minimum = 0x800, code = c & 0x0Fu;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4, minimum = 0x10000, code = c & 0x07u;
        } else {
            // A stray continuation byte or a byte from F8 to FF cannot start a character.
            return i;
        }
        // A sequence cut short by the end of the text is invalid at its lead byte.
        if (i + length > text.size()) return i;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (!IsContinuation(next)) return i;
            code = (code << 6) | (next & 0x3Fu);
        }
        // Rejects overlong forms, code points above U+10FFFF and the surrogates D800-DFFF.
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return i;
        i += length;
    }
    return std::string_view::npos;
}

void AppendUtf8(std::string& out, std::uint32_t code) {
    // Writes up to three bytes. The codes UpperOf returns stay below 0x800, so they take at most
    // two.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

bool IsValidUtf8(std::string_view text) { return FirstInvalidByte(text) == std::string_view::npos; }

std::optional<std::size_t> FirstLineNotUtf8(std::string_view text) {
    const std::size_t bad = FirstInvalidByte(text);
    if (bad == std::string_view::npos) return std::nullopt;
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(bad), '\n'));
}

Result<std::string_view> UserText(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The mark is removed before the check, so lines are counted from the first byte of text.
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    const std::optional<std::size_t> bad = FirstLineNotUtf8(bytes);
    // The returned view points into the caller's bytes, without the mark.
    if (!bad) return bytes;
    return Fail(ErrorCode::Unreadable, "not UTF-8 text (save the file as UTF-8 and try again)",
                "line " + std::to_string(*bad));
}

std::string Utf8FromLatin1(std::string_view latin1) {
    std::string utf8;
    utf8.reserve(latin1.size());
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            // Each byte from 0x80 up is the code point of the same value, written as two bytes.
            // For example, 0xE9 becomes C3 A9.
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    // Counts lead and ASCII bytes. In invalid input, each byte that is not a continuation counts
    // as one character.
    for (const char c : utf8) count += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    return count;
}

std::string FitToWidth(std::string_view utf8, std::size_t width) {
    std::size_t characters = 0;
    std::size_t end = 0;
    while (end < utf8.size()) {
        // The loop stops at the lead byte of character width + 1, so no character loses its
        // continuation bytes.
        if (!IsContinuation(static_cast<unsigned char>(utf8[end]))) {
            if (characters == width) break;
            ++characters;
        }
        ++end;
    }
    std::string fitted(utf8.substr(0, end));
    // "Moon" at width 2 gives "Mo"; at width 6 it gives "Moon" and two blanks.
    fitted.append(width - characters, ' ');
    return fitted;
}

}  // namespace corvane::files

namespace corvane::files {

namespace {

std::uint32_t UpperOf(std::uint32_t code) {
    if (code >= 'a' && code <= 'z') return code - 0x20;
    // Latin-1 small letters lie 0x20 above their capitals; 0xF7 is the division sign and stays.
    if (code >= 0xE0 && code <= 0xFE && code != 0xF7) return code - 0x20;
    // The capital of 0xFF lies outside Latin-1, in Latin Extended-A.
    if (code == 0xFF) return 0x178;
    // Latin Extended-A pairs capital and small letters as even and odd,
    // except in 0x138..0x148 and 0x179..0x17E where the small letter is even.
    if ((code >= 0x100 && code <= 0x137) || (code >= 0x14A && code <= 0x177)) return code & ~1u;
    // Here an even code is the small letter: 0x13A becomes 0x139. 0x138 and 0x149 fall outside
    // both ranges and stay.
    if ((code >= 0x139 && code <= 0x148) || (code >= 0x179 && code <= 0x17E)) return code % 2 == 0 ? code - 1 : code;
    return code;
}

}  // namespace

std::string UpperCase(std::string_view utf8) {
    std::string upper;
    upper.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // Only a two-byte sequence with its continuation byte present is decoded; longer sequences
        // and stray bytes are copied byte by byte.
        if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size() && IsContinuation(static_cast<unsigned char>(utf8[i + 1]))) {
            const std::uint32_t code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            AppendUtf8(upper, UpperOf(code));
            i += 2;
        } else {
            upper += c < 0x80 ? static_cast<char>(UpperOf(c)) : utf8[i];
            ++i;
        }
    }
    return upper;
}

}  // namespace corvane::files
