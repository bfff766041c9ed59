// One line of dialog as the dialog files hold it: what is shown, where, in whose font, for how long, and which line
// follows. The dialog converter writes these records and the dialog database reads them.
#pragma once

#include <map>
#include <string>

#include "reflection/MetaMap.h"

namespace ZENDAR
{
struct DialogData
{
    std::string text;
    // Key of the following line; empty ends the chain.
    std::string nextDialogTextKey;
    // 1 or 2; any other area shows nothing.
    unsigned int targetTextAreaID = 0;
    // Seconds the line stays before the chain moves on.
    float displayTime = 0.0f;
    // Seconds to wait before the line is shown.
    float displayDelay = 0.0f;
    // The speaker: 1 and 2 are the two speakers' fonts, anything else the plain font.
    unsigned int fontTextureID = 0;

    // Makes the record "DialogData" once; later calls do nothing.
    static void RegisterMeta();
};
} // namespace ZENDAR

// The dialog files are only read by the game.
extern template void ZENDAR::ReadMapFromXML<ZENDAR::DialogData>(const TiXmlElement* firstPair,
                                                        std::map<std::string, ZENDAR::DialogData>& map);
