// The offer countdowns' time left, without a scene.
#include "economy/store/ui/StoreUi.h"
#include "platform/core/Clock.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>

namespace Morvane::Zandrel {
namespace {

// A 64-bit count of nanoseconds spans only about 292 years, while year 1 lies some 2025 years
// before the clock set here.
TEST(StoreUiLeftTest, AnEndAtTheMinimumDateIsLongPastNotAnOverflow) {
    using namespace std::chrono;
    Platform::Clock& clock = Platform::Clock::Instance();
    clock.SetVirtualUtc(Platform::UtcTime{sys_days{year{2026} / 3 / 2}});
    const Platform::UtcTime now = clock.UtcNow();
    for (const Platform::UtcTime end : {Platform::UtcTime{sys_days{year{1} / 1 / 1}}, now + hours(5)}) {
        const auto expected = duration_cast<milliseconds>(end - now);
        EXPECT_LE(std::abs((StoreUi::Left(end) - expected).count()), 1000) << expected.count();
    }
    // The clock is one shared instance, so virtual time left set would leak into later tests.
    clock.Reset();
}

} // namespace
} // namespace Morvane::Zandrel
