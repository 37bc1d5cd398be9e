#pragma once

#include <string>

namespace Morvane::Platform::Device {

int SystemMemoryMB();
int ProcessorCount();
std::string OperatingSystem();
// Language code of the desktop's locale ("en", "de", ...), lower case.
std::string Language();
std::string UniqueId();
int TargetFrameRate();
void SetTargetFrameRate(int fps);
void SetScreenNeverSleeps(bool never);
// Asks the host to end after the current frame.
void Quit();
bool QuitRequested();

} // namespace Morvane::Platform::Device
