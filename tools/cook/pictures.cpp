#include "tools/cook/pictures.h"

#include <librsvg/rsvg.h>

#include "engine/draw/renderer.h"
#include "engine/scene/world.h"
#include "platform/offscreen.h"

namespace doors {
namespace {

using SvgHandle = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;

[[noreturn]] void ThrowSvgError(GError* error) {
    std::string message = fmt::format("bad SVG: {}", g_strchomp(error->message));
    g_error_free(error);
    throw std::runtime_error(message);
}

SvgHandle Parse(const std::string& svg) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) ThrowSvgError(error);
    return {handle, g_object_unref};
}

Bitmap Unpremultiplied(const std::vector<uint32_t>& argb, glm::ivec2 size) {
    Bitmap bitmap{size.x, size.y};
    bitmap.rgba.reserve(argb.size() * 4);
    for (uint32_t pixel : argb) {
        uint32_t alpha = pixel >> 24;
        for (int shift : {16, 8, 0})
            bitmap.rgba.push_back(alpha ? ((pixel >> shift & 255) * 255 + alpha / 2) / alpha : 0);
        bitmap.rgba.push_back(alpha);
    }
    return bitmap;
}

}  // namespace

Vec2 SvgSize(const std::string& svg) {
    SvgHandle handle = Parse(svg);
    glm::dvec2 size;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &size.x, &size.y)) return size;
    gboolean hasViewBox = false;
    RsvgRectangle box;
    rsvg_handle_get_intrinsic_dimensions(handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
    if (!hasViewBox) throw std::runtime_error("the SVG needs a width and a height, or a viewBox");
    return {box.width, box.height};
}

Bitmap RasterizeSvg(const std::string& svg, glm::ivec2 pixels) {
    SvgHandle handle = Parse(svg);
    Vec2 size = SvgSize(svg);
    std::vector<uint32_t> argb(pixels.x * pixels.y);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, pixels.x, pixels.y, pixels.x * 4);
    cairo_t* cairo = cairo_create(surface);
    cairo_scale(cairo, pixels.x / size.x, pixels.y / size.y);
    RsvgRectangle viewport{0, 0, size.x, size.y};
    GError* error = nullptr;
    bool drawn = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (!drawn) ThrowSvgError(error);
    return Unpremultiplied(argb, pixels);
}

std::string PngAsDataUri(std::span<const uint8_t> png) {
    std::unique_ptr<gchar, void (*)(gpointer)> encoded(g_base64_encode(png.data(), png.size()), g_free);
    return std::string("data:image/png;base64,") + encoded.get();
}

struct Studio::Equipment {
    std::unique_ptr<OffscreenContext> context;
    Renderer renderer;
};

Studio::Studio() = default;
Studio::~Studio() = default;

Bitmap Studio::Photograph(const Template& tree, glm::ivec2 pixels, bool transparent, const std::string& language) {
    if (!m_Equipment) {
        auto context = OpenOffscreenContext();
        if (!context) throw std::runtime_error("this machine cannot draw with OpenGL ES 3");
        m_Equipment = std::make_unique<Equipment>(std::move(context));
    }
    World world({.screenSize = pixels});
    world.language = language;
    Instantiate(tree);
    if (!world.faults.empty()) throw std::runtime_error(world.faults.front());
    return m_Equipment->renderer.Capture({.transparent = transparent});
}

}  // namespace doors
