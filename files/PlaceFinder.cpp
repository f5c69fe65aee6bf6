#include "files/PlaceFinder.h"

#include <array>

#include "files/StationSearch.h"

namespace corvane::files {

namespace {

// The plain letters of U+00C0..U+017F, small; "" where a character has
// none (× and ÷ read as punctuation).
constexpr std::array<const char*, 0x180 - 0xC0> kPlainLetters{
    // U+00C0..U+00FF
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",  //
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "ss",  //
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",  //
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "y",   //
    // U+0100..U+017F
    "a", "a", "a", "a", "a", "a", "c", "c", "c", "c", "c", "c", "c", "c", "d", "d",     //
    "d", "d", "e", "e", "e", "e", "e", "e", "e", "e", "e", "e", "g", "g", "g", "g",     //
    "g", "g", "g", "g", "h", "h", "h", "h", "i", "i", "i", "i", "i", "i", "i", "i",     //
    "i", "i", "ij", "ij", "j", "j", "k", "k", "k", "l", "l", "l", "l", "l", "l", "l",   //
    "l", "l", "l", "n", "n", "n", "n", "n", "n", "n", "n", "n", "o", "o", "o", "o",     //
    "o", "o", "oe", "oe", "r", "r", "r", "r", "r", "r", "s", "s", "s", "s", "s", "s",   //
    "s", "s", "t", "t", "t", "t", "t", "t", "u", "u", "u", "u", "u", "u", "u", "u",     //
    "u", "u", "u", "u", "w", "w", "y", "y", "y", "z", "z", "z", "z", "z", "z", "s",     //
};

// The code point of the two-byte UTF-8 sequence at `at`, if there is one.
std::optional<unsigned> TwoByteCharacter(std::string_view text, std::size_t at) {
    if (at + 1 >= text.size()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[at]);
    const auto next = static_cast<unsigned char>(text[at + 1]);
    if ((lead & 0xE0) != 0xC0 || (next & 0xC0) != 0x80) return std::nullopt;
    return (lead & 0x1Fu) << 6 | (next & 0x3Fu);
}

bool IsAsciiLetterOrDigit(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string_view OwnPartOf(std::string_view name) { return name.substr(0, name.find(',')); }

constexpr std::size_t kClosestNames = 6;

}  // namespace

std::string FoldedName(std::string_view utf8) {
    std::string folded;
    bool blank = true;  // no blank at the start, nor two in a row
    const auto add = [&](std::string_view letters) {
        folded += letters;
        blank = false;
    };
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const auto c = static_cast<unsigned char>(utf8[at]);
        // An apostrophe joins: "St. John's" is typed "st johns".
        if (c == '\'') continue;
        if (utf8.substr(at, 3) == "\xE2\x80\x99") {
            at += 2;
            continue;
        }
        if (IsAsciiLetterOrDigit(c)) {
            add(std::string(1, static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c)));
            continue;
        }
        if (const std::optional<unsigned> code = TwoByteCharacter(utf8, at); code && *code >= 0xC0 && *code < 0x180) {
            ++at;
            if (*kPlainLetters[*code - 0xC0] != '\0') {
                add(kPlainLetters[*code - 0xC0]);
                continue;
            }
        } else if (c >= 0xC2) {
            // A letter of another script: kept whole, so that it still tells
            // names apart; a lead byte alone is no letter.
            std::size_t end = at + 1;
            while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
            if (end > at + 1) {
                add(utf8.substr(at, end - at));
                at = end - 1;
                continue;
            }
        }
        if (!blank) folded += ' ';
        blank = true;
    }
    if (!folded.empty() && folded.back() == ' ') folded.pop_back();
    return folded;
}

PlaceSearch FindPlace(std::string_view typed, const PlaceLists& lists) {
    PlaceSearch search;
    if (std::optional<NamedPlace> exact = FindNamedPlace(typed, lists)) {
        search.found = std::move(exact);
        return search;
    }
    const std::string wanted = FoldedName(typed);
    // The towns first: a town brings its own nearest station, so a station
    // of the same name is the same place. The stations only when no town fits.
    std::vector<const PlaceEntry*> fitting;
    for (const PlaceList* list : {&lists.places, &lists.stations}) {
        if (wanted.empty() || !fitting.empty()) break;
        for (const PlaceEntry& entry : *list) {
            if (FoldedName(entry.name) == wanted || FoldedName(OwnPartOf(entry.name)) == wanted) {
                fitting.push_back(&entry);
            }
        }
    }
    if (fitting.size() == 1) {
        search.found = FindNamedPlace(fitting.front()->name, lists);
        return search;
    }
    if (!fitting.empty()) {
        search.several = true;
        for (std::size_t i = 0; i < fitting.size() && i < kMostCandidates; ++i) {
            search.candidates.push_back(fitting[i]->name);
            search.fitting.push_back(*fitting[i]);
        }
        return search;
    }
    search.candidates = ClosestPlaceNames(typed, lists, kClosestNames);
    return search;
}

std::vector<std::string> ClosestPlaceNames(std::string_view typed, const PlaceLists& lists, std::size_t most) {
    std::vector<std::string> names;
    for (const std::string_view close : ClosestStationNames(typed, lists.places, (most + 1) / 2)) {
        names.emplace_back(close);
    }
    for (const std::string_view close : ClosestStationNames(typed, lists.stations, most - names.size())) {
        names.emplace_back(close);
    }
    return names;
}

}  // namespace corvane::files
