/*
 * Reads outings from CSV bytes into records, each with its source line, plus a capped list of
 * problems, and writes outings back as CSV. ParseOutingCsv checks the size and encoding first. It
 * then reads the header with RecordReader to choose the full ten columns or the seven without
 * position. Each following record goes through ReadRecord, which uses the Outing parsers and
 * CheckOuting. A refused record becomes a CsvProblem with its line and field, and reading goes on.
 * PlaceOutings then gives each record a Site: from its own position, from the fallback, or by
 * looking its location up once per name.
 */
#include "journal/OutingCsv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>

#include "base/CsvField.h"
#include "base/Numbers.h"
#include "base/ZoneRules.h"
#include "base/ShortText.h"
#include "files/TextEncoding.h"

namespace corvane::journal {

namespace {

// The header without its last three columns, latitude, longitude and zone; records read under it
// carry no position.
constexpr std::size_t kColumnsWithoutPositions = 7;

using Fields = std::vector<std::string>;

// Reads one record after another, field by field, counting lines; quoted
// fields may span lines. A record never holds more fields than the header
// has columns (kOutingCsvFields for the header itself), nor a line more than
// kMaxCsvLineBytes bytes: past either the record is refused and reading
// goes on at the next line.
class RecordReader {
public:
    explicit RecordReader(std::string_view text) : text_(text) {}

    void SetMostFields(std::size_t most) { mostFields_ = most; }

    bool AtEnd() const { return position_ >= text_.size(); }
    std::size_t Line() const { return line_; }

    // The next record's fields, or a message when it is too long, its quotes
    // do not close or stray text follows a closing quote.
    Result<Fields> Next() {
        // A record starts as one empty field, so an empty line returns a single empty field (which
        // BlankRecord detects), and "a,,b" gives three fields.
        Fields fields(1);
        while (position_ < text_.size()) {
            const char c = text_[position_];
            if (c == '\n' || c == '\r') {
                EndLine();
                return fields;
            }
            // Each comma and quote is counted toward the line's byte limit before it is acted on.
            if (auto taken = Take(); !taken) return Refused(taken.error());
            if (c == ',') {
                // This comma would open one field too many: with ten columns, the tenth comma of a
                // record is refused.
                if (fields.size() == mostFields_) {
                    return Refused(
                        Fail(ErrorCode::BadSyntax, "has more than " + std::to_string(mostFields_) + " fields"));
                }
                fields.emplace_back();
            } else if (c == '"' && fields.back().empty()) {
                if (auto quoted = Quoted(fields.back()); !quoted) return Refused(quoted.error());
            } else {
                fields.back() += c;
            }
        }
        // The text ended without a final line break, so the last record is returned as it stands.
        return fields;
    }

private:
    // Steps over one byte of the current line.
    Result<void> Take() {
        ++position_;
        if (++lineBytes_ > kMaxCsvLineBytes) {
            return Fail(ErrorCode::OutOfRange, "is longer than " + std::to_string(kMaxCsvLineBytes / 1024) + " KiB");
        }
        return {};
    }

    // After a refused record the next one starts on the next line.
    Error Refused(Error error) {
        while (position_ < text_.size() && text_[position_] != '\n' && text_[position_] != '\r') ++position_;
        // After an unclosed quote the position is already at the end of the text, so there is
        // nothing left to skip.
        if (position_ < text_.size()) EndLine();
        return error;
    }

    void EndLine() {
        // CR LF counts as one line end, and a lone CR or LF also ends a line. Callers call this
        // only while the position is inside the text.
        if (text_[position_] == '\r' && position_ + 1 < text_.size() && text_[position_ + 1] == '\n') ++position_;
        ++position_;
        ++line_;
        lineBytes_ = 0;
    }

