/*
 * Builds the NotFound error for a name that matched no single place, listing either the names it
 * fits or the closest ones.
 */
#include "cli/PlaceNotFound.h"

#include <string>

#include "base/ShortText.h"

namespace corvane::cli {

Error PlaceNotFound(std::string_view typed, const files::PlaceSearch& search) {
    std::string message = search.several ? Quoted(typed) + " fits several places; give one of them: "
                                         : "no place " + Quoted(typed) + " in the place or station lists";
    // The closest-names lead-in appears only when the name fits none and there are candidates to
    // list.
    if (!search.several && !search.candidates.empty()) message += "; the closest names: ";
    for (std::size_t i = 0; i < search.candidates.size(); ++i) {
        message += (i ? ", " : "") + Quoted(search.candidates[i]);
    }
    return Fail(ErrorCode::NotFound, message, std::string(typed));
}

}  // namespace corvane::cli
