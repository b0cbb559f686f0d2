#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/http.h"

namespace fivefold {

/// One block of a web page as the game's web view shows it.
struct WebBlock {
    enum class Kind { heading, paragraph };
    Kind kind = Kind::paragraph;
    std::string text;  ///< Runs of white space are one space; a line break stays a line break.

    friend bool operator==(const WebBlock&, const WebBlock&) = default;
};

/// The headings and paragraphs of a page, in order; scripts, styles and the head are left out.
std::vector<WebBlock> readableBlocks(std::string_view html);

/// Fetches a page and reduces it; nothing on a transport error or an HTTP error status.
void fetchWebPage(Http& http, Scope& scope, std::string url,
                  std::function<void(std::optional<std::vector<WebBlock>>)> onPage);

}  // namespace fivefold
