// Measures the time between frames, gives the frame loop its frame time and rate, and gives the whole program a
// clock of seconds since start-up that holds still within a frame.
#pragma once

#include "engine/EventDispatcher.h"

#include <cstdint>

namespace ZENDAR
{
class FrameTimer;

// What the timer sends after every measurement.
struct TimerEvent
{
    const char* name; // "TimerUpdate"
    FrameTimer* timer;
};

class FrameTimer
{
public:
    typedef int64_t (*CounterFunction)();

    static FrameTimer& Instance();

    // The default reads the system's high-resolution counter; tests give their own.
    FrameTimer();
    FrameTimer(CounterFunction counter, CounterFunction frequency);
    // Reads another counter from the next Start on: a scripted run gives the game a clock that advances by a fixed
    // step per frame.
    void UseCounter(CounterFunction counter, CounterFunction frequency);

    // Takes the start reading: elapsed time 0, and the first Update measures from here.
    void Start();

    // Once per frame, after the state's Draw: a new reading, the frame time (0 after a stall of more than 2 s)
    // and the frame rate; then the "TimerUpdate" event.
    void Update();

    // Seconds since Start as of the last reading, so every caller within one frame gets the same value.
    double GetElapsedTime() const;

    double GetFrameTime() const { return m_FrameTime; }
    double GetFrameRate() const { return m_FrameRate; }

    EventDispatcher<TimerEvent>& Dispatcher() { return m_Dispatcher; }

private:
    CounterFunction m_ReadCounter;
    CounterFunction m_ReadFrequency;
    int64_t m_Counter = 0;
    int64_t m_PreviousCounter = 0;
    int64_t m_Frequency = 1;
    double m_FrameTime = 0.0;
    double m_FrameRate = 0.0;
    double m_StartTime = 0.0;
    EventDispatcher<TimerEvent> m_Dispatcher;
};
} // namespace ZENDAR
