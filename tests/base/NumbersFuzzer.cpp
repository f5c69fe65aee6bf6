#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/Numbers.h"

// Any text in every form: a decimal is finite, a whole number reads as the
// same decimal, digits only are never negative, bounds hold, and the leading
// number of a text that is a number is that number.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const NumberForm form : {NumberForm{}, kDigitsOnly, kHandWritten, NumberForm{Sign::Minus, true, false}}) {
        const std::optional<double> decimal = ParseDecimal(text, form);
        if (decimal && !std::isfinite(*decimal)) std::abort();
        const std::optional<long long> integer = ParseInteger(text, form);
        if (integer && (!decimal || *decimal != static_cast<double>(*integer))) std::abort();
        if (integer && form.sign == Sign::None && *integer < 0) std::abort();
        const std::optional<int> within = ParseIntegerWithin(text, -10, 10, form);
        if (within && (*within < -10 || *within > 10 || *within != *integer)) std::abort();
    }
    const double leading = LeadingDecimal(text);
    if (!std::isfinite(leading)) std::abort();
    const std::optional<double> whole = ParseDecimal(text, {Sign::PlusOrMinus, true});
    if (whole && text.find_first_of("eE") == std::string_view::npos && leading != *whole) std::abort();
    return 0;
}
