/*
 * Stands in for the graphics port so that display code can run in tests without a window or files.
 * The graphics object hands out textures that have only a name, a size and an opacity function,
 * and counts the requests made of it. The canvas turns each drawn quad into a record with its
 * texture's name, its placement and the number of clips and masks open at that moment, which tests
 * then compare.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ports/graphics.h"

namespace fivefold::test {

/// A picture of a given size; by default opaque everywhere.
class FakeTexture final : public Texture {
public:
    FakeTexture(std::string name, Size size, std::function<double(Point)> opacity = {})
        : name(std::move(name)), size_(size), opacity_(std::move(opacity)) {}

    Size size() const override { return size_; }
    double opacityAt(Point point) const override {
        // Points outside the picture are clear, and the opacity function is not asked about them.
        if (!Rect{0, 0, size_.width, size_.height}.contains(point)) return 0;
        return opacity_ ? opacity_(point) : 1;
    }

    std::string name;

private:
    Size size_;
    std::function<double(Point)> opacity_;
};

/// Pictures registered by name; text is 10 units a character and 20 high.
class FakeGraphics final : public Graphics {
public:
    void add(const std::string& file, Size size, std::function<double(Point)> opacity = {}) {
        // Adding a file name again replaces its picture; textures already handed out live on
        // through their shared pointers.
        pictures[file] = std::make_shared<FakeTexture>(file, size, std::move(opacity));
    }

    std::shared_ptr<Texture> loadPicture(std::string_view file) override {
        // Failed requests count as well, so the counter shows how often a load was tried.
        ++loads;
        const auto found = pictures.find(std::string(file));
        // An unregistered name gives null, which is how tests play a missing file.
        return found == pictures.end() ? nullptr : found->second;
    }
    std::shared_ptr<Texture> renderText(std::string_view text, const TextStyle& style) override {
        ++rendered;
        // Width follows the bytes of the text, so a character of three bytes in UTF-8 counts as
        // 30. A width set in the style takes precedence.
        const double width = style.width > 0 ? style.width : 10.0 * static_cast<double>(text.size());
        return std::make_shared<FakeTexture>("text:" + std::string(text), Size{width, 20});
    }
    double contentScale() const override { return scale; }

    std::map<std::string, std::shared_ptr<Texture>> pictures;
    double scale = 1;  ///< Pixels of the screen to a content unit.
    int loads = 0;
    int rendered = 0;
};

/// Keeps what was drawn, with the clips and masks in force.
class RecordingCanvas final : public Canvas {
public:
    struct Drawn {
        std::string name;  ///< The texture's name, or "fill".
        Rect source;
        Transform transform;
        Color color;
        double brightness = 0;
        int clips = 0;
        int masks = 0;

        /// Where it lies on the screen.
        Rect area() const { return transform.apply(Rect{0, 0, source.width, source.height}); }
    };

    Rect visibleArea() const override { return {0, 0, 576, 1024}; }
    void draw(const Quad& quad) override {
        const auto* fake = dynamic_cast<const FakeTexture*>(quad.texture);
        // The name is copied, so the record stays readable after the texture is gone. A quad
        // without a texture is a plain fill.
        drawn.push_back({quad.texture ? (fake ? fake->name : "?") : "fill", quad.source, quad.transform, quad.color,
                         quad.brightness, static_cast<int>(clipStack.size()), masks});
    }
    void pushClip(const Rect& area) override { clipStack.push_back(area); }
    // Needs a matching push before it, since the stack must not be empty here.
    void popClip() override { clipStack.pop_back(); }
    void pushMask(const Quad&) override { ++masks; }
    void popMask() override { --masks; }

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& quad : drawn) result.push_back(quad.name);
        return result;
    }

    std::vector<Drawn> drawn;
    std::vector<Rect> clipStack;
    int masks = 0;
};

}  // namespace fivefold::test
