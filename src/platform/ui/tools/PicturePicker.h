#pragma once

#include "platform/scene/Object.h"

namespace vantor {

class Button;
class Image;
class Label;
class ScrollList;

/// Lets the player choose a PNG or JPEG file, by pointer or by the arrows, Return, Backspace and Escape.
class PicturePicker : public Component {
public:
    struct Options {
        std::string title = "Choose a picture";
        std::string choose = "Choose";
        std::string cancel = "Cancel";
        std::string folder; ///< Empty starts in the player's pictures, or home.
    };

    /// Returns at once. `picked` gets the full path later, between frames; a cancel gives no answer.
    static PicturePicker& open(std::function<void(const std::string& path)> picked, const Options& options);
    /// Also in the frame in which a key closed it, so that the scene behind leaves that key alone.
    static bool isOpen();

private:
    struct Entry {
        std::string path;
        bool isFolder = false;
        Ref<Button> row;
    };

    void onFrame() override;
    void build(const Options& options);
    void browse(std::string folder);
    void addEntry(const std::string& name, std::string path, bool isFolder);
    void select(int index);
    void confirm();
    void close();

    std::function<void(const std::string&)> picked_;
    std::string folder_;
    std::vector<Entry> entries_;
    int selected_ = -1;
    Ref<Label> folderLabel_;
    Ref<ScrollList> list_;
    Ref<Image> preview_;
    Ref<Button> choose_;
};

} // namespace vantor