    // The rest of a quoted field; the opening quote is read.
    Result<void> Quoted(std::string& field) {
        while (position_ < text_.size()) {
            const char c = text_[position_];
            if (c == '\n' || c == '\r') {
                // A CR LF inside a field is kept as one line break.
                EndLine();
                // Whatever form the break had (LF, CR or CR LF), the field holds one line feed;
                // this resets the byte count, so the limit applies to each line of a long field.
                field += '\n';
                continue;
            }
            if (auto taken = Take(); !taken) return taken;
            if (c == '"') {
                // A doubled quote inside a quoted field stands for one quote character.
                if (position_ < text_.size() && text_[position_] == '"') {
                    field += '"';
                    if (auto taken = Take(); !taken) return taken;
                    continue;
                }
                // A closing quote must end the field, so "a"b is refused rather than read as a"b.
                const bool fieldEnds = position_ >= text_.size() || text_[position_] == ',' ||
                                       text_[position_] == '\n' || text_[position_] == '\r';
                if (!fieldEnds) return Fail(ErrorCode::BadSyntax, "text follows a closing quote");
                return {};
            }
            field += c;
        }
        // The text ended inside quotes, so everything from the opening quote on is one refused
        // record.
        return Fail(ErrorCode::BadSyntax, "a quoted field is not closed");
    }

    std::string_view text_;
    std::size_t position_ = 0;
    // Counts physical lines, including those inside quoted fields, so Line() taken before Next()
    // is the line where the record starts.
    std::size_t line_ = 1;
    std::size_t lineBytes_ = 0;
    // Starts at the full column count, so the header itself can have no more fields than that;
    // ParseOutingCsv then sets it to the header's count.
    std::size_t mostFields_ = kOutingCsvFields;
};

bool BlankRecord(const Fields& fields) { return fields.size() == 1 && fields[0].empty(); }

// A place's zone as the zone column writes it.
std::string ZoneText(const ZoneChoice& zone) {
    if (zone.IsNamed()) return zone.Name;
    // An offset zone is written as BiasText gives it, with " DST" added when it keeps daylight
    // saving; ReadZone reads this form back.
    return BiasText(zone.Fixed) + (zone.Fixed.DaylightSaving ? " DST" : "");
}

Result<ZoneChoice> ReadZone(std::string_view text) {
    const Error bad = Fail(ErrorCode::BadSyntax,
                           "zone: must be a zone name or +HH:MM, not " + std::string(text), "zone");
    // A leading sign marks a fixed offset, and anything else must be a name that ZoneNamed
    // accepts. The " DST" suffix is removed before the offset is parsed, and it sets daylight
    // saving.
    if (text.starts_with('+') || text.starts_with('-')) {
        const bool daylightSaving = text.ends_with(" DST");
        if (daylightSaving) text.remove_suffix(4);
        const Result<UtcOffset> bias = ParseZone(text, ZoneSyntax{14, true});
        if (!bias) return bad;
        return FixedZone(UtcOffset{bias->MinutesEast, daylightSaving});
    }
    if (!ZoneNamed(text)) return bad;
    return ZoneChoice{std::string(text), {}};
}

// Degrees within ±limit, or nothing.
std::optional<double> ReadDegrees(std::string_view text, double limit) {
    const std::optional<double> degrees = ParseDecimal(text);
    // The bounds are inclusive, and the negated comparison also refuses NaN.
    if (!degrees || !(std::abs(*degrees) <= limit)) return std::nullopt;
    return degrees;
}

// The place's position and clock of a record of ten columns.
Result<void> ReadPosition(const Fields& fields, CsvOuting& record) {
    const std::string_view latitude = TrimBlanks(fields[7]), longitude = TrimBlanks(fields[8]);
    const std::string_view zone = TrimBlanks(WithoutSpreadsheetGuard(fields[9]));
    // Only when both coordinates are empty does the record have no position; a zone given without
    // them is refused as Missing.
    if (latitude.empty() && longitude.empty()) {
        if (!zone.empty()) return Fail(ErrorCode::Missing, "zone: needs the latitude and longitude", "zone");
        return {};
    }
    // Once either coordinate is given, both are read as degrees, and a bad latitude is reported
    // before a bad longitude.
    const std::optional<double> north = ReadDegrees(latitude, 90);
    const std::optional<double> east = ReadDegrees(longitude, 180);
    if (!north) return Fail(ErrorCode::OutOfRange, "latitude: must be degrees -90..90", "latitude");
    if (!east) return Fail(ErrorCode::OutOfRange, "longitude: must be degrees -180..180", "longitude");
    record.Position = std::pair{*north, *east};
    if (!zone.empty()) {
        const Result<ZoneChoice> read = ReadZone(zone);
        if (!read) return read.error();
        record.Zone = *read;
    }
    return {};
}

// The outing of one record, or the first field it cannot hold.
Result<CsvOuting> ReadRecord(const Fields& fields, std::size_t columns) {
    // RecordReader only sets the upper limit; fewer fields are refused here, so nine fields under
    // the full header give "has 9 fields, not 10".
    if (fields.size() != columns) {
        return Fail(ErrorCode::BadSyntax,
                    "has " + std::to_string(fields.size()) + " fields, not " + std::to_string(columns));
    }
    CsvOuting record;
    Outing& outing = record.Fields;
    // The fields are parsed in column order, and the first failure is the one reported. Messages
    // from these parsers read "date must ..." without the "field: " form.
    const Result<LocalDate> date = ParseOutingDate(fields[0]);
    if (!date) return date.error();
    outing.Date = *date;
    const Result<int> start = ParseStartTime(fields[1]);
    if (!start) return start.error();
    outing.StartMinute = *start;
    const Result<double> hours = ParseHours(fields[2]);
    if (!hours) return hours.error();
    outing.Hours = *hours;
    const Result<int> count = ParseCatch(fields[3]);
    if (!count) return count.error();
    outing.Catch = *count;
    outing.Species = WithoutSpreadsheetGuard(fields[4]);
    record.Location = WithoutSpreadsheetGuard(fields[5]);
    outing.Notes = WithoutSpreadsheetGuard(fields[6]);
    // Under the seven-column header, Position and Zone stay empty, and the place comes from the
    // location or the fallback.
    if (columns == kOutingCsvFields) {
        if (auto read = ReadPosition(fields, record); !read) return read.error();
    }
    // The position is checked once the place is found.
    outing.Place = {record.Location.empty() ? std::string("-") : record.Location, 0, 0};
    if (auto checked = CheckOuting(outing); !checked) return checked.error();
    return record;
}

// Degrees in the shortest text that reads back as the same number.
std::string DegreesText(double degrees) {
    // to_chars with no format gives the shortest text that reads back as the same double, and 32
    // bytes are enough for any double.
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), degrees);
    return std::string(text.data(), written.ptr);
}

}  // namespace

