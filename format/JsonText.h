#pragma once

#include <string>

namespace corvane::format {

// A document's text on one line. A text that is not UTF-8 (a value from an
// older settings file) is written with U+FFFD in place of its bad bytes: the
// output stays valid, and the writer never throws.
template <class Json>
std::string JsonText(const Json& document) {
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace corvane::format
