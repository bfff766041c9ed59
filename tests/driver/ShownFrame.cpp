// The frame just shown, read back and written as a picture: level-start screenshots for a person to look at, and
// the level thumbnails the level select shows.
#include "driver/FrameDriver.h"

#include "engine/GLUTWindow.h"
#include "platform/GLApi.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// Only the PNG writer, kept to this file: SOIL exports stb's loader under the same names.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace driver
{
namespace
{
struct Picture
{
    int width = 0, height = 0;
    std::vector<uint8_t> rgba; // top row first
};

// The part of the picture of the wanted shape, about its centre.
Picture CutToShape(const Picture& in, int width, int height)
{
    int w = in.width, h = in.height;
    if (static_cast<int64_t>(in.width) * height > static_cast<int64_t>(in.height) * width)
        w = static_cast<int>(static_cast<int64_t>(in.height) * width / height);
    else
        h = static_cast<int>(static_cast<int64_t>(in.width) * height / width);
    Picture out;
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<size_t>(w) * h * 4);
    const int x0 = (in.width - w) / 2, y0 = (in.height - h) / 2;
    for (int y = 0; y < h; ++y)
        std::copy_n(&in.rgba[(static_cast<size_t>(y + y0) * in.width + x0) * 4], static_cast<size_t>(w) * 4,
                    &out.rgba[static_cast<size_t>(y) * w * 4]);
    return out;
}

// Each pixel of the smaller picture is the mean of the pixels under it, each weighed by how much of it is covered.
Picture Shrink(const Picture& in, int width, int height)
{
    Picture out;
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<size_t>(width) * height * 4);
    const double sx = double(in.width) / width, sy = double(in.height) / height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const double left = x * sx, right = left + sx, top = y * sy, bottom = top + sy;
            double sum[4] = {0, 0, 0, 0}, weight = 0.0;
            for (int v = static_cast<int>(top); v < std::min(in.height, static_cast<int>(bottom + 1.0)); ++v)
            {
                const double wy = std::min<double>(v + 1, bottom) - std::max<double>(v, top);
                if (wy <= 0.0)
                    continue;
                for (int u = static_cast<int>(left); u < std::min(in.width, static_cast<int>(right + 1.0)); ++u)
                {
                    const double wx = std::min<double>(u + 1, right) - std::max<double>(u, left);
                    if (wx <= 0.0)
                        continue;
                    const uint8_t* p = &in.rgba[(static_cast<size_t>(v) * in.width + u) * 4];
                    for (int c = 0; c < 4; ++c)
                        sum[c] += p[c] * wx * wy;
                    weight += wx * wy;
                }
            }
            uint8_t* q = &out.rgba[(static_cast<size_t>(y) * width + x) * 4];
            for (int c = 0; c < 4; ++c)
                q[c] = static_cast<uint8_t>(std::clamp(sum[c] / weight + 0.5, 0.0, 255.0));
        }
    return out;
}
} // namespace

bool FrameDriver::SaveShownFrame(const std::filesystem::path& png, int width, int height)
{
    const ZENDAR::GLUTWindow& window = ZENDAR::GLUTWindow::Instance();
    Picture shown;
    shown.width = window.m_WinWidth;
    shown.height = window.m_WinHeight;
    if (shown.width <= 0 || shown.height <= 0)
    {
        m_Error = "there is no window to read";
        return false;
    }
    std::vector<uint8_t> bottomUp(static_cast<size_t>(shown.width) * shown.height * 4);
    // Mesa's software renderer copies the back buffer to the window on a swap and keeps it; its front buffer is not
    // readable under Xvfb.
    glFinish();
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, shown.width, shown.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    shown.rgba.resize(bottomUp.size());
    const size_t row = static_cast<size_t>(shown.width) * 4;
    for (int y = 0; y < shown.height; ++y)
        std::copy_n(&bottomUp[(shown.height - 1 - y) * row], row, &shown.rgba[y * row]);
    // The window is opaque whatever the blending left in its alpha.
    for (size_t i = 3; i < shown.rgba.size(); i += 4)
        shown.rgba[i] = 255;

    Picture picture = shown;
    if (width > 0 && height > 0 && (width != shown.width || height != shown.height))
        picture = Shrink(CutToShape(shown, width, height), width, height);

    std::error_code ec;
    if (png.has_parent_path())
        std::filesystem::create_directories(png.parent_path(), ec);
    if (!stbi_write_png(png.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4))
    {
        m_Error = "cannot write " + png.string();
        return false;
    }
    return true;
}
} // namespace driver