OutingCsv ParseOutingCsv(std::string_view bytes) {
    OutingCsv csv;
    // Problems beyond kMaxCsvProblems are dropped silently, while reading goes on.
    const auto problem = [&csv](std::size_t line, std::string field, std::string message) {
        if (csv.Problems.size() < kMaxCsvProblems) csv.Problems.push_back({line, std::move(field), std::move(message)});
    };
    if (bytes.size() > kMaxCsvBytes) {
        problem(0, "", "the file is larger than " + std::to_string(kMaxCsvBytes / (1024 * 1024)) + " MB");
        return csv;
    }
    const Result<std::string_view> text = files::UserText(bytes);
    if (!text) {
        // Uses the line of the first bytes that are not UTF-8, or 0 when no line can be given.
        problem(files::FirstLineNotUtf8(bytes).value_or(0), "", text.error().message);
        return csv;
    }
    RecordReader reader(*text);
    const Result<Fields> header = reader.Next();
    std::string headerText;
    if (header) {
        // Each header field is trimmed and the fields are joined with commas, so spaces around
        // column names still match. A header the reader refused leaves this text empty, so it
        // fails the comparison.
        for (std::size_t i = 0; i < header->size(); ++i) {
            headerText += (i ? "," : "") + std::string(TrimBlanks((*header)[i]));
        }
    }
    if (headerText != kOutingCsvHeader && headerText != kOutingCsvHeaderWithoutPositions) {
        problem(1, "",
                "the first line must be the header " + std::string(kOutingCsvHeader) +
                    " (the last three columns may be left out)");
        return csv;
    }
    const std::size_t columns = headerText == kOutingCsvHeader ? kOutingCsvFields : kColumnsWithoutPositions;
    reader.SetMostFields(columns);
    while (!reader.AtEnd()) {
        // Taken before Next, which may move across several lines for quoted fields.
        const std::size_t line = reader.Line();
        const Result<Fields> fields = reader.Next();
        if (!fields) {
            // An unclosed quote takes the rest of the file, so reading ends there.
            problem(line, "", fields.error().message);
            // The reader has already moved to the next line, so the loop goes on from there.
            continue;
        }
        // Blank lines are skipped and do not count toward kMaxCsvOutings.
        if (BlankRecord(*fields)) continue;
        // This is checked only when one more non-blank record arrives, before it is read. So
        // exactly kMaxCsvOutings are kept, and the rest of the file is left unread.
        if (csv.Outings.size() >= kMaxCsvOutings) {
            problem(line, "", "more than " + std::to_string(kMaxCsvOutings) + " outings");
            break;
        }
        Result<CsvOuting> record = ReadRecord(*fields, columns);
        if (!record) {
            // The checks of a field say "field: why"; the field is said by the problem.
            std::string message = record.error().message;
            const std::string& field = record.error().subject;
            // CheckOuting's "hours: must be 0.01..24" with subject "hours" is stored as field
            // "hours" and message "must be 0.01..24". ParseHours' "hours must be ..." has no
            // colon, so it is kept whole.
            if (!field.empty() && message.starts_with(field + ": ")) message.erase(0, field.size() + 2);
            problem(line, field, message);
            continue;
        }
        record->Line = line;
        csv.Outings.push_back(std::move(*record));
    }
    return csv;
}

