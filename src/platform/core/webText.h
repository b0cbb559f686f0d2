#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/http.h"
#include "engine/widget/webPageView.h"

namespace fivefold {

/// The headings and paragraphs of a page, in order, for the engine's web view; scripts, styles and the head are left
/// out. Runs of white space become one space; a line break stays a line break. A page larger than 256 KiB or of more
/// than 4096 tags, far more than a news page holds, gives nothing.
std::vector<PageBlock> readableBlocks(std::string_view html);

/// Fetches a page in the reader's languages (an Accept-Language value, such as "zh-Hant") and reduces it; nothing on
/// a transport error, an HTTP error status or a page past those limits.
void fetchWebPage(Http& http, Scope& scope, std::string url, std::string languages,
                  std::function<void(std::optional<std::vector<PageBlock>>)> onPage);

}  // namespace fivefold
