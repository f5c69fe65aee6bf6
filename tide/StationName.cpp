/*
 * Case-folds, matches and cleans ISO-8859-1 station names, and converts a command-line argument
 * into that encoding. FoldCase underlies both LooseKey and MatchPlace, and MatchPlace expects the
 * place it is given to be folded already.
 */
#include "tide/StationName.h"

namespace corvane::tide {

namespace {

// The length of the UTF-8 sequence that starts with lead, or 0.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

bool IsUtf8(const std::string& text) {
    // Checks structure only: each lead byte's sequence must fit within the text, and every byte
    // after the lead must be a continuation byte.
    for (std::size_t i = 0; i < text.size();) {
        const int length = SequenceLength(static_cast<unsigned char>(text[i]));
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) return false;
        for (int k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80) return false;
        }
        i += static_cast<std::size_t>(length);
    }
    return true;
}

unsigned char FoldByte(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    // The Latin-1 capitals from 0xC0 to 0xDE map to the small letters 32 above them, except 0xD7,
    // which is not a letter.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    return c;
}

bool IsLetterOrDigit(unsigned char c) {
    // Expects folded input: capitals have already become small letters, so only the small-letter
    // ranges are tested, and 0xF7 is left out because it is not a letter.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 0xDF && c != 0xF7);
}

bool BeginsWithWord(const std::string& foldedName, const std::string& foldedPlace) {
    if (!foldedName.starts_with(foldedPlace)) return false;
    if (foldedName.size() == foldedPlace.size()) return true;
    const auto next = static_cast<unsigned char>(foldedName[foldedPlace.size()]);
    // A place must end at a word boundary, so "port" matches "port angeles" but not "portland".
    return !IsLetterOrDigit(next);
}

// The station's own name: before the first comma, without a parenthesis
// that qualifies it.
std::string OwnName(const std::string& foldedName) {
    std::string own = foldedName.substr(0, foldedName.find(','));
    // If no " (" comes before the closing parenthesis, rfind gives npos and the name stays whole.
    if (own.ends_with(')')) own = own.substr(0, own.rfind(" ("));
    return own;
}

}  // namespace

std::string Latin1FromArgument(const std::string& text) {
    // Text that is not well-formed UTF-8 is taken to be Latin-1 already and returned unchanged.
    if (!IsUtf8(text)) {
        return text;
    }
    std::string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        if (length == 1) {
            result += static_cast<char>(lead);
        } else if (length == 2 && lead <= 0xC3) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            result += static_cast<char>(((lead & 0x03) << 6) | (next & 0x3F));
        } else {
            result += '?';
        }
        i += static_cast<std::size_t>(length);
    }
    return result;
}

std::string FoldCase(const std::string& latin1) {
    std::string result = latin1;
    for (char& c : result) {
        c = static_cast<char>(FoldByte(static_cast<unsigned char>(c)));
    }
    return result;
}

std::string LooseKey(const std::string& latin1) {
    std::string result;
    for (char c : FoldCase(latin1)) {
        if (IsLetterOrDigit(static_cast<unsigned char>(c))) {
            result += c;
        }
    }
    return result;
}

std::optional<PlaceMatch> MatchPlace(const std::string& foldedPlace, const std::string& stationName,
                                     const std::string& stationLocality) {
    const std::string name = FoldCase(stationName);
    // The tests run from the strongest match to the weakest, so a station is reported only by its
    // best kind of match.
    if (OwnName(name) == foldedPlace) return PlaceMatch::OwnName;
    if (BeginsWithWord(name, foldedPlace)) return PlaceMatch::NameBeginning;
    if (FoldCase(stationLocality) == foldedPlace) return PlaceMatch::Locality;
    return std::nullopt;
}

std::string Printable(const std::string& latin1, std::size_t longest) {
    std::string result;
    for (char c : latin1.substr(0, longest)) {
        const auto byte = static_cast<unsigned char>(c);
        // Control bytes, DEL and the range 0x80 to 0x9F become blanks; a name longer than longest
        // is cut and marked with "...".
        result += byte < 0x20 || byte == 0x7F || (byte >= 0x80 && byte < 0xA0) ? ' ' : c;
    }
    if (latin1.size() > longest) {
        result += "...";
    }
    return result;
}

}  // namespace corvane::tide
