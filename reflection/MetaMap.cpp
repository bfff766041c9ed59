/*
 * The search covers direct children in document order, and its null answer for a null parent lets
 * ReadPairFromXML reject a null pair.
 */
#include "reflection/MetaMap.h"

namespace ZENDAR
{
TiXmlElement* FindChildElementByName(const TiXmlElement* parent, const std::string& name)
{
    if (parent == nullptr)
        return nullptr;
    for (const TiXmlElement* child = parent->FirstChildElement(); child != nullptr; child = child->NextSiblingElement())
    {
        if (name == GetAttributeText(child, "NAME"))
            return const_cast<TiXmlElement*>(child);
    }
    return nullptr;
}
} // namespace ZENDAR
