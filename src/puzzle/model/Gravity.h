#pragma once

namespace Morvane::Zandrel {

// Side toward which tiles fall; the numbers are stored in levels and saved boards.
enum class Gravity { None = 0, Top = 1, Right = 2, Bottom = 3, Left = 4 };

// Stored numbers outside the table fall back to Bottom, the default of a level.
inline Gravity GravityFromInt(int value) {
    return value >= 0 && value <= 4 ? static_cast<Gravity>(value) : Gravity::Bottom;
}

} // namespace Morvane::Zandrel
