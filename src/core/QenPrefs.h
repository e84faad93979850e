#pragma once

#include "mods/ModNumbers.h"
#include "platform/files/Files.h"
#include "platform/scene/Component.h"

#include <string>
#include <string_view>

namespace vantor {

/// The settings store: values in memory over "settings.txt", which opens at the first use.
/// The one component, kept across scenes, writes the file when the game ends.
class QenPrefs : public Component {
public:
    static inline Ref<QenPrefs> instance;

    static int GetInt(std::string_view key, int fallback);
    static float GetFloat(std::string_view key, float fallback);
    /// For a value that does harm outside `span`: one that is no finite number within it gives `fallback`, after one
    /// line naming the file, the key, the value and the span.
    static float GetFloat(std::string_view key, float fallback, Span span);
    static std::string GetString(std::string_view key, std::string_view fallback);
    /// A switch is on only for exactly 1.
    static bool isOn(std::string_view key, bool fallback) { return GetInt(key, fallback ? 1 : 0) == 1; }
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes nothing: the values reach the disk at the next SaveNow, or when the game ends.
    static void Save() {}
    /// A failure is logged and shown, and the values stay in memory for the next attempt.
    static void SaveNow();

    static void InicializaSistema();
    static void FinalizaSistema();

private:
    static Files::WriteResult close();
    void onCreate() override;
    void onDestroy() override;

    bool ownsStore_ = false;
};

/// Marks the object that holds the settings; there is only ever one.
class QenSettings : public Component {
public:
    static inline Ref<QenSettings> instance;

private:
    void onCreate() override;
};

} // namespace vantor
