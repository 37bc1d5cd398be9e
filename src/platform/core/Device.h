#pragma once

#include <string>

namespace Morvane::Platform::Device {

int SystemMemoryMB();
int ProcessorCount();
std::string OperatingSystem();
// The machine's model as its firmware names it, or "desktop" when it names none.
std::string Model();
// Language code of the desktop's locale ("en", "de", ...), lower case.
std::string Language();
std::string UniqueId();
int TargetFrameRate();
void SetTargetFrameRate(int fps);
void SetScreenNeverSleeps(bool never);
bool ScreenNeverSleeps();
// Asks the host to end after the current frame.
void Quit();
bool QuitRequested();
// A fresh game starts with the defaults and no pending quit.
void ResetForTesting();

} // namespace Morvane::Platform::Device
