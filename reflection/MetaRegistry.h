// Every run-time type record of the program, found by type id and by type hash.
//
// The registry only points at the records; they are statics of their registration functions. It is made on first
// use, which is before the first record is finished, so it outlives them all at exit.
#pragma once

#include <cstdint>
#include <map>

namespace ZENDAR
{
class MetaClass;

class MetaRegistry
{
public:
    static MetaRegistry& Instance();

    // Null when no record has the id; never adds an entry.
    MetaClass* FindByTypeID(int typeID) const;
    // Null when no record has the hash. Records made without a hash are not filed by hash at all, so hash 0 finds
    // nothing rather than whichever of them came last.
    MetaClass* FindByTypeHash(uint32_t typeHash) const;

    // Called by MetaClass: a later record under a key already present replaces the earlier one in that map.
    void Register(MetaClass* record);
    // Called by a record that is being destroyed: its entries go, so nothing can find a dead record.
    void Unregister(const MetaClass* record);

    MetaRegistry(const MetaRegistry&) = delete;
    MetaRegistry& operator=(const MetaRegistry&) = delete;

private:
    MetaRegistry() = default;
    ~MetaRegistry();

    std::map<uint32_t, MetaClass*> m_byTypeID;
    std::map<uint32_t, MetaClass*> m_byTypeHash;
};
} // namespace ZENDAR
