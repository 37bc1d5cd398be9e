/*
 * Checks that an Event calls a listener just as long as the ScopedConnection from Connect lives,
 * and that At and Deref turn a bad index or a null pointer into a CheckFailure.
 */
#include "platform/core/Events.h"
#include "platform/core/Guard.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Morvane::Platform;

TEST(Events, ListenersHearUntilTheirConnectionEnds) {
    Event<int> event;
    std::vector<int> heard;
    {
        ScopedConnection a = event.Connect([&](int v) { heard.push_back(v); });
        // Moving hands over the one subscription, so 1 is heard once, not twice. The closing brace
        // destroys moved and ends it, and 2 goes unheard.
        ScopedConnection moved = std::move(a);
        EXPECT_FALSE(a.Connected());
        EXPECT_TRUE(moved.Connected());
        event(1);
    }
    event(2);
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_TRUE(event.Empty());
}

TEST(Events, ReassigningAConnectionDropsTheOldListener) {
    Event<> event;
    int first = 0, second = 0;
    ScopedConnection c = event.Connect([&] { ++first; });
    c = event.Connect([&] { ++second; });
    event();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(Guard, ChecksThrowInsteadOfCrashing) {
    std::vector<int> values{1, 2};
    EXPECT_EQ(At(values, 1, "index"), 2);
    EXPECT_THROW(At(values, 2, "index"), CheckFailure);
    EXPECT_THROW(At(values, -1, "index"), CheckFailure);
    int* none = nullptr;
    EXPECT_THROW(Deref(none, "pointer"), CheckFailure);
}
