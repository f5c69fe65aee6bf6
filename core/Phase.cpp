/*
 * Maps each principal phase to its table letter and back; any letter but M, L, N or F has no
 * phase.
 */
#include "core/Phase.h"

namespace corvane {

std::optional<Phase> PhaseOfLetter(char letter) {
    switch (letter) {
        case 'M': return Phase::Full;
        case 'L': return Phase::Last;
        case 'N': return Phase::New;
        case 'F': return Phase::First;
        default: return std::nullopt;
    }
}

char LetterOf(Phase phase) {
    switch (phase) {
        case Phase::Full: return 'M';
        case Phase::Last: return 'L';
        case Phase::New: return 'N';
        case Phase::First: return 'F';
    }
    // Reached only for a value outside the four enumerators.
    return '\0';
}

}  // namespace corvane
