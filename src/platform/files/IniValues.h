/*
 * Pairs a sorted map, for lookup by name, with a vector that keeps the order of arrival. Both hold
 * the same names, so adding and erasing must change them together.
 */
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

/// A map by name that remembers the order in which the names came.
template <class Value> class OrderedNames {
public:
    const std::vector<std::string>& names() const { return order_; }

    Value* find(std::string_view name) {
        const auto found = entries_.find(name);
        return found == entries_.end() ? nullptr : &found->second;
    }
    const Value* find(std::string_view name) const {
        const auto found = entries_.find(name);
        return found == entries_.end() ? nullptr : &found->second;
    }

    // Adds an unknown name at the end with a default value; use `find` to ask without adding.
    Value& operator[](std::string_view name) {
        const auto [entry, isNew] = entries_.try_emplace(std::string(name));
        if (isNew) order_.emplace_back(name);
        return entry->second;
    }

    // A name that is erased and added again moves to the end.
    bool erase(std::string_view name) {
        std::erase(order_, name);
        return entries_.erase(std::string(name)) > 0;
    }

private:
    std::map<std::string, Value, std::less<>> entries_;
    std::vector<std::string> order_;
};

using IniSection = OrderedNames<std::string>;
using IniValues = OrderedNames<IniSection>;

} // namespace vantor
