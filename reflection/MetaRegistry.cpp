/*
 * Two maps index the same records, one by id and one by hash; MetaClass objects enter and leave
 * them through Register and Unregister. Ids are cast to unsigned identically on storing, finding
 * and erasing, so a negative id still matches itself.
 */
#include "reflection/MetaRegistry.h"

#include "reflection/MetaClass.h"

namespace ZENDAR
{
MetaRegistry& MetaRegistry::Instance()
{
    static MetaRegistry registry;
    return registry;
}

MetaRegistry::~MetaRegistry()
{
    m_byTypeHash.clear();
    m_byTypeID.clear();
}

MetaClass* MetaRegistry::FindByTypeID(int typeID) const
{
    auto found = m_byTypeID.find(static_cast<uint32_t>(typeID));
    return found == m_byTypeID.end() ? nullptr : found->second;
}

MetaClass* MetaRegistry::FindByTypeHash(uint32_t typeHash) const
{
    if (typeHash == 0)
        return nullptr;
    auto found = m_byTypeHash.find(typeHash);
    return found == m_byTypeHash.end() ? nullptr : found->second;
}

void MetaRegistry::Register(MetaClass* record)
{
    m_byTypeID[static_cast<uint32_t>(record->m_typeID)] = record;
    if (record->m_typeHash != 0)
        m_byTypeHash[record->m_typeHash] = record;
}

void MetaRegistry::Unregister(const MetaClass* record)
{
    // Erasing only on a pointer match protects a successor: if B replaced A under one key,
    // destroying A leaves B's entry findable.
    auto byID = m_byTypeID.find(static_cast<uint32_t>(record->m_typeID));
    if (byID != m_byTypeID.end() && byID->second == record)
        m_byTypeID.erase(byID);
    auto byHash = m_byTypeHash.find(record->m_typeHash);
    if (byHash != m_byTypeHash.end() && byHash->second == record)
        m_byTypeHash.erase(byHash);
}
} // namespace ZENDAR
