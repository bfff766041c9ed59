/*
 * Turns readings of a tick counter into seconds. Start takes the base reading and comes before the
 * first Update, which divides the ticks since the previous reading by the frequency and then tells
 * the listeners. GetElapsedTime reads no counter itself; it works from the last stored reading.
 */
#include "FrameTimer.h"

#include "platform/SystemServices.h"

namespace ZENDAR
{
namespace
{
// A frame this long is a stall (a breakpoint, a dragged window, a long load), not time the game should simulate.
const double kMaxFrameTime = 2.0;
} // namespace

FrameTimer& FrameTimer::Instance()
{
    static FrameTimer timer;
    return timer;
}

FrameTimer::FrameTimer() : FrameTimer(PLATFORM::QueryCounter, PLATFORM::QueryCounterFrequency)
{
}

FrameTimer::FrameTimer(CounterFunction counter, CounterFunction frequency)
    : m_ReadCounter(counter), m_ReadFrequency(frequency)
{
}

void FrameTimer::UseCounter(CounterFunction counter, CounterFunction frequency)
{
    m_ReadCounter = counter;
    m_ReadFrequency = frequency;
}

void FrameTimer::Start()
{
    m_Frequency = m_ReadFrequency();
    m_Counter = m_ReadCounter();
    m_PreviousCounter = m_Counter;
    m_StartTime = static_cast<double>(m_Counter) / static_cast<double>(m_Frequency);
}

void FrameTimer::Update()
{
    m_Frequency = m_ReadFrequency();
    m_Counter = m_ReadCounter();
    // At 10,000,000 ticks per second, 50,000 ticks give 0.005 s.
    m_FrameTime = static_cast<double>(m_Counter - m_PreviousCounter) / static_cast<double>(m_Frequency);
    m_PreviousCounter = m_Counter;
    // Taken before the stall check: a 4 s stall gives a rate of 0.25 but a frame time of 0.
    m_FrameRate = 1.0 / m_FrameTime;
    if (m_FrameTime > kMaxFrameTime)
        m_FrameTime = 0.0;
    m_Dispatcher.Dispatch(TimerEvent{"TimerUpdate", this});
}

double FrameTimer::GetElapsedTime() const
{
    if (m_Frequency == 0)
        return 0.0;
    return static_cast<double>(m_Counter) / static_cast<double>(m_Frequency) - m_StartTime;
}
} // namespace ZENDAR
