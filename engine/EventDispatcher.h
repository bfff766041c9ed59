// A small ordered list of event callbacks, some tied to the lifetime of an owner object.
//
// A tracked listener holds a weak reference to its owner: once the owner is gone the listener is dropped at the
// next dispatch, before anything is called, unless it asked to be kept. Plain listeners are always called.
// Tracked listeners run first, each list in the order it was filled.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace ZENDAR
{
template <typename Arg>
class EventDispatcher
{
public:
    struct Listener;
    // Receives its own entry (so it can, say, clear its keep flag) and the event.
    typedef std::function<void(Listener&, const Arg&)> Callback;

    struct Listener
    {
        std::weak_ptr<void> owner; // empty for plain listeners
        Callback callback;
        bool keep = false;
    };

    void AddTracked(std::weak_ptr<void> owner, Callback callback, bool keep = false)
    {
        m_Tracked.push_back(Listener{std::move(owner), std::move(callback), keep});
    }

    void Add(Callback callback)
    {
        m_Plain.push_back(Listener{{}, std::move(callback), false});
    }

    void Dispatch(const Arg& argument)
    {
        for (auto it = m_Tracked.begin(); it != m_Tracked.end();)
        {
            if (!it->keep && it->owner.expired())
                it = m_Tracked.erase(it);
            else
                ++it;
        }
        // A deque keeps entries where they are when a callback adds a listener; one added during this dispatch
        // is first called by the next.
        const size_t tracked = m_Tracked.size(), plain = m_Plain.size();
        for (size_t i = 0; i < tracked; ++i)
            if (m_Tracked[i].callback)
                m_Tracked[i].callback(m_Tracked[i], argument);
        for (size_t i = 0; i < plain; ++i)
            if (m_Plain[i].callback)
                m_Plain[i].callback(m_Plain[i], argument);
    }

    size_t TrackedCount() const { return m_Tracked.size(); }
    size_t PlainCount() const { return m_Plain.size(); }

private:
    std::deque<Listener> m_Tracked;
    std::deque<Listener> m_Plain;
};
} // namespace ZENDAR
