#pragma once

#include "platform/ui/PointerHandler.h"

#include <vector>

namespace vantor {

class Label;

/// One choice out of a list that opens over everything else.
class Dropdown : public Control {
public:
    Ref<Label> caption; ///< Code may overwrite its text without changing the index.
    std::function<void(int)> onChange;
    /// When set, option 0 is no choice: the field shows this in its stead, and the open list leaves it out.
    std::string placeholder;

    const std::vector<std::string>& options() const { return options_; }
    void addOptions(const std::vector<std::string>& options);
    void clearOptions();
    int index() const { return index_; }
    void setIndex(int index);
    bool isOpen() const { return bool(popup_); }

    void onPointerUp(const PointerEvent& event) override;

private:
    void onDisable() override { close(); }
    void refreshCaption();
    void open();
    void close();
    int firstListed() const { return placeholder.empty() ? 0 : 1; }

    std::vector<std::string> options_;
    int index_ = 0;
    Ref<Object> popup_;
};

} // namespace vantor
