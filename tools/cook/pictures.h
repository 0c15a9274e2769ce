#pragma once

#include "engine/content/assets.h"

namespace doors {

// These throw if the document is malformed, or does not say how large it is.
Vec2 SvgSize(const std::string& svg);
Bitmap RasterizeSvg(const std::string& svg, glm::ivec2 pixels);
std::string PngAsDataUri(std::span<const uint8_t> png);

// Draws trees as the game does. The first picture opens a drawing context, which stays open.
class Studio {
public:
    Studio();
    ~Studio();

    // The tree brings its own cameras and canvases.
    Bitmap Photograph(const Template& tree, glm::ivec2 pixels, bool transparent, const std::string& language);

private:
    struct Equipment;
    std::unique_ptr<Equipment> m_Equipment;
};

}  // namespace doors
