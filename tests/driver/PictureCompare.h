// Pictures of the game held against reference pictures: how far two pictures of one size lie apart, and a folder of
// references checked against the pictures a run wrote. The renderer's picture test uses it to tell a faster frame
// that shows the same from one that shows something else.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace driver
{
struct PictureDifference
{
    double meanDifference = 0.0; // over every colour value, out of 255
    int largestDifference = 0;   // of any colour value
    double shareFarOff = 0.0;    // of the pixels with a colour value more than kFarOff away
};

struct PictureTolerance
{
    // Rounding in the lighting moves a value by one here and there; a changed light, a missing sky or a lost rim
    // moves many values by far more.
    double meanDifference = 1.0;
    double shareFarOff = 0.01;
    static constexpr int kFarOff = 24;
};

// False, with `error` saying why, when either picture cannot be read or their sizes differ.
bool ComparePictures(const std::filesystem::path& a, const std::filesystem::path& b, PictureDifference& difference,
                     std::string& error);

// Every PNG in `references` against the picture of the same name in `pictures`: one line per reference in `report`,
// true when every one was found and within the tolerance.
bool CompareWithReferences(const std::filesystem::path& references, const std::filesystem::path& pictures,
                           const PictureTolerance& tolerance, std::vector<std::string>& report);
} // namespace driver
