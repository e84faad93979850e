/*
 * Turns pictures into files under the baked folder, making folders as needed, and spreads numbered
 * jobs over a few threads. Both savers encode in memory and share one write path that throws on
 * failure.
 */
#include "bake/common/Bake.h"

#include "platform/files/Files.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

namespace vantor::bake {

std::string outputPath(const std::string& relative) {
    const std::string path = Files::assetPath("baked/" + relative);
    Files::createFolders(Files::parentFolder(path));
    return path;
}

namespace {

void saveBytes(const std::string& relative, const std::string& bytes) {
    const std::string path = outputPath(relative);
    std::ofstream file(path, std::ios::binary);
    // The flush brings a late write error, such as a full disk, into this check. A file that
    // failed to open fails here too.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path);
}

} // namespace

void savePng(const std::string& resource, const Picture& picture) { saveBytes(resource + ".png", picture.encodePng()); }

void saveJpeg(const std::string& resource, const Picture& picture) {
    saveBytes(resource + ".jpg", picture.encodeJpeg());
}

void inParallel(int count, const std::function<void(int)>& job) {
    constexpr unsigned kMaxThreads = 4; // The build runs other jobs meanwhile.
    std::atomic<int> next = 0;
    // `hardware_concurrency` may return 0, hence the lower bound. The threads join when this
    // vector is destroyed, before `next`, which they share.
    std::vector<std::jthread> threads(std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads));
    for (auto& thread : threads)
        thread = std::jthread([&] {
            // The atomic increment hands each index to one thread. An exception that leaves `job`
            // ends the program.
            for (int index = next++; index < count; index = next++) job(index);
        });
}

} // namespace vantor::bake
