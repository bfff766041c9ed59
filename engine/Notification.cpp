#include "engine/Notification.h"

#include <algorithm>

namespace ZENDAR
{
namespace
{
const std::string kNotificationTypeName = "notification";
} // namespace

const std::string& Notification::GetTypeName() const
{
    return kNotificationTypeName;
}

void NotifyListeners(ListenerList& listeners, INotification* notification)
{
    // Walking by index skips the next listener when one is removed before it, and calls one twice when one is
    // inserted before it. Instead, each round calls the first listener of the list as it is now that has not been
    // called yet. Lists hold one or two listeners, so the rescans cost nothing.
    ListenerList called;
    for (;;)
    {
        IListener* next = nullptr;
        for (IListener* listener : listeners)
            if (listener && std::find(called.begin(), called.end(), listener) == called.end())
            {
                next = listener;
                break;
            }
        if (!next)
            return;
        called.push_back(next);
        next->OnNotify(notification);
    }
}
} // namespace ZENDAR
