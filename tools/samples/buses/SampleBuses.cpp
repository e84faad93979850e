// The main file, the lights and the liveries of the two sample buses.
#include <algorithm>

#include "SampleBus.h"
#include "platform/files/Files.h"
#include "platform/files/Picture.h"

namespace vantor::samples {
namespace {

/// The masses lie so that every axle carries about the same.
void describeBodies(const SampleBus& sample, IniText& main) {
    constexpr float kGroundClearance = 0.5f;
    const BusDescription& bus = sample.bus();
    // The mass is split evenly over the axles, and each body takes the share of those it stands
    // on: 18000 on three axles gives 12000 to the first body and 6000 to the second. With two
    // axles the first body has it all.
    const float axleLoad = bus.drive.mass / float(bus.axles.size());
    main.section("data")
        .key("template", sample.articulated() ? "articulated_pusher" : "4x2")
        .key("mass1", 2 * axleLoad);
    if (sample.articulated()) {
        main.key("mass2", axleLoad);
        main.section("posJoint1").position({0, 0.8f, bus.z(bus.body.jointAt)});
        main.section("posCenterOfMass2").position({0, 0.95f, bus.z(bus.axles[2].at) + 0.3f});
    }
    main.section("posCenterOfMass1").position({0, 0.95f, bus.z((bus.axles[0].at + bus.axles[1].at) / 2)});
    for (int i = 0; i < bus.sectionCount(); ++i) {
        // z grows towards the front, so front minus rear is a positive length. The box starts
        // above the road: a body 3.2 high gets a box 2.7 high centred at 1.85, with its top back
        // at 3.2.
        const Vec3 size{bus.body.width, bus.body.height - kGroundClearance, bus.frontOf(i) - bus.rearOf(i)};
        // The file counts bodies from one, the model from zero.
        main.section(fmt::format("collision{}", i + 1))
            .position({0, kGroundClearance + size.y / 2, bus.rearOf(i) + size.z / 2})
            .triple("size", size);
    }
    main.section("aeroSurface1_1").position({0, 1.5f, bus.z(1)}).key("drag", 0.4).key("downforce", 0.1);
}

void placeFittings(const SampleBus& sample, IniText& main) {
    const coachwork::BusModel& model = sample.model;
    main.section("posSmoke1").position(model.exhaust).rotation({4, 180, 0});
    main.section("leftMirror").position(model.leftMirrorCamera.position);
    main.section("rightMirror").position(model.rightMirrorCamera.position);
    main.section("middleMirror").position(model.middleMirrorCamera.position);
    main.section("posDriverHead").position(model.eye.position);
    main.section("posPassengerCam1").position(model.saloonView.position);
    main.section("posDriverHumanoid").position(model.driverSeat.position);
    // The turnstile and the conductor's seat are optional in the model, and a bus without one gets
    // no section for it.
    if (model.turnstile) main.section("pathTurnstile1_1").key("enabled", 1).position(model.turnstile->position);
    if (const auto& seat = model.conductorSeat)
        main.section("posTicketTakerHumanoid").key("enabled", 1).position(seat->position).rotation(seat->euler);
}

void writeLights(const SampleBus& sample) {
    const BusDescription& bus = sample.bus();
    IniText lights;
    lights.section("lights_settings").key("blinking_speed", 0.75);
    for (const char* beam : {"low_beam_projector", "high_beam_projector"})
        lights.section(beam).position({0, 1.7f, bus.z(0.2f)});

    // Haloes in front of the models' own lamps.
    const auto addHalo = [&](const std::string& name, const std::string& lamp, float side, bool front,
                             const char* picture) {
        // Front lamps are sought in the first section and rear lamps in the last, which is the
        // same one on a rigid bus.
        const int section = front ? 0 : bus.sectionCount() - 1;
        const auto& parts = sample.model.sections[section].parts;
        const float outwards = front ? 1.0f : -1.0f;
        // The first face that fits gets the halo, so each call adds one section at most, and none
        // if no face fits.
        for (const auto& face : std::ranges::find(parts, lamp, &coachwork::BusPart::name)->shape.faces) {
            const Vec3 centre = coachwork::Shape::centreOf(face);
            // The product is negative for a face on the other side of the bus; one right on the
            // middle line passes for both sides. The normal must also point out of the bus: at the
            // rear, a normal z of -1 gives 1 and stays, while a side face of the lamp gives about
            // 0 and is passed over.
            if (centre.x * side < 0 || coachwork::Shape::normalOf(face).z * outwards < 0.5f) continue;
            lights.section(name).key("articulated_part", section + 1).key("picture", picture);
            // Moved 0.12 off the lamp's face, because two surfaces at the same depth would flicker
            // through each other.
            lights.position(centre + kForward * outwards * 0.12f).rotation({0, front ? 180 : 0, 0});
            lights.triple("scale", Vec3(0.6f));
            return;
        }
    };
    // Side -1 is the left, so halos numbered 1 are on the left and those numbered 2 on the right.
    for (const auto& [number, side] : {std::pair("1", -1.0f), std::pair("2", 1.0f)}) {
        addHalo(std::string("low_beam_") + number, "lights_ext_low_beam", side, true, "halo_white.png");
        addHalo(std::string("high_beam_") + number, "lights_ext_high_beam", side, true, "halo_white.png");
        addHalo(std::string("brake_") + number, "lights_ext_break", side, false, "halo_red.png");
        addHalo(std::string("reverse_") + number, "lights_ext_reverse", side, false, "halo_white.png");
    }
    addHalo("left_blinker_1", "lights_ext_left_blinkers", -1, false, "halo_amber.png");
    addHalo("right_blinker_1", "lights_ext_right_blinkers", 1, false, "halo_amber.png");

    const std::pair<const char*, float> saloon[] = {
        {"interior_light_1", 3}, {"interior_light_2", 6}, {"interior_light_3", 9}, {"interior_lights_combined", 6}};
    for (const auto& [name, at] : saloon)
        lights.section(name).position({0, bus.body.height - 0.5f, bus.z(at)}).key("range", 7).key("intensity", 0.25);
    sample.write("lights.txt", lights);

    for (const auto& [name, rgb] : {std::pair("white", 0xfff1d6), {"red", 0xff2412}, {"amber", 0xff9a1e}}) {
        // Loaded anew for each colour, because the tint is multiplied into the pixels in place.
        Picture halo = Picture::load(Files::assetPath("baked/onibus/glow.png")).value();
        const Color32 tint = Color32::from(Color::hex(rgb));
        // The products are worked out as int, so they don't overflow a byte before the division: a
        // channel of 128 under a tint of 241 gives 30848 / 255, cut to 120. Alpha stays as it is,
        // and with it the shape of the glow.
        for (Color32& pixel : halo.pixels)
            pixel = {std::uint8_t(pixel.r * tint.r / 255), std::uint8_t(pixel.g * tint.g / 255),
                     std::uint8_t(pixel.b * tint.b / 255), pixel.a};
        // These names must match the pictures given to addHalo, such as halo_red.png.
        writeFile(fmt::format("{}textures/halo_{}.png", sample.folder, name), halo.encodePng());
    }
}

void writeLiveries(const SampleBus& sample) {
    const std::string source = "onibus/" + sample.bus().code + "/skins/";
    for (const auto& [name, baked] : {std::pair<std::string, std::string>("colour", "default"), {"white", "branca"}}) {
        IniText skin;
        skin.section("skin").key("skin001", name + ".png");
        copyBaked(source + baked + ".png", sample.folder + "skins/" + name + ".png");
        // The rear body has a picture of its own: in the white livery, t1_branca.png becomes
        // white_rear.png.
        if (sample.articulated()) {
            skin.key("skin002", name + "_rear.png");
            copyBaked(source + "t1_" + baked + ".png", sample.folder + "skins/" + name + "_rear.png");
        }
        sample.write("skins/" + name + ".txt", skin);
    }
}

void writeSample(const std::string& buses, const std::string& name, std::string_view code) {
    // A copy, so the changes below don't reach the shared description. They must come before the
    // model is built from it.
    BusDescription description = *findBusDescription(code);
    description.cab.gauges = "rotated";
    description.cab.multiplex = description.cab.reverseCamera = false;
    const SampleBus sample{name, buses + name + "/", {description, coachwork::BusModel::Detail::Full}};

    IniText main;
    main.section("mod").key("name", name);
    main.section("config").key("baseDir", name).key("models1", "models.txt").key("lights1", "lights.txt");
    // Keys go to the section opened last, so these still belong to "config".
    main.key("engine1auto", "engine_auto.txt").key("engine1manual", "engine_manual.txt");
    main.key("wheels1", "wheels.txt").key("sounds1", "sounds.txt");
    if (sample.articulated()) main.key("seats1", "seats.txt");
    main.section("folders").key("skins", "skins").key("textures", "textures");
    // Whatever adds to `main` has to run before it is written out below. The writers called after
    // that only get the sample.
    writeDoorsAndSeats(sample, main);
    describeBodies(sample, main);
    main.section("extras").key("maxSpeedToComplain", 70).key("minSpeedToComplain", 20);
    main.section("specialTextures");
    for (const char* key : {"cockpitLightsOn", "cockpitBackgroundOn", "pointersLightsOn"})
        main.key(key, "panel_lit.png");
    for (const char* key : {"externalLightsOn", "internalLightsOn", "stopRequestLightsOn", "passengerLightsOn"})
        main.key(key, "trim_lit.png");
    placeFittings(sample, main);
    // The main file lies beside the mod's folder, not in it: Circular.ini next to Circular/, which
    // "baseDir" names.
    writeFile(buses + name + ".ini", main.text());

    writeModels(sample);
    writeLiveries(sample);
    writeLights(sample);
    writeDrivetrain(sample);
    writeSounds(sample);
}

} // namespace

// The folder must end with "/", since the names are appended to it as they are.
void writeSampleBuses(const std::string& folder) {
    writeSample(folder, "Circular", "t14");
    writeSample(folder, "Sanfonado", "MiBRTS");
}

} // namespace vantor::samples
