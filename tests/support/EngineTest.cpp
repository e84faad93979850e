/*
 * Gives each test a world with its own data folder and log, and checks at the end that the count
 * of faults is the expected one.
 */
#include "support/EngineTest.h"

#include "platform/files/Files.h"
#include "platform/files/Text.h"

#include <filesystem>

namespace vantor {
namespace {

EngineOptions withDataFolder(EngineOptions options, const TempFolder& folder) {
    options.dataFolder = folder.path();
    return options;
}

} // namespace

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "vantor ônibus XXXXXX") {
    // `mkdtemp` replaces the six X's in place, so `path_` then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // With an error code, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& relative, std::string_view bytes) const {
    const std::string file = path_ + "/" + relative;
    Files::createFolders(Files::parentFolder(file));
    EXPECT_TRUE(Files::write(file, bytes)) << file;
    return file;
}

LogCapture::LogCapture() : listener_([this](Log::Level, std::string_view line) { lines_.emplace_back(line); }) {}

int LogCapture::count(std::string_view part) const {
    return int(std::ranges::count_if(lines_, [&](const std::string& line) { return contains(line, part); }));
}

// `data` is declared before `engine`, so the folder exists before the engine starts and outlives
// it.
EngineTest::EngineTest(EngineOptions options) : engine(withDataFolder(std::move(options), data)) {}

EngineTest::~EngineTest() { EXPECT_EQ(Faults::count(), expectedFaults); }

void EngineTest::frames(int count) {
    for (int i = 0; i < count; ++i) engine.step();
}

} // namespace vantor
