#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace corvane::tide {

// Station names are ISO-8859-1 in the database and in the files we write.
// A name on the command line may come as UTF-8 or already as ISO-8859-1;
// this gives its ISO-8859-1 form (characters beyond it become "?", which
// then matches no station).
std::string Latin1FromArgument(const std::string& text);

// The same name with letters folded to lower case (ASCII and ISO-8859-1).
std::string FoldCase(const std::string& latin1);

// A forgiving key: folded letters and digits only, so "Boston Harbor" and
// "boston harbor," meet.
std::string LooseKey(const std::string& latin1);

// How a station answers a place name's first part (folded), best first:
// by its own name, whatever qualifiers follow it ("Naze" answers to "Naze
// (Amami), Kagoshima, Japan"), by a name that begins with the place as a
// whole word ("Sydney Fort Denison"), or by its locality.
enum class PlaceMatch { OwnName, NameBeginning, Locality };
std::optional<PlaceMatch> MatchPlace(const std::string& foldedPlace, const std::string& stationName,
                                     const std::string& stationLocality);

// A name safe to echo on one line: control characters become blanks and a
// name longer than `longest` is cut.
std::string Printable(const std::string& latin1, std::size_t longest = 120);

}  // namespace corvane::tide
