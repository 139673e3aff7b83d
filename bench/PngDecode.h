#pragma once
// Decoding a PNG file's bytes to RGB with libpng, the yardstick the
// picture benchmarks measure the atlas's own pictures against.

#include <png.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace benchatlas {

inline void DecodePngToRgb(const std::vector<uint8_t>& png, std::vector<uint8_t>& rgb)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        throw std::runtime_error("the PNG cannot be read");
    image.format = PNG_FORMAT_RGB;
    rgb.resize(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr);
}

} // namespace benchatlas
