#pragma once

#include "app/Game.h"
#include "platform/files/Log.h"
#include "platform/scene/Faults.h"
#include "platform/scene/Object.h"

#include <gtest/gtest.h>

namespace vantor {

/// A fresh folder that goes with its owner. Its name has a blank and an accent, as a player's may.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& path() const { return path_; }
    /// Writes a file, and the folders above it. Gives its full path.
    std::string write(const std::string& relative, std::string_view bytes) const;

private:
    std::string path_;
};

/// Keeps what is logged while it lives.
class LogCapture {
public:
    LogCapture();
    bool has(std::string_view part) const { return count(part) > 0; }
    int count(std::string_view part) const;

private:
    std::vector<std::string> lines_;
    Log::Listener listener_;
};

/// An empty world on the virtual clock (60 frames a second), with no display. A fault fails the test.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(EngineOptions options = {});
    ~EngineTest() override;
    void frames(int count);

    TempFolder data;
    LogCapture log;
    Engine engine;
    int expectedFaults = 0;
};

} // namespace vantor
