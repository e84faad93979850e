#pragma once

#include <functional>
#include <string>
#include <vector>

/// The machine and the desktop that the game runs on.
namespace vantor::Host {

std::string version();
std::string platformName(); ///< Such as "Linux".
bool isMobile();
/// "Portuguese", "Spanish" or "English": the first of the preferred locales that is one of those, else English.
std::string language();
std::string locale(); ///< The most preferred, such as "pt-BR".
/// Most wanted first: what the environment asks messages to be in, or where it says nothing, the system.
std::vector<std::string> preferredLocales();
/// As POSIX reads it: the first of LC_ALL, LC_MESSAGES and LANG that is set, after the list in LANGUAGE, which a C
/// or POSIX locale turns off. Nothing need be installed. `read` gives a variable, or null.
std::vector<std::string> localesFromEnvironment(const std::function<const char*(const char*)>& read);
std::string processorName();
int processorCount();
int systemMemoryMb();
float heapMb();
/// Hands the heap's free pages back to the system, on another thread, once the heap has grown enough to be worth it.
/// Cheap enough for every frame.
void releaseFreeMemory();
/// The heap, and the address space that each thread reserves. Before any thread starts.
void tuneAllocator();
float residentMb();
float peakResidentMb();

/// Opens a web or file address in the player's browser, never through a shell. An empty link does nothing.
void openLink(const std::string& address);
void setKeepAwake(bool awake);

} // namespace vantor::Host
