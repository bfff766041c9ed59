/*
 * Fills the shared object factory with pairs of class name and static Create function, through
 * which placed objects can be made by name. The names are static members such as Prop's
 * std::string, built during static initialisation, so the call belongs after that and not in a
 * global's constructor.
 */
#include "world/RegisterObjectCreators.h"

#include "world/AI.h"
#include "world/AIWaypoint.h"
#include "world/Baka.h"
#include "world/Environment.h"
#include "world/Interactable.h"
#include "world/ObjectFactory.h"
#include "world/Prop.h"
#include "world/Trigger.h"

namespace ZENDAR
{

void RegisterObjectCreators()
{
    ObjectFactory& factory = ObjectFactory::Instance();
    factory.RegisterCreator(Environment::kClassName, &Environment::Create);
    factory.RegisterCreator(Interactable::kClassName, &Interactable::Create);
    factory.RegisterCreator(Trigger::kClassName, &Trigger::Create);
    factory.RegisterCreator(Prop::kClassName, &Prop::Create);
    factory.RegisterCreator(AI::kClassName, &AI::Create);
    factory.RegisterCreator(Baka::kClassName, &Baka::Create);
    factory.RegisterCreator(AIWaypoint::kClassName, &AIWaypoint::Create);
}

} // namespace ZENDAR
