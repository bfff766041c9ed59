#include "reflection/PropertyTweakBar.h"

#include "reflection/IMetaProperty.h"
#include "reflection/MetaClass.h"
#include "reflection/MetaRegistry.h"

namespace ZENDAR
{
bool ForEachRecordInChain(int typeID, void* object, void (*visit)(const MetaClass& record, void* part, void* context),
                          void* context)
{
    const MetaRegistry& registry = MetaRegistry::Instance();
    const MetaClass* record = registry.FindByTypeID(typeID);
    if (record == nullptr)
        return false;
    // Each step hands on the base part of the object, which need not start at the object's own address. The step
    // count bounds a chain that a faulty registration might close into a loop.
    for (int steps = 0; record != nullptr && object != nullptr && steps < 64; ++steps)
    {
        visit(*record, object, context);
        if (record->m_baseTypeID == 0)
            break;
        object = record->ToBase(object);
        record = registry.FindByTypeID(record->m_baseTypeID);
    }
    return true;
}

namespace
{
struct ChainRows
{
    TwBar* bar;
    int mode;
    const std::string* prefix;
};

void AddRecordRows(const MetaClass& record, void* part, void* context)
{
    const ChainRows& rows = *static_cast<const ChainRows*>(context);
    // A copy of the list: a property's rows may open panels that register more records' rows.
    const std::vector<IMetaProperty*> properties = record.m_properties;
    for (const IMetaProperty* property : properties)
        if (property != nullptr)
            property->AddToTweakBar(rows.bar, part, rows.mode, *rows.prefix);
}
} // namespace

void AddClassChainToBar(int typeID, TwBar* bar, void* object, int mode, const std::string& prefix)
{
    ChainRows rows{bar, mode, &prefix};
    ForEachRecordInChain(typeID, object, AddRecordRows, &rows);
}

void AddContainerButton(void* owner, const IMetaProperty* property, TwBar* bar, const std::string& label, void* list)
{
    if (IPanelBinding* binding = GetPanelBinding())
        binding->AddListButton(owner, property, bar, label, list);
}

namespace
{
IPanelBinding* g_PanelBinding = nullptr;
} // namespace

IPanelBinding* GetPanelBinding()
{
    return g_PanelBinding;
}

void SetPanelBinding(IPanelBinding* binding)
{
    g_PanelBinding = binding;
}
} // namespace ZENDAR
