#pragma once

#include "platform/math/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vantor {

class AudioClip;
class Texture;

/// Utilities of the mod loaders.
class QenUtils {
public:
    /// Megabytes of picture files read since the game started.
    static inline float qtdeMBTexturasExternas = 0;

    // Each file is decoded once and kept in DicCacheMods under its exact path. A failure is logged and gives null.
    static std::shared_ptr<AudioClip> CarregaSom(const std::string& path);
    static std::shared_ptr<Texture> CarregaTextura(const std::string& path);

    static float ConvertKilobytesToMegabytes(float kilobytes) { return kilobytes / 1024.0f; }
    static float ConvertBytesToMegabytes(float bytes) { return ConvertKilobytesToMegabytes(bytes / 1024.0f); }
    static Vec3 lowPassFilter(Vec3 target, Vec3& buffer, float factor, bool init);

    /// Joins what `fold` gives for each UTF-16 unit of a UTF-8 text.
    static std::string StringFold(std::string_view text, const std::function<std::string(char16_t)>& fold);
    static std::string FoldProc(char16_t unit);
    static std::string EscapeToAscii(std::string_view text) { return StringFold(text, FoldProc); }
};

} // namespace vantor
