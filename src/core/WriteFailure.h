#pragma once

#include "platform/files/Files.h"

#include <string>

namespace vantor {

/// Why a file could not be written, in the player's language, as the log has it in the system's words.
std::string whyNotWritten(const Files::WriteResult& result);

} // namespace vantor
