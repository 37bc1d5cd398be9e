/*
 * Forwards the board's design events, debug lines and sounds to the installed hooks; without its
 * hook a design event is logged, the others dropped.
 */
#include "puzzle/board/BoardHost.h"

#include "platform/core/Log.h"

namespace Morvane::Zandrel {

void BoardHost::Design(std::string_view place, const std::vector<std::string>& values) {
    if (hooks_.design)
        hooks_.design(place, values);
    else
        Platform::Log::Info("Error:{} without analytics", place);
}

void BoardHost::Debug(std::string_view line) {
    if (hooks_.debug) hooks_.debug(line);
}

void BoardHost::Play(BoardSound sound) {
    if (hooks_.sound) hooks_.sound(sound);
}

} // namespace Morvane::Zandrel
