#include "world/AbilityData.h"

#include "engine/Utilities.h"
#include "reflection/TypeID.h"

namespace ZENDAR
{

int CommonAbilityData::GetTypeID() const { return TypeID<CommonAbilityData>; }
int ScaleData::GetTypeID() const { return TypeID<ScaleData>; }
int RadianceData::GetTypeID() const { return TypeID<RadianceData>; }
int EtherealData::GetTypeID() const { return TypeID<EtherealData>; }
int AntiGravityData::GetTypeID() const { return TypeID<AntiGravityData>; }
int MotionData::GetTypeID() const { return TypeID<MotionData>; }
int Waypoint::GetTypeID() const { return TypeID<Waypoint>; }

void MotionData::AddWaypoint(const glm::vec3& position)
{
    ++m_NameCounter;
    Waypoint w;
    w.Name = "Waypoint" + IntToString(m_NameCounter);
    w.Waypt = position;
    m_WaypointList.push_back(w);
}

} // namespace ZENDAR