std::string DescribeProblem(const CsvProblem& problem) {
    std::string text = problem.Line > 0 ? "line " + std::to_string(problem.Line) : std::string("file");
    // "hours must be ..." names its field already.
    if (problem.Field.empty()) return text + ": " + problem.Message;
    if (problem.Message.starts_with(problem.Field + " ")) return text + ", " + problem.Message;
    return text + ", " + problem.Field + ": " + problem.Message;
}

PlacedOutings PlaceOutings(std::span<const CsvOuting> records, const PlaceFinder& find, const Site& fallback) {
    PlacedOutings placed;
    placed.Outings.reserve(records.size());
    // Places found so far, keyed by location name, so find runs once for each name it knows.
    // Unknown names are not kept here, so find runs again for each record that repeats one.
    std::map<std::string, Site, std::less<>> known;
    for (const CsvOuting& record : records) {
        Outing outing = record.Fields;
        // A record with its own position never calls find. The name falls back to fallback's name
        // and the zone to fallback's zone, each only when missing.
        if (record.Position) {
            outing.Place = {record.Location.empty() ? fallback.Name : record.Location, record.Position->first,
                            record.Position->second, record.Zone.value_or(fallback.Zone)};
        } else if (record.Location.empty()) {
            // With neither a location nor a position, the outing takes the whole fallback site.
            outing.Place = fallback;
        } else {
            auto found = known.find(record.Location);
            if (found == known.end()) {
                const std::optional<Site> place = find(record.Location);
                if (!place) {
                    // Each unknown name is listed once, in the order first met, and its record is
                    // dropped.
                    if (std::find(placed.UnknownPlaces.begin(), placed.UnknownPlaces.end(), record.Location) == placed.UnknownPlaces.end()) {
                        placed.UnknownPlaces.push_back(record.Location);
                    }
                    continue;
                }
                found = known.emplace(record.Location, *place).first;
            }
            outing.Place = found->second;
        }
        placed.Outings.push_back(std::move(outing));
    }
    return placed;
}

void WriteOutingCsv(std::span<const Outing> outings, std::ostream& out) {
    // Lines end in CR LF, and every row has all ten columns, so the file reads back under the full
    // header.
    out << kOutingCsvHeader << "\r\n";
    for (const Outing& outing : outings) {
        // Text columns go through CsvField, while numbers are written bare: the start time and
        // hours in the forms their parsers read, and the degrees in shortest round-trip text.
        out << IsoDate(outing.Date) << ',' << StartTimeText(outing.StartMinute) << ',' << HoursText(outing.Hours)
            << ',' << outing.Catch << ',' << CsvField(outing.Species) << ',' << CsvField(outing.Place.Name) << ','
            << CsvField(outing.Notes) << ',' << DegreesText(outing.Place.Latitude) << ','
            << DegreesText(outing.Place.Longitude) << ',' << CsvField(ZoneText(outing.Place.Zone)) << "\r\n";
    }
}

}  // namespace corvane::journal
