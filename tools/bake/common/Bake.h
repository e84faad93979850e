#pragma once

#include "platform/files/Picture.h"

#include <functional>

/// What the bake tools share. Their output goes under "baked/", where Resources finds it by path.
namespace vantor::bake {

/// The full path for a baked file, its folder made.
std::string outputPath(const std::string& relative);
/// `resource` has no extension. Throws on failure.
void savePng(const std::string& resource, const Picture& picture);
/// For large, smooth, opaque pictures.
void saveJpeg(const std::string& resource, const Picture& picture);
/// Runs job(0) .. job(count - 1) on several threads.
void inParallel(int count, const std::function<void(int)>& job);

} // namespace vantor::bake
