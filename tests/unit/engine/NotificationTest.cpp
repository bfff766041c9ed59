// Broadcasting to a listener list that changes while the broadcast runs.
#include "engine/Notification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace ZENDAR;

namespace
{
// A listener that notes its turn and may change the list when called.
class Listener : public IListener
{
public:
    // The log is kept by reference and shared by all listeners of a case, which gives one order of
    // calls across them. It has to outlive them.
    Listener(std::string name, std::vector<std::string>& log) : m_Name(std::move(name)), m_Log(log) {}
    void OnNotify(INotification*) override
    {
        m_Log.push_back(m_Name);
        if (m_OnCall)
        {
            // The action is copied out and cleared before it runs, so clearing does not destroy
            // the function being executed, and a second call of this listener would only be
            // logged.
            auto act = m_OnCall;
            m_OnCall = nullptr; // once
            act();
        }
    }
    std::function<void()> m_OnCall;

private:
    std::string m_Name;
    std::vector<std::string>& m_Log;
};

// Takes out every entry equal to l and closes the gap, so later listeners move down one place
// while the broadcast is under way.
void Remove(ListenerList& list, IListener* l)
{
    list.erase(std::remove(list.begin(), list.end(), l), list.end());
}

TEST(Notify, AListChangedDuringTheBroadcastNeitherSkipsNorRepeats)
{
    struct Case
    {
        const char* name;
        // What b does to the list (a, b, c, and d waiting outside) when its turn comes.
        std::function<void(ListenerList&, IListener* a, IListener* b, IListener* c, IListener* d)> change;
        std::vector<std::string> called;
    };
    // All changes happen in b's turn. With d put in front the list is d, a, b, c: d comes next
    // although it stands before a, and then c, without a or b being called again.
    const Case cases[] = {
        {"nothing changes", [](ListenerList&, IListener*, IListener*, IListener*, IListener*) {}, {"a", "b", "c"}},
        {"appended during the broadcast: called",
         [](ListenerList& l, IListener*, IListener*, IListener*, IListener* d) { l.push_back(d); },
         {"a", "b", "c", "d"}},
        {"b removes itself: c is not skipped",
         [](ListenerList& l, IListener*, IListener* b, IListener*, IListener*) { Remove(l, b); }, {"a", "b", "c"}},
        {"b removes a, already called: c is not skipped",
         [](ListenerList& l, IListener* a, IListener*, IListener*, IListener*) { Remove(l, a); }, {"a", "b", "c"}},
        {"b removes c before its turn: c is not called",
         [](ListenerList& l, IListener*, IListener*, IListener* c, IListener*) { Remove(l, c); }, {"a", "b"}},
        {"inserted at the front: called once, nobody twice",
         [](ListenerList& l, IListener*, IListener*, IListener*, IListener* d) { l.insert(l.begin(), d); },
         {"a", "b", "d", "c"}},
        {"the list emptied", [](ListenerList& l, IListener*, IListener*, IListener*, IListener*) { l.clear(); },
         {"a", "b"}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> log;
        // All four exist in every case, but d starts outside the list. The third is called cl
        // because c is the loop's case.
        Listener a("a", log), b("b", log), cl("c", log), d("d", log);
        ListenerList list{&a, &b, &cl};
        // Captures this round's locals by reference, among them the very list being broadcast; it
        // runs inside NotifyListeners, while they all still exist.
        b.m_OnCall = [&] { c.change(list, &a, &b, &cl, &d); };
        Notification n;
        NotifyListeners(list, &n);
        EXPECT_EQ(log, c.called) << c.name;
    }

    std::vector<std::string> log;
    ListenerList empty;
    Notification n;
    NotifyListeners(empty, &n); // calls nothing, and does not fail
    EXPECT_TRUE(log.empty());
}

TEST(Notify, ANotificationCarriesItsFieldsAndOneTypeName)
{
    // Used for their addresses alone, to tell source and sender apart.
    int source = 0, sender = 0;
    Notification n;
    EXPECT_EQ(n.GetSource(), nullptr);
    EXPECT_EQ(n.GetSenderTypeId(), 0);
    n.SetName("OnCollision");
    n.SetSource(&source);
    n.SetSender(&sender);
    n.SetSourceTypeId(3);
    n.SetSenderTypeId(4);
    // Reading from a copy shows that copying keeps every field.
    const Notification copy = n;
    EXPECT_EQ(copy.GetName(), "OnCollision");
    EXPECT_EQ(copy.GetSource(), &source);
    EXPECT_EQ(copy.GetSender(), &sender);
    EXPECT_EQ(copy.GetSourceTypeId(), 3);
    EXPECT_EQ(copy.GetSenderTypeId(), 4);
    EXPECT_EQ(copy.GetTypeName(), "notification");
    // Compares addresses, not text: a temporary object has to hand out the same string as the
    // copy.
    EXPECT_EQ(&copy.GetTypeName(), &Notification().GetTypeName()) << "one string shared by all";
}
} // namespace
