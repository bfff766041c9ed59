/*
 * Describes a level's record to the reflection system, pairing each property name with a member
 * pointer, and creates the XML map readers and writers for that type. The property objects are
 * static, so the pointers handed to the record stay valid after the call.
 */
#include "flow/level/LevelData.h"

#include "reflection/MetaClass.h"
#include "reflection/MetaProperty.h"
#include "reflection/TypeID.h"
#include "reflection/TypeName.h"

namespace ZENDAR
{
void LevelData::RegisterMeta()
{
    // The byte size is this build's; the manifest's own files say 124 (a 32-bit build) and no reader checks it.
    static MetaClass record("LevelData", sizeof(LevelData), TypeID<LevelData>, 0, HashTypeName<LevelData>(), 0);
    static MetaProperty<LevelData, std::string> lighting("lightingFilePath", &LevelData::lightingFilePath);
    static MetaProperty<LevelData, std::string> triggers("triggersFilePath", &LevelData::triggersFilePath);
    static MetaProperty<LevelData, std::string> layout("levelLayoutFilePath", &LevelData::levelLayoutFilePath);
    static MetaProperty<LevelData, std::string> ai("aiConfigPath", &LevelData::aiConfigPath);
    static MetaProperty<LevelData, float> facing("facingAngle", &LevelData::facingAngle);
    // The comma expression turns the call into a value for a static, whose initialiser runs once;
    // a plain call would add the same five properties again each time.
    static const bool filled = (record.AddProperties({&lighting, &triggers, &layout, &ai, &facing}), true);
    (void)filled;
}
} // namespace ZENDAR

// The header declares these four instantiations extern, so code including it relies on the
// definitions here; removing one can leave its users with an unresolved symbol at link time.
template void ZENDAR::ReadMapFromXML<ZENDAR::LevelData>(const TiXmlElement* firstPair,
                                                std::map<std::string, ZENDAR::LevelData>& map);
template bool ZENDAR::ReadPairFromXML<ZENDAR::LevelData>(const TiXmlElement* pair,
                                                  std::map<std::string, ZENDAR::LevelData>& map);
template void ZENDAR::WriteMapToXML<ZENDAR::LevelData>(TiXmlNode* parent, const std::map<std::string, ZENDAR::LevelData>& map);
template void ZENDAR::WritePairToXML<ZENDAR::LevelData>(TiXmlNode* parent,
                                                const std::pair<const std::string, ZENDAR::LevelData>& entry);
