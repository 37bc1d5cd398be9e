#include "game/records/RecordsReport.h"

#include "platform/core/Log.h"

#include <utility>

namespace Morvane::Zandrel::RecordsReport {

namespace {
Sink& TestSink() {
    static Sink sink;
    return sink;
}

void Send(std::string_view name, std::string_view place, std::string_view detail) {
    if (TestSink()) {
        TestSink()(std::string(name), std::string(place), std::string(detail));
        return;
    }
    Platform::Log::Error("{}:{}:{}", name, place, detail);
}
} // namespace

void Exception(std::string_view place, std::string_view message) {
    Send("Exception", place, message);
}

void Error(std::string_view place, std::string_view detail) {
    Send("Error", place, detail);
}

void SetSinkForTesting(Sink sink) {
    TestSink() = std::move(sink);
}

} // namespace Morvane::Zandrel::RecordsReport
