/*
 * Sorts the system error code of a failed write into a few causes, each worded in Portuguese and
 * English.
 */
#include "core/WriteFailure.h"

#include "menus/translation/SceneTranslation.h"

#include <cerrno>

namespace vantor {

std::string whyNotWritten(const Files::WriteResult& result) {
    switch (result.code) {
    case ENOSPC:
    // EDQUOT means that the user's quota is used up, even if the disk itself has room.
    case EDQUOT: return inLanguage("o disco está cheio", "the disk is full");
    case EFBIG: return inLanguage("o arquivo ficaria grande demais", "the file would be too large");
    case EROFS: return inLanguage("o disco só permite leitura", "the disk is read-only");
    case EACCES:
    case EPERM: return inLanguage("não há permissão para gravar ali", "there is no permission to write there");
    case ENOENT:
    // ENOTDIR arises when a part of the path that should be a folder is something else.
    case ENOTDIR: return inLanguage("a pasta não existe", "the folder does not exist");
    case EIO: return inLanguage("o disco deu um erro", "the disk reported an error");
    default: return result.error; // Rare enough to be left in the system's words.
    }
}

} // namespace vantor
