/*
 * Counts exceptions that escape callbacks and logs each distinct one once, until a reset.
 */
#include "platform/scene/Faults.h"

#include "platform/files/Log.h"
#include "platform/scene/Internal.h"

#include <cstdlib>
#include <cxxabi.h>
#include <set>

namespace vantor::Faults {
namespace {

int total = 0;
std::set<std::string> logged;

std::string readableName(const std::type_info& type) {
    char* plain = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = plain ? plain : type.name();
    // The demangled name is allocated with malloc; on failure it is null, which free accepts.
    std::free(plain);
    return name;
}

std::string currentMessage() {
    try {
        // Rethrows the exception being handled to learn its type, hence the need for a surrounding
        // catch block.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

int count() { return total; }

void reportCurrent(const std::type_info& source, const char* step) {
    ++total;
    const std::string line = fmt::format("Fault in {} ({}): {}", readableName(source), step, currentMessage());
    // A hundred identical faults count as 100 but log one line.
    if (logged.insert(line).second) Log::error("{}", line);
}

void reset() {
    total = 0;
    logged.clear();
}

} // namespace vantor::Faults
