// Notifications: how objects tell each other about events (mouse buttons to the input listeners, collisions to the
// objects of a contact). A poster builds a Notification on its stack, hands it to every listener of a list with
// NotifyListeners, and lets it go out of scope.
#pragma once

#include <string>
#include <vector>

namespace ZENDAR
{
// An event: its name, the object it is about (the source), the object passing it on (the sender) and their type ids.
class INotification
{
public:
    virtual ~INotification() = default;
    virtual const std::string& GetTypeName() const = 0;
    virtual const std::string& GetName() const = 0;
    virtual void* GetSource() const = 0;
    virtual void SetSource(void* source) = 0;
    virtual void SetName(const std::string& name) = 0;
    virtual void* GetSender() const = 0;
    virtual void SetSender(void* sender) = 0;
    virtual void SetSenderTypeId(int typeId) = 0;
    virtual int GetSenderTypeId() const = 0;
    virtual void SetSourceTypeId(int typeId) = 0;
    virtual int GetSourceTypeId() const = 0;
};

// The one kind of notification. Copying it copies all five fields.
class Notification : public INotification
{
public:
    const std::string& GetTypeName() const override;
    const std::string& GetName() const override { return m_Name; }
    void* GetSource() const override { return m_Source; }
    void SetSource(void* source) override { m_Source = source; }
    void SetName(const std::string& name) override { m_Name = name; }
    void* GetSender() const override { return m_Sender; }
    void SetSender(void* sender) override { m_Sender = sender; }
    void SetSenderTypeId(int typeId) override { m_SenderTypeId = typeId; }
    int GetSenderTypeId() const override { return m_SenderTypeId; }
    void SetSourceTypeId(int typeId) override { m_SourceTypeId = typeId; }
    int GetSourceTypeId() const override { return m_SourceTypeId; }

    void* m_Source = nullptr; // not owned
    void* m_Sender = nullptr; // not owned
    int m_SourceTypeId = 0;
    int m_SenderTypeId = 0;
    std::string m_Name;
};

// Whatever receives notifications. The notification is valid only during the call.
class IListener
{
public:
    virtual ~IListener() = default;
    virtual void OnNotify(INotification* notification) = 0;
};

// An ordered list of listeners it does not own. A listener removes itself (or is removed) before it dies.
typedef std::vector<IListener*> ListenerList;

// Calls every listener of the list once, in list order. The list may change during the broadcast: a listener added
// meanwhile is called in the same broadcast, one removed before its turn is not called, and none is skipped or
// called twice because others moved.
void NotifyListeners(ListenerList& listeners, INotification* notification);
} // namespace ZENDAR
