#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/ports/assetFiles.h"
#include "engine/ports/graphics.h"
#include "platform/desktop/sdlPicture.h"
#include "platform/desktop/systemFont.h"

namespace fivefold {

/// Pictures and texts on one renderer, shared while anyone holds them.
class SdlGraphics final : public Graphics {
public:
    SdlGraphics(SDL_Renderer* renderer, AssetFiles& assets, SystemFont& font, double contentScale);

    std::shared_ptr<Texture> loadPicture(std::string_view file) override;
    std::shared_ptr<Texture> renderText(std::string_view text, const TextStyle& style) override;
    double contentScale() const override { return contentScale_; }

    /// The window changed size. Textures already made stay as they are.
    void setContentScale(double scale) { contentScale_ = std::max(1.0, scale); }

private:
    std::shared_ptr<SdlPicture> readPicture(const std::string& file, double density);

    SDL_Renderer* renderer_;
    AssetFiles& assets_;
    SystemFont& font_;
    double contentScale_;
    std::map<std::string, std::weak_ptr<SdlPicture>, std::less<>> pictures_;
    std::map<std::string, std::weak_ptr<SdlPicture>, std::less<>> texts_;
};

/// "menu/bg@2x.png" for "menu/bg.png" and the suffix "@2x".
std::string pictureVariant(std::string_view file, std::string_view suffix);

}  // namespace fivefold
