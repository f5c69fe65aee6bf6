#include "journal/OutingCsv.h"

#include <array>
#include <map>

#include "base/CsvField.h"
#include "base/ShortText.h"
#include "files/TextEncoding.h"

namespace corvane::journal {

namespace {

constexpr std::array<std::string_view, kOutingCsvFields> kColumns{"date",     "start",    "hours", "catch",
                                                                   "species",  "location", "notes"};

using Fields = std::vector<std::string>;

// Reads one record after another, field by field, counting lines; quoted
// fields may span lines. A record never holds more than kOutingCsvFields
// fields, nor a line more than kMaxCsvLineBytes bytes: past either the
// record is refused and reading goes on at the next line.
class RecordReader {
public:
    explicit RecordReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return position_ >= text_.size(); }
    std::size_t Line() const { return line_; }

    // The next record's fields, or a message when it is too long, its quotes
    // do not close or stray text follows a closing quote.
    Result<Fields> Next() {
        Fields fields(1);
        while (position_ < text_.size()) {
            const char c = text_[position_];
            if (c == '\n' || c == '\r') {
                EndLine();
                return fields;
            }
            if (auto taken = Take(); !taken) return Refused(taken.error());
            if (c == ',') {
                if (fields.size() == kOutingCsvFields) {
                    return Refused(Fail(ErrorCode::BadSyntax,
                                        "has more than " + std::to_string(kOutingCsvFields) + " fields"));
                }
                fields.emplace_back();
            } else if (c == '"' && fields.back().empty()) {
                if (auto quoted = Quoted(fields.back()); !quoted) return Refused(quoted.error());
            } else {
                fields.back() += c;
            }
        }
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
        if (position_ < text_.size()) EndLine();
        return error;
    }

    void EndLine() {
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
                field += '\n';
                continue;
            }
            if (auto taken = Take(); !taken) return taken;
            if (c == '"') {
                if (position_ < text_.size() && text_[position_] == '"') {
                    field += '"';
                    if (auto taken = Take(); !taken) return taken;
                    continue;
                }
                const bool fieldEnds = position_ >= text_.size() || text_[position_] == ',' ||
                                       text_[position_] == '\n' || text_[position_] == '\r';
                if (!fieldEnds) return Fail(ErrorCode::BadSyntax, "text follows a closing quote");
                return {};
            }
            field += c;
        }
        return Fail(ErrorCode::BadSyntax, "a quoted field is not closed");
    }

    std::string_view text_;
    std::size_t position_ = 0;
    std::size_t line_ = 1;
    std::size_t lineBytes_ = 0;
};

bool BlankRecord(const Fields& fields) { return fields.size() == 1 && fields[0].empty(); }

// The outing of one record, or the first field it cannot hold.
Result<CsvOuting> ReadRecord(const Fields& fields) {
    if (fields.size() != kColumns.size()) {
        return Fail(ErrorCode::BadSyntax,
                    "has " + std::to_string(fields.size()) + " fields, not " + std::to_string(kColumns.size()));
    }
    CsvOuting record;
    Outing& outing = record.Fields;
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
    // The position is checked once the place is found.
    outing.Place = {record.Location.empty() ? std::string("-") : record.Location, 0, 0};
    if (auto checked = CheckOuting(outing); !checked) return checked.error();
    return record;
}

}  // namespace

OutingCsv ParseOutingCsv(std::string_view bytes) {
    OutingCsv csv;
    const auto problem = [&csv](std::size_t line, std::string field, std::string message) {
        if (csv.Problems.size() < kMaxCsvProblems) csv.Problems.push_back({line, std::move(field), std::move(message)});
    };
    if (bytes.size() > kMaxCsvBytes) {
        problem(0, "", "the file is larger than " + std::to_string(kMaxCsvBytes / (1024 * 1024)) + " MB");
        return csv;
    }
    const Result<std::string_view> text = files::UserText(bytes);
    if (!text) {
        problem(files::FirstLineNotUtf8(bytes).value_or(0), "", text.error().message);
        return csv;
    }
    RecordReader reader(*text);
    const Result<Fields> header = reader.Next();
    std::string headerText;
    if (header) {
        for (std::size_t i = 0; i < header->size(); ++i) {
            headerText += (i ? "," : "") + std::string(TrimBlanks((*header)[i]));
        }
    }
    if (headerText != kOutingCsvHeader) {
        problem(1, "", "the first line must be the header " + std::string(kOutingCsvHeader));
        return csv;
    }
    while (!reader.AtEnd()) {
        const std::size_t line = reader.Line();
        const Result<Fields> fields = reader.Next();
        if (!fields) {
            // An unclosed quote takes the rest of the file, so reading ends there.
            problem(line, "", fields.error().message);
            continue;
        }
        if (BlankRecord(*fields)) continue;
        if (csv.Outings.size() >= kMaxCsvOutings) {
            problem(line, "", "more than " + std::to_string(kMaxCsvOutings) + " outings");
            break;
        }
        Result<CsvOuting> record = ReadRecord(*fields);
        if (!record) {
            // The checks of a field say "field: why"; the field is said by the problem.
            std::string message = record.error().message;
            const std::string& field = record.error().subject;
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

PlacedOutings PlaceOutings(std::span<const CsvOuting> records, const PlaceFinder& find, const JournalPlace& fallback) {
    PlacedOutings placed;
    placed.Outings.reserve(records.size());
    std::map<std::string, JournalPlace, std::less<>> known;
    for (const CsvOuting& record : records) {
        Outing outing = record.Fields;
        if (record.Location.empty()) {
            outing.Place = fallback;
        } else {
            auto found = known.find(record.Location);
            if (found == known.end()) {
                std::optional<JournalPlace> place = find(record.Location);
                if (!place) {
                    placed.UnknownPlaces.push_back(record.Location);
                    place = JournalPlace{record.Location, fallback.Latitude, fallback.Longitude, fallback.Zone};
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
    out << kOutingCsvHeader << "\r\n";
    for (const Outing& outing : outings) {
        out << OutingDateText(outing.Date) << ',' << StartTimeText(outing.StartMinute) << ',' << HoursText(outing.Hours)
            << ',' << outing.Catch << ',' << CsvField(outing.Species) << ',' << CsvField(outing.Place.Name) << ','
            << CsvField(outing.Notes) << "\r\n";
    }
}

}  // namespace corvane::journal
