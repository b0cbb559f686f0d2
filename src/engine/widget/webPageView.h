#pragma once

#include <string>
#include <vector>

#include "engine/widget/scrollView.h"

namespace fivefold {

/// One block of a fetched page, as the platform's parser gives it.
struct PageBlock {
    enum class Kind { heading, paragraph };
    Kind kind = Kind::paragraph;
    std::string text;
};

/// A fetched web page shown as scrolling text: headings and paragraphs, one below the other.
class WebPageView : public ScrollView {
public:
    WebPageView() = default;
    WebPageView(Stage& stage, const ScrollOptions& options);

    /// Replaces what is shown and scrolls to the top.
    void show(const std::vector<PageBlock>& blocks);
    /// Shows a line of its own while the page loads or when it could not be fetched.
    void showNotice(std::string_view notice);
};

}  // namespace fivefold
