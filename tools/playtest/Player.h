#pragma once

#include "Driver.h"
#include "platform/engine/Engine.h"
#include "platform/files/Log.h"

#include <span>

namespace vantor {

/// Carries out the lines of a script. docs/playtest.md lists the commands.
class Player {
public:
    explicit Player(Engine& engine);
    /// Throws std::runtime_error for a line that is wrong or does not hold.
    void run(const std::vector<std::string>& words);

private:
    using Arguments = std::span<const std::string>;

    void set(Arguments);
    void samples(Arguments);
    void scene(Arguments);
    void trip(Arguments);
    void wait(Arguments);
    void until(Arguments);
    void key(Arguments);
    void down(Arguments);
    void up(Arguments);
    void click(Arguments);
    void tap(Arguments);
    void type(Arguments);
    void point(Arguments);
    void touch(Arguments);
    void lift(Arguments);
    void tilt(Arguments);
    void axis(Arguments);
    void drive(Arguments);
    void monkey(Arguments);
    void view(Arguments);
    void place(Arguments);
    void show(Arguments);
    void note(Arguments);
    void expect(Arguments);
    void shot(Arguments);
    void record(Arguments);

    void frames(int count);
    void stepUntil(const std::function<bool()>& done, const std::string& what);

    Engine& engine_;
    std::unique_ptr<Driver> driver_;
    std::vector<std::string> logged_; ///< Since the last line that `until log` matched.
    Log::Listener listener_;
};

} // namespace vantor
