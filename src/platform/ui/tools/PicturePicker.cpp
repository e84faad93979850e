/*
 * A modal file browser whose state is the current folder, its entries and the selected index.
 * Clicks and keys both go through select and confirm: confirming a folder browses into it, while
 * confirming a picture posts the answer to the task queue and closes the picker. Each browse
 * rebuilds the entries and clears the selection.
 */
#include "platform/ui/tools/PicturePicker.h"

#include "platform/files/Files.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"
#include "platform/scene/Find.h"
#include "platform/scene/TaskQueue.h"
#include "platform/scene/Time.h"
#include "platform/ui/Parts.h"

#include <cstdlib>

namespace vantor {
namespace {

constexpr float kRowHeight = 40;
constexpr int kPreviewSide = 512;

// Shared by all pickers; isOpen compares it with the current frame.
std::int64_t closingFrame = -1;

std::string firstFolder() {
    // getenv gives null for an unset variable, from which a std::string must not be made.
    const char* variable = std::getenv("HOME");
    const std::string home = variable ? variable : "";
    // Tried in order; the empty name stands for the home folder itself.
    for (const char* name : {"/Pictures", "/Imagens", ""})
        if (Files::isFolder(home + name)) return home + name;
    return "/";
}

std::string folderAbove(const std::string& folder) {
    const std::string above = Files::parentFolder(folder);
    return above.empty() ? "/" : above;
}

bool isPictureName(const std::string& name) {
    const std::string extension = Files::extension(name);
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

TexturePtr loadPreview(const std::string& path) {
    // The picture is halved until its longer side is at most kPreviewSide: 2000 by 1500 becomes
    // 1000 by 750, then 500 by 375.
    auto picture = Picture::load(path);
    if (!picture) return {};
    while (std::max(picture->width, picture->height) > kPreviewSide) picture = picture->halved();
    return Texture::fromPicture(std::move(*picture), {.repeat = false});
}

} // namespace

PicturePicker& PicturePicker::open(std::function<void(const std::string&)> picked, const Options& options) {
    auto& picker = Ui::addCanvas("PicturePicker", Ui::kModalOrder).add<PicturePicker>();
    picker.picked_ = std::move(picked);
    picker.object().add<Closable>().close = [&picker] { picker.close(); };
    // build has to come before browse, which fills the label, list and buttons made here.
    picker.build(options);
    picker.browse(options.folder.empty() ? firstFolder() : options.folder);
    return picker;
}

bool PicturePicker::isOpen() { return closingFrame == Time::frame() || findComponent<PicturePicker>(); }

void PicturePicker::build(const Options& options) {
    Ui::addScrim(object());
    Object& panel = Ui::addPanel(object(), "Picker", Place::sized(920, 0)).object();
    Ui::makeColumn(panel, Theme::kGap, Theme::kPadding);
    Ui::addLabel(panel, options.title, Ui::line(36), Ui::kTitleText);
    folderLabel_ = Ui::addLabel(panel, "", Ui::line(24), Ui::kNoteText);

    Object& body = Ui::addRow(panel, "Body", Ui::line(420));
    list_ = Ui::addScrollList(body, "Files", Ui::share(3), 0);
    Object& well = Ui::addImage(body, "Well", Ui::share(2), Theme::kWell, Theme::kControlRadius).object();
    preview_ = Ui::addImage(well, "Preview", Place::fill(Theme::kGap), Color::white());
    preview_->preserveAspect = true;

    Object& buttons = Ui::addRow(panel, "Buttons");
    Ui::addButton(buttons, "Cancel", {options.cancel}, Ui::share(), [this] { close(); });
    choose_ = Ui::addButton(buttons, "Choose", {.text = options.choose, .style = Ui::ButtonStyle::Primary}, Ui::share(),
                            [this] { confirm(); });
}

void PicturePicker::browse(std::string folder) {
    folder_ = std::move(folder);
    folderLabel_->text = folder_;
    for (const Entry& entry : entries_) {
        // A click on a folder gets here from inside that row's own callback, so rows are switched
        // off and passed to destroy(), not destroyNow().
        entry.row->object().setActive(false);
        entry.row->object().destroy();
    }
    entries_.clear();
    // The root already ends in a slash. Elsewhere one is added, so "/srv" and "a.png" give
    // "/srv/a.png".
    const std::string prefix = folder_ == "/" ? "/" : folder_ + "/";
    if (folder_ != "/") addEntry("..", folderAbove(folder_), true);
    for (const std::string& name : Files::listFolders(folder_))
        if (!name.starts_with('.')) addEntry(name, prefix + name, true);
    for (const std::string& name : Files::listFiles(folder_))
        if (isPictureName(name)) addEntry(name, prefix + name, false);
    list_->setOffset(0);
    // The old index belongs to the previous folder. Clearing it also empties the preview and
    // disables the choose button.
    select(-1);
}

void PicturePicker::addEntry(const std::string& name, std::string path, bool isFolder) {
    // The index is the place that push_back is about to fill. It stays right because entries are
    // only appended or all cleared together.
    const auto onClick = [this, index = int(entries_.size())] {
        // Compared before select overwrites selected_. A folder thus opens at the first click, a
        // picture is chosen by clicking it again while selected.
        const bool again = index == selected_;
        select(index);
        // This comes last, since confirm may clear the entries or destroy the picker.
        if (again || entries_[index].isFolder) confirm();
    };
    Button& row = Ui::addListRow(*list_->content, name, kRowHeight, onClick, isFolder ? "folder" : "image");
    entries_.push_back({std::move(path), isFolder, row});
}

void PicturePicker::select(int index) {
    selected_ = index;
    for (int i = 0; i < std::ssize(entries_); ++i)
        Ui::restyle(*entries_[i].row, i == index ? Ui::ButtonStyle::Plain : Ui::ButtonStyle::Quiet);
    const bool isPicture = index >= 0 && !entries_[index].isFolder;
    preview_->texture = isPicture ? loadPreview(entries_[index].path) : nullptr;
    preview_->setEnabled(preview_->texture != nullptr);
    // Folders enable the button too; it then opens the folder.
    choose_->interactable = index >= 0;
    if (index >= 0) list_->scrollIntoView(entries_[index].row->object());
}

void PicturePicker::confirm() {
    // Return can arrive with nothing selected, even though the button is disabled then.
    if (selected_ < 0) return;
    // A copy, as browse clears entries_.
    const Entry entry = entries_[selected_];
    if (entry.isFolder) return browse(entry.path);
    // The task owns copies of the callback and the path, because the picker may be gone when it
    // runs.
    TaskQueue::post([picked = picked_, path = entry.path] { picked(path); });
    close();
}

void PicturePicker::close() {
    closingFrame = Time::frame();
    object().setActive(false);
    object().destroy();
}

void PicturePicker::onFrame() {
    const int step = int(Input::repeated(Key::Down)) - int(Input::repeated(Key::Up));
    // With nothing selected, Down moves from -1 to 0, and Up gives -2, which is clamped to 0 as
    // well. At either end the selection stays put.
    if (step != 0 && !entries_.empty()) select(std::clamp(selected_ + step, 0, int(entries_.size()) - 1));
    if (Input::released(Key::Backspace)) browse(folderAbove(folder_));
    // After a Backspace in the same frame the selection is -1, so this does nothing.
    if (Input::released(Key::Return)) confirm();
}

} // namespace vantor
