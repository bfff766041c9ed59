// A level layout of many objects of every class a layout holds, side by side along x, for the benchmarks that load
// a level of shipped size.
#pragma once

#include <sstream>
#include <string>

namespace bench
{
inline std::string LayoutOfObjects(int count)
{
    static const char* const kClasses[] = {"Environment", "Interactable", "Prop", "Trigger", "AI", "AIWaypoint"};
    std::ostringstream out;
    for (int i = 0; i < count; ++i)
    {
        const char* cls = kClasses[i % 6];
        out << "<Object" << i << " ClassName=\"" << cls << "\" GO_ID=\"" << cls << "_" << i
            << "\" Model_ID=\"MODEL_CUBE\" Tex_ID=\"TEX_WHITE\" IsAlive=\"1\" AlphaVal=\"1\" ScaleVecX=\"1\" "
               "ScaleVecY=\"2\" ScaleVecZ=\"1\" RotVecX=\"0\" RotVecY=\"30\" RotVecZ=\"0\" Grav_On=\"0\" PosX=\""
            << i << "\" PosY=\"1\" PosZ=\"-3\" VelX=\"0\" VelY=\"0\" VelZ=\"0\"";
        if (i % 6 == 1)
            out << " ActiveAbilities=\"1\" MinScale=\"1\" MaxScale=\"2\" ScaleFactor=\"3\" ScaleAbilityDelay=\"0\" "
                   "IsCollidable=\"1\" EtherealAbilityDelay=\"0\" WaitLimit=\"1\" WaypointSpeed=\"2\" "
                   "MotionAbilityDelay=\"0\" WaypointTimer=\"0\" NumOfWaypoint=\"1\" WaypointName1=\"W\" "
                   "Waypoint1X=\"0\" Waypoint1Y=\"0\" Waypoint1Z=\"0\"";
        if (i % 6 == 4)
            out << " MinMoveSpeed=\"1\" MaxMoveSpeed=\"2\"";
        if (i % 6 == 5)
            out << " Distance=\"3\" AIScript=\"A\" CAMScript=\"B\"";
        out << "/>\n";
    }
    return out.str();
}
} // namespace bench
