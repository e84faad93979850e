#pragma once

#include <string>

/// The machine and the desktop that the game runs on.
namespace vantor::Host {

std::string version();
std::string platformName(); ///< Such as "Linux".
bool isMobile();
std::string language(); ///< "Portuguese", "Spanish" or "English".
std::string locale();   ///< Such as "pt-BR".
std::string processorName();
int processorCount();
int systemMemoryMb();
float heapMb();
/// Hands the heap's free pages back to the system, on another thread, once the heap has grown enough to be worth it.
/// Cheap enough for every frame.
void releaseFreeMemory();
void tuneAllocator(); ///< Before any thread starts.
float residentMb();
float peakResidentMb();

/// Opens a web or file address in the player's browser, never through a shell. An empty link does nothing.
void openLink(const std::string& address);
void setKeepAwake(bool awake);

} // namespace vantor::Host
