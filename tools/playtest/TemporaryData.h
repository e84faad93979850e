/*
 * Makes a fresh folder in the system's temporary directory and deletes it, contents included, when
 * the object goes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace vantor {

/// An empty data folder for one run.
class TemporaryData {
public:
    TemporaryData() : path_(std::filesystem::temp_directory_path() / "vantorbus-XXXXXX") {
        // mkdtemp replaces the six X characters in place, so path_ then holds the real name.
        if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
    }
    ~TemporaryData() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace vantor
