#pragma once

#include <typeinfo>

/// A fault is an exception that left a callback. A healthy trip has none.
namespace vantor::Faults {

int count();
/// Call inside a catch block. Counts the exception, and logs it the first time that it comes from that source.
void reportCurrent(const std::type_info& source, const char* step);

template <class Action> void contain(const std::type_info& source, const char* step, Action&& action) {
    try {
        action();
    } catch (...) {
        reportCurrent(source, step);
    }
}

} // namespace vantor::Faults
