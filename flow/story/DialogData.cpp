/*
 * Describes the fields of DialogData to the reflection system, which lets the XML reader fill them
 * by name, and instantiates that reader for maps of dialog lines.
 */
#include "flow/story/DialogData.h"

#include "reflection/MetaClass.h"
#include "reflection/MetaProperty.h"
#include "reflection/TypeID.h"
#include "reflection/TypeName.h"

namespace ZENDAR
{
void DialogData::RegisterMeta()
{
    static MetaClass record("DialogData", sizeof(DialogData), TypeID<DialogData>, 0, HashTypeName<DialogData>(), 0);
    static MetaProperty<DialogData, std::string> text("text", &DialogData::text);
    static MetaProperty<DialogData, std::string> nextKey("nextDialogTextKey", &DialogData::nextDialogTextKey);
    static MetaProperty<DialogData, unsigned int> area("targetTextAreaID", &DialogData::targetTextAreaID);
    static MetaProperty<DialogData, float> time("displayTime", &DialogData::displayTime);
    static MetaProperty<DialogData, float> delay("displayDelay", &DialogData::displayDelay);
    static MetaProperty<DialogData, unsigned int> font("fontTextureID", &DialogData::fontTextureID);
    // The properties are handed over by address, so they are static and outlive the call. The
    // comma expression makes AddProperties part of a static's initialisation, which runs only
    // once.
    static const bool filled = (record.AddProperties({&text, &nextKey, &area, &time, &delay, &font}), true);
    (void)filled;
}
} // namespace ZENDAR

// Matches the extern template in the header: other sources rely on this one instantiation to link.
template void ZENDAR::ReadMapFromXML<ZENDAR::DialogData>(const TiXmlElement* firstPair,
                                                 std::map<std::string, ZENDAR::DialogData>& map);
