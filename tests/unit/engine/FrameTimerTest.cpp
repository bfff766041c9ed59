/*
 * Tests the frame timer against a counter that the tests move by hand, so every duration is exact
 * and no test waits. Start takes the first reading and each Update a further one, from which frame
 * time, frame rate and elapsed time follow. The timer announces its readings through an event
 * dispatcher, whose rules for listeners with an owner are tested on their own at the end.
 */
#include <gtest/gtest.h>

#include "engine/FrameTimer.h"

#include <memory>
#include <string>
#include <vector>

using namespace ZENDAR;

namespace
{
// A counter in milliseconds that only moves when a test moves it.
int64_t g_Now = 0;
int64_t FakeCounter() { return g_Now; }
// A thousand ticks to the second, so a gap of 16 ticks must read as 0.016 s.
int64_t FakeFrequency() { return 1000; }

struct FrameTimeCase
{
    int64_t gapMs;
    double frameTime;
    double frameRate;
};

class FrameTimes : public ::testing::TestWithParam<FrameTimeCase>
{
};

TEST_P(FrameTimes, StallsAboveTwoSecondsCountAsZero)
{
    const FrameTimeCase& c = GetParam();
    g_Now = 50000;
    FrameTimer timer(FakeCounter, FakeFrequency);
    timer.Start();
    g_Now += c.gapMs;
    timer.Update();
    EXPECT_DOUBLE_EQ(timer.GetFrameTime(), c.frameTime);
    EXPECT_DOUBLE_EQ(timer.GetFrameRate(), c.frameRate);
}

// The limit itself is still a normal frame: 2000 ms gives 2.0 s, while 2500 ms gives a frame time
// of 0. The frame rate comes from the real gap even in a stall, 1 / 2.5 = 0.4.
INSTANTIATE_TEST_SUITE_P(FrameTimer, FrameTimes,
                         ::testing::Values(FrameTimeCase{2500, 0.0, 0.4}, FrameTimeCase{1900, 1.9, 1.0 / 1.9},
                                           FrameTimeCase{2000, 2.0, 0.5}, FrameTimeCase{16, 0.016, 62.5}));

TEST(FrameTimer, ElapsedTimeHoldsStillWithinAFrame)
{
    g_Now = 7000;
    FrameTimer timer(FakeCounter, FakeFrequency);
    EXPECT_DOUBLE_EQ(timer.GetElapsedTime(), 0.0);
    timer.Start();
    EXPECT_DOUBLE_EQ(timer.GetElapsedTime(), 0.0);
    g_Now += 250;
    EXPECT_DOUBLE_EQ(timer.GetElapsedTime(), 0.0) << "no reading before the first Update";
    timer.Update();
    EXPECT_DOUBLE_EQ(timer.GetElapsedTime(), 0.25);
    // Time passes without an Update, so the reading must stay at 0.25; the next Update adds the
    // full 5 s, although the frame time treats the gap as a stall.
    g_Now += 5000;
    EXPECT_DOUBLE_EQ(timer.GetElapsedTime(), 0.25);
    timer.Update();
    EXPECT_DOUBLE_EQ(timer.GetElapsedTime(), 5.25);
    EXPECT_DOUBLE_EQ(timer.GetFrameTime(), 0.0) << "the 5 s gap is a stall";
}

TEST(FrameTimer, FirstFrameMeasuresFromTheStartReading)
{
    // The counter starts away from zero, so a first frame measured from 0 would give 1.1 instead
    // of 0.1.
    g_Now = 1000;
    FrameTimer timer(FakeCounter, FakeFrequency);
    timer.Start();
    g_Now = 1100;
    timer.Update();
    EXPECT_DOUBLE_EQ(timer.GetFrameTime(), 0.1);
}

TEST(FrameTimer, SendsTimerUpdateAfterEveryReading)
{
    g_Now = 0;
    FrameTimer timer(FakeCounter, FakeFrequency);
    timer.Start();
    std::vector<std::string> seen;
    timer.Dispatcher().Add([&](EventDispatcher<TimerEvent>::Listener&, const TimerEvent& e) {
        EXPECT_EQ(e.timer, &timer);
        seen.push_back(e.name);
    });
    g_Now = 10;
    timer.Update();
    timer.Update();
    EXPECT_EQ(seen, (std::vector<std::string>{"TimerUpdate", "TimerUpdate"}));
}

TEST(EventDispatcher, DropsListenersWhoseOwnerIsGoneBeforeCallingAnyone)
{
    EventDispatcher<int> dispatcher;
    std::vector<std::string> calls;
    auto alive = std::make_shared<int>(1);
    auto dying = std::make_shared<int>(2);
    auto keptDying = std::make_shared<int>(3);
    auto record = [&calls](const char* who) {
        return [&calls, who](EventDispatcher<int>::Listener&, const int&) { calls.push_back(who); };
    };
    dispatcher.Add(record("plain"));
    dispatcher.AddTracked(dying, record("dying"));
    dispatcher.AddTracked(alive, record("alive"));
    dispatcher.AddTracked(keptDying, record("kept"), true);
    dispatcher.AddTracked(std::weak_ptr<void>(), record("no owner"));
    dispatcher.AddTracked(alive, nullptr); // an entry without a callback is skipped

    dying.reset();
    keptDying.reset();
    dispatcher.Dispatch(0);

    // Tracked listeners run before plain ones, whatever the order of adding. "dying" and "no
    // owner" are dropped; "kept" outlives its owner because of its keep flag. The three tracked
    // entries left are alive, kept and the one without a callback.
    EXPECT_EQ(calls, (std::vector<std::string>{"alive", "kept", "plain"}));
    EXPECT_EQ(dispatcher.TrackedCount(), 3u);
    EXPECT_EQ(dispatcher.PlainCount(), 1u);
}

TEST(EventDispatcher, ACallbackMayClearItsOwnKeepFlag)
{
    EventDispatcher<int> dispatcher;
    int calls = 0;
    auto owner = std::make_shared<int>(0);
    dispatcher.AddTracked(
        owner,
        [&calls](EventDispatcher<int>::Listener& self, const int&) {
            ++calls;
            self.keep = false;
        },
        true);
    // With the owner gone only the keep flag holds the entry. The first dispatch calls it and the
    // callback clears the flag; the second drops it before calling.
    owner.reset();
    dispatcher.Dispatch(1);
    dispatcher.Dispatch(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(dispatcher.TrackedCount(), 0u);
}
} // namespace
