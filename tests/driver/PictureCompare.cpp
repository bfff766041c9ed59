/*
 * Measures how far two pictures differ and judges a folder of them against limits.
 * CompareWithReferences lists the reference folder and calls ComparePictures for each name, which
 * loads both files through Load and sums up the differences pixel by pixel. A picture that can't
 * be compared counts as a failure, and the rest are still checked.
 */
#include "driver/PictureCompare.h"

#include <SOIL/SOIL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace driver
{
namespace
{
struct Pixels
{
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(unsigned char*)> rgba{nullptr, SOIL_free_image_data};
};

bool Load(const std::filesystem::path& png, Pixels& pixels, std::string& error)
{
    int channels = 0;
    // SOIL_LOAD_RGBA gives four bytes per pixel whatever the file holds, and the i * 4 indexing in
    // ComparePictures relies on that. The count in channels is the file's own and isn't used.
    pixels.rgba.reset(SOIL_load_image(png.c_str(), &pixels.width, &pixels.height, &channels, SOIL_LOAD_RGBA));
    if (!pixels.rgba)
        error = "cannot read " + png.string();
    return pixels.rgba != nullptr;
}
} // namespace

bool ComparePictures(const std::filesystem::path& a, const std::filesystem::path& b, PictureDifference& difference,
                     std::string& error)
{
    Pixels first, second;
    if (!Load(a, first, error) || !Load(b, second, error))
        return false;
    if (first.width != second.width || first.height != second.height)
    {
        error = a.filename().string() + " is " + std::to_string(first.width) + " x " + std::to_string(first.height) +
                ", the other " + std::to_string(second.width) + " x " + std::to_string(second.height);
        return false;
    }
    const size_t count = static_cast<size_t>(first.width) * first.height;
    long long sum = 0;
    size_t farOff = 0;
    // The loop takes a maximum with this field, so a value left from an earlier comparison would
    // carry over.
    difference.largestDifference = 0;
    for (size_t i = 0; i < count; ++i)
    {
        int largest = 0;
        for (int c = 0; c < 3; ++c) // the window's alpha is not seen
        {
            const int d = std::abs(int(first.rgba.get()[i * 4 + c]) - int(second.rgba.get()[i * 4 + c]));
            sum += d;
            largest = std::max(largest, d);
        }
        difference.largestDifference = std::max(difference.largestDifference, largest);
        // A pixel counts once however many of its colours are off, and a difference of exactly 24
        // doesn't count.
        farOff += largest > PictureTolerance::kFarOff ? 1 : 0;
    }
    // Two pixels that differ by 30 in one colour value of one pixel give a mean of 30 / 6 = 5.0
    // and a share of 1 / 2 = 0.5.
    difference.meanDifference = count ? double(sum) / double(count * 3) : 0.0;
    difference.shareFarOff = count ? double(farOff) / double(count) : 0.0;
    return true;
}

bool CompareWithReferences(const std::filesystem::path& references, const std::filesystem::path& pictures,
                           const PictureTolerance& tolerance, std::vector<std::string>& report)
{
    std::vector<std::filesystem::path> names;
    std::error_code ec;
    // With ec given, a folder that can't be opened yields no entries instead of throwing, and ends
    // in the report below.
    for (const auto& entry : std::filesystem::directory_iterator(references, ec))
        if (entry.path().extension() == ".png")
            names.push_back(entry.path().filename());
    // Directory order is unspecified; sorting keeps the report in the same order from run to run.
    std::sort(names.begin(), names.end());
    if (names.empty())
    {
        report.push_back("no reference pictures in " + references.string());
        return false;
    }
    bool all = true;
    for (const std::filesystem::path& name : names)
    {
        PictureDifference d;
        std::string error;
        if (!ComparePictures(references / name, pictures / name, d, error))
        {
            report.push_back("FAIL " + name.string() + ": " + error);
            all = false;
            continue;
        }
        const bool ok = d.meanDifference <= tolerance.meanDifference && d.shareFarOff <= tolerance.shareFarOff;
        char line[256];
        std::snprintf(line, sizeof line, "%s %s: mean difference %.3f (at most %.3f), %.2f%% of the pixels more than %d "
                      "off (at most %.2f%%), the largest %d",
                      ok ? "PASS" : "FAIL", name.c_str(), d.meanDifference, tolerance.meanDifference,
                      d.shareFarOff * 100.0, PictureTolerance::kFarOff, tolerance.shareFarOff * 100.0,
                      d.largestDifference);
        report.push_back(line);
        all = all && ok;
    }
    return all;
}
} // namespace driver
