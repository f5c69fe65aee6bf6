#pragma once

// The journal as CSV (RFC 4180, UTF-8; a file that is not UTF-8 is refused
// naming its first bad line): the header
// date,start,hours,catch,species,location,notes,latitude,longitude,zone and
// one outing a record; files of the first seven columns alone (as written
// before places kept their position) are read too. A field in double quotes
// may hold commas, quotes (doubled) and line breaks. The zone is a zone
// database name, or a fixed "+HH:MM" followed by " DST" when daylight saving
// is kept by hand.

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "journal/Outing.h"

namespace corvane::journal {

inline constexpr std::string_view kOutingCsvHeader =
    "date,start,hours,catch,species,location,notes,latitude,longitude,zone";
inline constexpr std::string_view kOutingCsvHeaderWithoutPositions = "date,start,hours,catch,species,location,notes";
// The fields of a record; a record with more is refused as soon as it has them.
inline constexpr std::size_t kOutingCsvFields = 10;
// Bounds of what an import reads, so that a wrong file cannot exhaust memory
// or time: the whole file, each line (a quoted field's lines each count), the outings.
inline constexpr std::size_t kMaxCsvBytes = 256 * 1024 * 1024;
inline constexpr std::size_t kMaxCsvLineBytes = 64 * 1024;
inline constexpr std::size_t kMaxCsvOutings = 1000000;
// An import stops collecting problems after this many.
inline constexpr std::size_t kMaxCsvProblems = 100;

// What is wrong with one record: its first line, the field and why.
struct CsvProblem {
    std::size_t Line = 0;
    std::string Field;  // a column's name, or empty for the record as a whole
    std::string Message;
};

// One record read: the outing, its place's name and, when the record gives
// them, its position and clock; the importer finds what is not given from
// the place's name.
struct CsvOuting {
    std::size_t Line = 0;
    Outing Fields;
    std::string Location;
    std::optional<std::pair<double, double>> Position;  // latitude, longitude in degrees
    std::optional<ZoneChoice> Zone;
};

struct OutingCsv {
    std::vector<CsvOuting> Outings;
    std::vector<CsvProblem> Problems;  // at most kMaxCsvProblems
};

OutingCsv ParseOutingCsv(std::string_view text);

// "line 12, hours: must be ...", "line 3, catch must be ..." or "line 6: has 6 fields".
// Text cells come back as written, with the spreadsheet guard that
// WriteOutingCsv puts before some of them dropped.
std::string DescribeProblem(const CsvProblem& problem);

// The position of a place named in an import, when one is known.
using PlaceFinder = std::function<std::optional<Site>(std::string_view name)>;

struct PlacedOutings {
    std::vector<Outing> Outings;
    // Names that no place was found for, each once; their outings are left
    // out, since no other place's position may stand under their name.
    std::vector<std::string> UnknownPlaces;
};

// The records with their places: the position a record gives (with its own
// zone, else `fallback`'s), else by name from `find`, an empty name as
// `fallback`. An import with unknown places is refused whole by its callers.
PlacedOutings PlaceOutings(std::span<const CsvOuting> records, const PlaceFinder& find, const Site& fallback);

void WriteOutingCsv(std::span<const Outing> outings, std::ostream& out);

}  // namespace corvane::journal
