/*
 * Builds the HTML page of one news item for the game's web view. newsPage looks the item up by its
 * id, lets pageLanguage choose one of three languages from the Accept-Language header, and puts
 * title, dates and paragraphs together, each passed through escaped. An id that is not valid or
 * not found gives nothing instead of a page.
 */
#include <algorithm>

#include "server/calls.h"

namespace fivefold::server {
namespace {

// Goes over the text once, so the & of an entity it has just written is not escaped again: "a<b"
// becomes "a&lt;b". Quotes are covered too, so the result also fits inside an attribute.
std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

/// The page follows the web view's languages: traditional Chinese, other Chinese, or English.
int pageLanguage(std::string_view acceptLanguage) {
    std::string lower(acceptLanguage);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    const std::size_t chinese = lower.find("zh");
    const std::size_t english = lower.find("en");
    // The place in the header stands for preference; q values are not read. "en-US,zh;q=0.8" has
    // en before zh and gives 3, as does a header without zh.
    if (chinese == std::string::npos || (english != std::string::npos && english < chinese)) return 3;
    const std::string_view rest = std::string_view(lower).substr(chinese);
    // Only the first zh entry decides: "zh-TW,zh-CN" gives 1, while "zh-CN,zh-TW" or a bare "zh"
    // gives 2.
    const bool traditional = rest.starts_with("zh-tw") || rest.starts_with("zh-hk") || rest.starts_with("zh-mo") ||
                             rest.starts_with("zh-hant");
    return traditional ? 1 : 2;
}

}  // namespace

std::optional<std::string> newsPage(ServerState& state, std::string_view id, std::string_view acceptLanguage) {
    const auto number = wholeNumber(id, 1, 2'147'483'647);
    if (!number) return std::nullopt;
    const auto item = std::find_if(state.content.news.begin(), state.content.news.end(),
                                   [&](const NewsItem& news) { return news.id == *number; });
    if (item == state.content.news.end()) return std::nullopt;
    // From here on the language is an index from 0, used alike for the tags, titles and
    // paragraphs, so languageTags must keep the order of the content's texts.
    const auto language = static_cast<std::size_t>(pageLanguage(acceptLanguage) - 1);
    static constexpr const char* languageTags[] = {"zh-Hant", "zh-Hans", "en"};

    std::string page = "<!DOCTYPE html>\n<html lang=\"";
    page += languageTags[language];
    page += "\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width\">";
    page += "<title>" + escaped(item->title[language]) + "</title>";
    page +=
        "<style>body{font-family:sans-serif;background:#1d1f4a;color:#f4e6b8;margin:16px}"
        "h1{font-size:1.3em;color:#e8c25a}.date{opacity:.7;font-size:.85em}</style></head><body>";
    page += "<h1>" + escaped(item->title[language]) + "</h1>";
    page += "<p class=\"date\">" + escaped(item->startDate) + " &ndash; " + escaped(item->endDate) + "</p>";
    for (const std::string& paragraph : item->paragraphs[language]) page += "<p>" + escaped(paragraph) + "</p>";
    page += "</body></html>\n";
    return page;
}

}  // namespace fivefold::server
