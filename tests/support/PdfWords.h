#pragma once

// The words of a PDF file with their boxes, as pdftotext -bbox reads them,
// for tests of where printed text lands. Empty when pdftotext is missing.

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace corvane::testing_support {

struct PdfWord {
    int page = 0;  // from 1
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points from the page's top left
    std::string text;
};

struct PdfPage {
    double width = 0, height = 0;  // points
};

struct PdfWords {
    std::vector<PdfPage> pages;
    std::vector<PdfWord> words;
};

inline PdfWords ReadPdfWords(const std::string& file) {
    const std::string command = "pdftotext -bbox '" + file + "' - 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    std::string html;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) html.append(buffer, n);
    if (::pclose(pipe) != 0) return {};
    PdfWords read;
    const std::regex tag(R"re(<page width="([0-9.]+)" height="([0-9.]+)">|<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (m[1].matched) {
            read.pages.push_back({std::stod(m[1]), std::stod(m[2])});
        } else {
            read.words.push_back({static_cast<int>(read.pages.size()), std::stod(m[3]), std::stod(m[4]), std::stod(m[5]),
                                  std::stod(m[6]), m[7]});
        }
    }
    return read;
}

// The words that reach into the page's outer `margin` points.
inline std::vector<PdfWord> WordsInMargin(const PdfWords& pdf, double margin) {
    std::vector<PdfWord> outside;
    for (const PdfWord& word : pdf.words) {
        const PdfPage& page = pdf.pages[static_cast<std::size_t>(word.page - 1)];
        if (word.xMin < margin || word.yMin < margin || word.xMax > page.width - margin ||
            word.yMax > page.height - margin) {
            outside.push_back(word);
        }
    }
    return outside;
}

}  // namespace corvane::testing_support
