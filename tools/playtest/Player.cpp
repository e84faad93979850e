/*
 * Carries out one script line at a time. A table maps the first word to a method and its allowed
 * number of arguments. The methods feed input, change the game's state or check readings, and
 * those that need the game to react step the engine themselves. Whatever is wrong or does not hold
 * throws, which leaves it to the caller to end the script. Noted readings, collected log lines and
 * the driver last from one line to the next.
 */
#include "Player.h"

#include "Monkey.h"
#include "Probes.h"
#include "Trip.h"
#include "bus/QENControlesBus.h"
#include "core/QenPrefs.h"
#include "platform/audio/Audio.h"
#include "platform/files/Files.h"
#include "platform/files/Text.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"

#include <filesystem>
#include <map>

namespace vantor {
namespace {

// In seconds of Time::realDelta(), added up once a step.
constexpr float kLongestWait = 120;
// The limit for a drive that is given no time of its own: 10800 s.
constexpr float kLongestRoute = 3 * 3600;
/// Mirrors are drawn only every few frames.
constexpr int kFramesBeforeShot = 4;
/// An edge takes a frame to arrive and its release another; a third lets the game act on it.
constexpr int kFramesToTakeEffect = 3;

template <class... Args> [[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

float number(const std::string& word) {
    const auto value = parseFloat(word);
    if (!value) fail("\"{}\" is not a number", word);
    return *value;
}

// Key names are tried first, so an action that shares its name with a key cannot be reached here.
void feedSwitch(const std::string& name, bool down) {
    if (const Key key = Input::keyFromName(name); key != Key::None) return Input::Feed::key(key, down);
    if (!Input::isAction(name)) fail("\"{}\" is neither a key nor an action", name);
    Input::Feed::action(name, down);
}

Vec2 widgetAt(const std::string& label) {
    const auto place = Ui::locate(label);
    if (!place) fail("no widget \"{}\" can be reached in {}", label, Scenes::mainName());
    return *place;
}

/// Readings kept by `note`, as "noted.NAME".
std::map<std::string, std::string> noted;

// The prefixes noted, widget and setting are handled first; other names are looked up in a fresh
// set of readings. Only the first dot splits the name, so a widget's label may contain dots
// itself. A widget reads as "1" while it can be located and "0" otherwise, and so can be waited
// for.
std::string readingOf(const std::string& name) {
    if (name.starts_with("noted.")) {
        const auto found = noted.find(name);
        if (found == noted.end()) fail("\"{}\" was never noted", name.substr(name.find('.') + 1));
        return found->second;
    }
    if (name.starts_with("widget.")) return Ui::locate(name.substr(name.find('.') + 1)) ? "1" : "0";
    if (name.starts_with("setting.")) return QenPrefs::GetString(name.substr(name.find('.') + 1), "");
    for (const Reading& reading : takeReadings())
        if (reading.name == name) return reading.value;
    fail("there is no reading \"{}\" now", name);
}

// The right-hand side may be a noted reading, as in "distance > noted.distance".
bool holds(const std::string& actual, const std::string& comparison, const std::string& wantedText) {
    const std::string wanted = wantedText.starts_with("noted.") ? readingOf(wantedText) : wantedText;
    const auto a = parseFloat(actual);
    const auto b = parseFloat(wanted);
    // Compares as numbers only if both sides parse, else as text: 9 is less than 10, but "9a" is
    // greater than "10". The ordering is partial because a NaN is neither less, equal nor greater;
    // with one, only != holds.
    const std::partial_ordering order = a && b ? *a <=> *b : actual <=> wanted;
    if (comparison == "==") return order == 0;
    if (comparison == "!=") return order != 0;
    if (comparison == "<") return order < 0;
    if (comparison == "<=") return order <= 0;
    if (comparison == ">") return order > 0;
    if (comparison == ">=") return order >= 0;
    fail("\"{}\" is not a comparison", comparison);
}

/// Holds the camera at a place relative to the bus. Being the newest, it steps after the game's camera scripts.
class FixedView : public Component {
public:
    // In the bus's own axes, so the view turns with it.
    Vec3 position;
    Vec3 euler;

private:
    // Worked out anew each frame from the bus's pose. Without a bus the camera is left where it
    // is.
    void onAfterFrame() override {
        if (const auto bus = playerBus())
            object().setPose(bus->object().toWorldPoint(position), bus->object().rotation() * fromEuler(euler));
    }
};

} // namespace

Player::Player(Engine& engine)
    : engine_(engine), listener_([this](Log::Level, std::string_view line) { logged_.emplace_back(line); }) {}

// Needs at least one word. The arguments are a view into `words` and are valid only during the
// call.
void Player::run(const std::vector<std::string>& words) {
    struct Command {
        std::string_view name;
        std::size_t fewest, most;
        void (Player::*run)(Arguments);
    };
    // The counts are only a first check. "drive" with two or three arguments and "view" with one
    // to four get past it and are refused by their own methods.
    static constexpr Command kCommands[] = {
        {"set", 2, 2, &Player::set},       {"scene", 1, 1, &Player::scene}, {"trip", 3, 3, &Player::trip},
        {"wait", 1, 1, &Player::wait},     {"until", 1, 3, &Player::until}, {"key", 1, 1, &Player::key},
        {"down", 1, 1, &Player::down},     {"up", 1, 1, &Player::up},       {"click", 1, 1, &Player::click},
        {"tap", 1, 1, &Player::tap},       {"type", 1, 1, &Player::type},   {"point", 2, 2, &Player::point},
        {"touch", 3, 3, &Player::touch},   {"lift", 1, 1, &Player::lift},   {"tilt", 3, 3, &Player::tilt},
        {"axis", 2, 2, &Player::axis},     {"drive", 1, 4, &Player::drive}, {"monkey", 1, 1, &Player::monkey},
        {"view", 0, 5, &Player::view},     {"show", 0, 99, &Player::show},  {"expect", 3, 3, &Player::expect},
        {"note", 1, 99, &Player::note},    {"shot", 1, 1, &Player::shot},   {"samples", 0, 0, &Player::samples},
        {"record", 2, 2, &Player::record}, {"place", 3, 3, &Player::place},
    };
    const auto command = std::ranges::find(kCommands, words[0], &Command::name);
    if (command == std::end(kCommands)) fail("\"{}\" is not a command", words[0]);
    const Arguments arguments = Arguments(words).subspan(1);
    if (arguments.size() < command->fewest || arguments.size() > command->most)
        fail("\"{}\" cannot take {} arguments", words[0], arguments.size());
    (this->*command->run)(arguments);
}

void Player::frames(int count) {
    for (int i = 0; i < count; ++i) engine_.step();
}

// Checks before it steps, so a condition that already holds costs no frame. An exception from
// `done` ends the wait at once.
void Player::stepUntil(const std::function<bool()>& done, const std::string& what) {
    for (float waited = 0; !done(); waited += Time::realDelta()) {
        if (waited > kLongestWait) fail("waited {} s for {}, in scene {}", kLongestWait, what, Scenes::mainName());
        engine_.step();
    }
}

// No frame passes here; the same goes for `tilt` and `axis`.
void Player::set(Arguments a) { QenPrefs::SetString(a[0], a[1]); }

void Player::samples(Arguments) {
    namespace fs = std::filesystem;
    // Files of the same name are replaced, others in the data folder stay.
    fs::copy(Files::assetPath("../../samples"), Files::dataFolder(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void Player::scene(Arguments a) {
    // A word that parses as a number is taken as an index, never as a name.
    if (const auto index = parseInt(a[0]))
        Scenes::load(*index);
    else if (Scenes::exists(a[0]))
        Scenes::load(a[0]);
    else
        fail("there is no scene \"{}\"", a[0]);
    frames(kFramesToTakeEffect);
}

void Player::trip(Arguments a) {
    beginTrip(a[0], a[1], a[2]);
    // stepUntil tests before its first step, so this frame keeps it from judging the state in
    // which the trip was only just asked for.
    frames(1);
    stepUntil(tripIsReady, "the trip to begin");
}

void Player::wait(Arguments a) { engine_.advance(number(a[0])); }

void Player::until(Arguments a) {
    // The reading is taken again at each check. One that does not exist yet, such as speedkmh
    // without a bus, fails the line instead of being waited for.
    if (a.size() == 3) return stepUntil([&] { return holds(readingOf(a[0]), a[1], a[2]); }, a[0]);
    if (a.size() == 1 && a[0] == "trip") return stepUntil(tripIsReady, "the trip to begin");
    if (a.size() == 2 && a[0] == "scene") {
        stepUntil([&] { return Scenes::mainName() == a[1]; }, "the scene " + a[1]);
        return frames(1);
    }
    if (a.size() != 2 || a[0] != "log") fail("\"until\" takes scene NAME, log TEXT, trip, or NAME OP VALUE");
    // Also finds lines logged before this command, as long as no earlier match has removed them.
    const auto match = [&] { return std::ranges::find_if(logged_, [&](auto& line) { return contains(line, a[1]); }); };
    stepUntil([&] { return match() != logged_.end(); }, "the log line \"" + a[1] + "\"");
    // Drops the matched line and all before it: of A, B and C, a match on B leaves C for the next
    // `until log`. No step has run since the check, so the match is still there.
    logged_.erase(logged_.begin(), match() + 1);
}

void Player::key(Arguments a) {
    feedSwitch(a[0], true);
    feedSwitch(a[0], false);
    frames(kFramesToTakeEffect);
}

// The switch stays down over the following lines, until `up` is given the same name.
void Player::down(Arguments a) {
    feedSwitch(a[0], true);
    frames(1);
}

void Player::up(Arguments a) {
    feedSwitch(a[0], false);
    frames(1);
}

void Player::click(Arguments a) {
    // Throws before any input is fed if the widget cannot be reached.
    Input::Feed::mouseMove(widgetAt(a[0]));
    Input::Feed::key(Key::MouseLeft, true);
    Input::Feed::key(Key::MouseLeft, false);
    frames(kFramesToTakeEffect);
}

void Player::tap(Arguments a) {
    // Finger 0 is also the one that "touch 0" uses, so a tap ends such a touch.
    Input::Feed::touch(0, widgetAt(a[0]));
    Input::Feed::lift(0);
    frames(kFramesToTakeEffect);
}

void Player::type(Arguments a) {
    Input::Feed::text(a[0]);
    frames(1);
}

void Player::point(Arguments a) {
    const Vec2 place{number(a[0]), number(a[1])};
    // The delta is taken from the old position, so it comes before the move: from (100, 100) to
    // (130, 90) it is (30, -10).
    Input::Feed::mouseDelta(place - Input::mousePosition());
    Input::Feed::mouseMove(place);
    frames(1);
}

void Player::touch(Arguments a) {
    Input::Feed::touch(int(number(a[0])), {number(a[1]), number(a[2])});
    frames(1);
}

void Player::lift(Arguments a) {
    Input::Feed::lift(int(number(a[0])));
    frames(1);
}

void Player::tilt(Arguments a) { Input::Feed::tilt({number(a[0]), number(a[1]), number(a[2])}); }

void Player::axis(Arguments a) { Input::Feed::axis(a[0], number(a[1])); }

// Has three forms: a time, "end", and "until" with a condition. A time may run out or the route
// may end first, and both are a success. The other two fail if the long limit passes.
void Player::drive(Arguments a) {
    const bool toCondition = a.size() == 4 && a[0] == "until";
    if (!toCondition && a.size() != 1) fail("\"drive\" takes SECONDS, end, or until NAME OP VALUE");
    const bool timed = !toCondition && a[0] != "end";
    const float limit = timed ? number(a[0]) : kLongestRoute;

    // The driver is kept between lines, so a second `drive` on the same trip goes on from where
    // the first stopped.
    if (!driver_ || !driver_->onSameTrip()) driver_ = std::make_unique<Driver>();
    driver_->takeControls();
    // Gives the controls back on each way out, also when the driver's step throws.
    const ScopeGuard release([this] { driver_->releaseControls(); });
    // Looking up a reading may gather them all by searching the scene, so the condition is tested
    // only on every eighth frame and may be noticed up to seven frames late.
    const auto reached = [&] { return toCondition && Time::frame() % 8 == 0 && holds(readingOf(a[1]), a[2], a[3]); };
    // A double, because a float near 10000 moves in steps of about 0.001 and would distort the sum
    // of short frames.
    for (double driven = 0; driven < limit; driven += Time::realDelta()) {
        if (reached() || (driver_->arrived() && !toCondition)) return;
        // Only the condition form gets here: the route ended before the condition was seen to
        // hold.
        if (driver_->arrived()) fail("the route ended with {} at {}", a[1], readingOf(a[1]));
        driver_->step();
        engine_.step();
    }
    if (!timed) fail("the route had not ended after {} s", limit);
}

void Player::monkey(Arguments a) {
    // The same seed and starting frame give the same monkey, while two `monkey` lines in one
    // script start at different frames and so get different seeds.
    Monkey monkey(Engine::options().seed + Time::frame());
    for (double played = 0, limit = number(a[0]); played < limit; played += Time::realDelta()) {
        monkey.step();
        engine_.step();
    }
}

void Player::view(Arguments a) {
    Object& camera = Camera::main()->object();
    // The old view goes first, so a bare `view` hands the camera back to the game's scripts.
    if (const auto old = camera.get<FixedView>()) old->destroyNow();
    if (a.empty()) return;
    if (a.size() != 5) fail("\"view\" takes X Y Z YAW PITCH, or nothing");
    auto& fixed = camera.add<FixedView>();
    fixed.position = {number(a[0]), number(a[1]), number(a[2])};
    // The script gives yaw before pitch: "view 0 3 -10 20 15" becomes (15, 20, 0).
    fixed.euler = {number(a[4]), number(a[3]), 0};
}

void Player::place(Arguments a) {
    constexpr float kAbove = 200;
    const auto bus = playerBus();
    const auto body = bus ? bus->object().get<RigidBody>() : nullptr;
    if (!body) fail("there is no bus to place");
    // Map coordinates leave out the moving origin, so it is added back. The ray starts 200 above
    // the origin's height and reaches 200 below it; ground outside that range is not found.
    Vec3 at = Scenes::originOffset() + Vec3(number(a[0]), kAbove, number(a[1]));
    const auto ground = Physics::raycastGround({at, -kUp}, 2 * kAbove);
    if (!ground) fail("there is no ground at map ({}, {})", a[0], a[1]);
    at.y = ground->point.y;
    bus->object().setPose(at, fromEuler({0, number(a[2]), 0}));
    // Otherwise the bus would carry its old motion into the new place.
    body->setVelocity({});
    body->setAngularVelocity({});
    frames(1);
}

void Player::show(Arguments a) {
    for (const std::string& name : a) fmt::print("{} {}\n", name, readingOf(name));
    if (a.empty())
        for (const Reading& reading : takeReadings()) fmt::print("{} {}\n", reading.name, reading.value);
    // Output to a pipe is buffered, so without this a reader would get the values late.
    std::fflush(stdout);
}

void Player::note(Arguments a) {
    // Noting a name again replaces its old value.
    for (const std::string& name : a) noted["noted." + name] = readingOf(name);
}

void Player::expect(Arguments a) {
    // Checks once, without stepping; `until` is the one that waits.
    if (const std::string actual = readingOf(a[0]); !holds(actual, a[1], a[2])) fail("{} is {}", a[0], actual);
}

void Player::shot(Arguments a) {
    for (int i = 0; i < kFramesBeforeShot; ++i) engine_.step(true);
    Files::WriteResult written;
    // The callback refers to the local `written`, so it has to run before this method returns. The
    // result is judged only after the step below.
    Graphics::capture([&](const Picture& frame) { written = Files::write(a[0], frame.encodePng()); });
    engine_.step();
    if (!written) fail("cannot write {}: {}", a[0], written.error);
}

void Player::record(Arguments a) {
    // Read before the recording starts, so a bad number does not leave one running.
    const float seconds = number(a[1]);
    Audio::startRecording();
    engine_.advance(seconds);
    if (!Audio::saveWav(a[0], Audio::stopRecording())) fail("cannot write {}", a[0]);
}

} // namespace vantor
