/*
 * Keeps the game's settings in one INI section in memory and moves them to and from the disk.
 * Every read and write goes through store(), which opens the file at the first use, so no caller
 * has to start the system. Changes stay in memory until close() writes them, either from SaveNow
 * or when the component that owns the store is destroyed. `hasInitialized` ties these together: it
 * is true while the values in memory are the ones that count, and it stays true after a failed
 * write.
 */
#include "core/QenPrefs.h"

#include "core/KeptInstance.h"
#include "core/UnusableFile.h"
#include "core/WriteFailure.h"
#include "menus/translation/SceneTranslation.h"
#include "platform/files/IniFile.h"
#include "platform/files/Log.h"
#include "platform/scene/TaskQueue.h"
#include "platform/ui/MessageBox.h"

#include <optional>

namespace vantor {
namespace {

constexpr std::string_view secao = "p";
IniFile file;
bool hasInitialized = false;
std::string arqOp;
/// Names each bad value once for each reading of the file.
std::optional<NumberSource> numbers;

std::string settingsPath() { return Files::dataFolder() + "/settings.txt"; }

IniFile& store() {
    if (!hasInitialized) QenPrefs::InicializaSistema();
    return file;
}

void reportFailedWrite(const Files::WriteResult& result) {
    Log::error("Não foi possível salvar as opções em {}: {}", arqOp, result.error);
}

/// A write that the player asked for, such as a language change, says so on screen when it fails; one box at a time.
void showFailedWrite(const Files::WriteResult& result) {
    static Ref<MessageBox> showing;
    // Later: the scene that asked may be on its way out.
    TaskQueue::post([text = fmt::format(fmt::runtime(inLanguage("Não foi possível salvar as opções em {}:\n{}",
                                                                "The settings could not be saved in {}:\n{}")),
                                        arqOp, whyNotWritten(result))] {
        if (!showing) showing = MessageBox::show(text);
    });
}

} // namespace

// Safe to call repeatedly: once the store is open, it only works out the path again and logs it.
void QenPrefs::InicializaSistema() {
    arqOp = settingsPath();
    Log::info("PP: {}", arqOp);
    Log::info("PP InicializaSistema");
    if (hasInitialized) return;

    // Whatever goes wrong with the disk, the game goes on with values in memory.
    hasInitialized = true;
    // A new reading of the file starts with no values named yet, so a bad value is reported again
    // after a reopening.
    numbers.emplace(arqOp);
    // A missing file is not a failure to open: it reaches the second branch, which creates it
    // empty, so a folder that cannot be written shows up in the log at the start.
    if (!file.open(arqOp)) {
        logUnusableFile(Log::Level::Error, "Não foi possível ler as opções em ", arqOp, whyUnreadable(arqOp));
    } else if (!Files::isFile(arqOp)) {
        if (const auto created = Files::write(arqOp, ""); !created) reportFailedWrite(created);
    } else if (const int unreadable = file.unreadableLines()) {
        Log::warning("{}: {} unreadable line(s) left as they are; any setting missing takes its default", arqOp,
                     unreadable);
    }
}

void QenPrefs::FinalizaSistema() { close(); }

// Writes the file and marks the store closed only on success. After a failure it stays open,
// because reading the file again would replace the unsaved values with the old ones on disk.
Files::WriteResult QenPrefs::close() {
    if (!hasInitialized) return {};
    Log::info("PP FinalizaSistema");
    const Files::WriteResult closed = file.close();
    if (closed) {
        hasInitialized = false;
    } else {
        reportFailedWrite(closed);
    }
    return closed;
}

void QenPrefs::SaveNow() {
    // Opens the store if nothing has used it yet; close() would otherwise return early.
    store();
    if (const Files::WriteResult closed = close(); !closed) showFailedWrite(closed);
    // After a good write this reads the file again. After a failed one the store is still open, so
    // the values in memory are kept for the next attempt.
    InicializaSistema();
}

int QenPrefs::GetInt(std::string_view key, int fallback) { return store().readInt(secao, key, fallback); }

float QenPrefs::GetFloat(std::string_view key, float fallback) { return store().readFloat(secao, key, fallback); }

float QenPrefs::GetFloat(std::string_view key, float fallback, Span span) {
    const IniFile& settings = store();
    // A missing key is normal and gives the fallback without a line in the log; only a value that
    // is present gets checked. It is read as text so that the report can show it as written.
    if (!settings.hasKey(secao, key)) return fallback;
    return numbers->number("", key, settings.readString(secao, key, ""), fallback, span);
}

std::string QenPrefs::GetString(std::string_view key, std::string_view fallback) {
    return store().readString(secao, key, fallback);
}

void QenPrefs::SetInt(std::string_view key, int value) { store().writeInt(secao, key, value); }

void QenPrefs::SetFloat(std::string_view key, float value) { store().writeDouble(secao, key, value); }

void QenPrefs::SetString(std::string_view key, std::string_view value) { store().writeString(secao, key, value); }

bool QenPrefs::HasKey(std::string_view key) { return store().hasKey(secao, key); }

void QenPrefs::DeleteKey(std::string_view key) {
    Log::info("PP DeleteKey");
    store().deleteKey(secao, key);
}

// Removes the settings' own section; other sections in the file are not touched.
void QenPrefs::DeleteAll() {
    Log::info("PP DeleteAll");
    store().deleteSection(secao);
}

// Only the component that became the kept instance owns the store. A duplicate that arrives with
// another scene must not close it when destroyed.
void QenPrefs::onCreate() { ownsStore_ = becomeKeptInstance(instance, *this); }

void QenPrefs::onDestroy() {
    if (ownsStore_) FinalizaSistema();
}

void QenSettings::onCreate() { becomeKeptInstance(instance, *this); }

} // namespace vantor
