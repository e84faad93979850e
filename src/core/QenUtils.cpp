/*
 * Loads the sounds and pictures of mods through a cache, and holds a few small helpers for numbers
 * and text. CarregaSom and CarregaTextura work alike: they look up the exact path in DicCacheMods,
 * and on a miss enter a null for it, find the file, decode it and fill the entry. A failure at any
 * step leaves the null, which later calls return without trying the disk again. A file that is put
 * right during play is therefore not picked up while its entry stays in the cache.
 */
#include "core/QenUtils.h"

#include "core/UnusableFile.h"
#include "core/VantorPaths.h"
#include "mods/DicCacheMods.h"
#include "platform/audio/AudioClip.h"
#include "platform/files/Files.h"
#include "platform/files/Log.h"
#include "platform/files/Utf16.h"
#include "platform/render/Texture.h"

namespace vantor {
namespace {

// Reads and decodes one picture, and on failure gives null with the reason in `problem`. The
// running total grows only for a picture that decodes, and by the size of its file: a 3 MB file
// adds 3, however large the picture is in memory.
TexturePtr decodeTexture(const std::string& path, std::string& problem) {
    const std::optional<std::string> bytes = Files::read(path);
    if (!bytes) problem = "unreadable, or larger than a picture file may be";
    std::optional<Picture> picture = bytes ? Picture::decode(*bytes, &problem) : std::nullopt;
    if (!picture) return nullptr;
    QenUtils::qtdeMBTexturasExternas += QenUtils::ConvertBytesToMegabytes(float(bytes->size()));
    return Texture::fromPicture(std::move(*picture), {.mipmaps = false});
}

} // namespace

// A file that cannot be used is kept as null, so that its line comes once however many parts name it.

AudioClipPtr QenUtils::CarregaSom(const std::string& path) {
    // An entry that holds null is a hit too: it means an earlier attempt failed and was already
    // logged.
    if (const auto cached = DicCacheMods::dicSom.find(path); cached != DicCacheMods::dicSom.end()) {
        if (cached->second) Log::info("Som reutilizado: {}", path);
        return cached->second;
    }
    // A reference to the new, null entry. Assigning the clip below fills the cache, and each early
    // return leaves the null in place.
    AudioClipPtr& clip = DicCacheMods::dicSom[path];
    const auto file = findModFile(path, "Som inexistente: ", Log::Level::Error);
    if (!file) return nullptr;
    Log::info("Vai carregar som: {}", path);
    std::string problem;
    clip = AudioClip::load(*file, &problem);
    if (!clip) {
        logUnusableFile(Log::Level::Error, "Falhou carregamento do som: ", *file, problem);
        return nullptr;
    }
    // A file cut short plays what is left of it, and says so.
    if (problem.empty()) {
        Log::info("Som carregado: {}", path);
    } else {
        logUnusableFile(Log::Level::Warning, "Som carregado: ", *file, problem);
    }
    return clip;
}

TexturePtr QenUtils::CarregaTextura(const std::string& path) {
    if (const auto cached = DicCacheMods::dicTex.find(path); cached != DicCacheMods::dicTex.end()) {
        if (cached->second) Log::info("Imagem reutilizada: {}", path);
        return cached->second;
    }
    // As in CarregaSom, the null entry must exist before the first return, or a missing picture
    // would be searched for and logged for every part that names it.
    TexturePtr& texture = DicCacheMods::dicTex[path];
    const auto file = findModFile(path, "Imagem inexistente: ", Log::Level::Error);
    if (!file) return nullptr;
    Log::info("Vai carregar textura: {}", path);
    Log::info("Memória de textura antes: {} MB", qtdeMBTexturasExternas);
    std::string problem;
    texture = decodeTexture(*file, problem);
    if (!texture) {
        logUnusableFile(Log::Level::Error, "Falhou carregamento da textura: ", *file, problem);
        return nullptr;
    }
    Log::info("Imagem carregada: {}", path);
    Log::info("Memória de textura agora: {} MB", qtdeMBTexturasExternas);
    return texture;
}

// Moves `buffer` a share of the way to `target` and returns it; the caller keeps the buffer
// between calls. With a factor of 0.25, a buffer of 0 and a target of 10, the calls give 2.5 and
// then 4.375. A factor of 1 follows at once and 0 never moves. `init` starts at the target, so the
// first result does not drift in from an old value.
Vec3 QenUtils::lowPassFilter(Vec3 target, Vec3& buffer, float factor, bool init) {
    if (init) buffer = target;
    buffer = target * factor + buffer * (1.0f - factor);
    return buffer;
}

std::string QenUtils::StringFold(std::string_view text, const std::function<std::string(char16_t)>& fold) {
    std::string folded;
    for (const char16_t unit : toUtf16(text)) folded += fold(unit);
    return folded;
}

std::string QenUtils::FoldProc(char16_t unit) {
    constexpr char16_t kFirstNonAscii = 128;
    return unit < kFirstNonAscii ? std::string(1, char(unit)) : fmt::format("\\u{:04x}", unsigned(unit));
}

} // namespace vantor
