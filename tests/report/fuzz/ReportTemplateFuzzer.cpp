// Any bytes as a report template, and as a place name: no crash, a page
// within its bound or the bound's refusal, and every value escaped in the page.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "report/ReportTemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane::report;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = text.find('\0');
    const std::string_view templateText = text.substr(0, cut);
    ReportCaptions captions;
    captions.LocationDesc = cut == std::string_view::npos ? "<b>" : std::string(text.substr(cut + 1));
    captions.TideRangeText = "Maximum Tidal Range";
    captions.TideRows = {{"06:12", "1.5m / 4.92ft", "H"}, {"12:30", captions.LocationDesc, " L "}};
    const std::string joined = JoinTemplateLines(templateText);
    for (const ReportKind kind : {ReportKind::Info, ReportKind::Effect}) {
        const auto page = FillReport(joined, kind, captions);
        if (!page && page.error().code == corvane::ErrorCode::OutOfRange) continue;
        if (!page || page->size() > kMaxReportPageBytes) std::abort();
        // Values are escaped, so a template without markup gives a page without it.
        if (joined.find('<') == std::string::npos && page->find('<') != std::string::npos) std::abort();
    }
    return 0;
}
