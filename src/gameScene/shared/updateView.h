#pragma once

#include <functional>
#include <string>

#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "engine/display/text.h"

namespace fivefold {

class Stage;

/// The offer of a new asset package, then the download bar, in the front layer; built hidden.
class UpdateView {
public:
    explicit UpdateView(Stage& stage);
    ~UpdateView() {
        if (group_) group_->removeSelf();
    }
    UpdateView(const UpdateView&) = delete;
    UpdateView& operator=(const UpdateView&) = delete;

    /// Shows the offer; OK turns it into the bar and calls `onOk`, Cancel hides it and calls `onCancel`.
    void show(std::function<void()> onOk, std::function<void()> onCancel);
    /// From 0 to 1; the bar's fill slides in under its mask, and the line above it tells what happens.
    void setProgress(double share, const std::string& text);
    void hide();
    bool shown() const { return group_->visible; }

private:
    Handle<Group> group_;
    Handle<Group> offer_;
    Handle<Group> progress_;
    Handle<Picture> fill_;
    Handle<Text> percent_;
    std::function<void()> onOk_;
    std::function<void()> onCancel_;
};

}  // namespace fivefold
