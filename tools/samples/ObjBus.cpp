/*
 * Converts the first section of a built-in bus into an OBJ mod. gatherModels merges the parts into
 * one model per INI key, writeObjBus adds the wheels, and writeModel turns each model into an OBJ
 * and MTL pair. The INI files then tie the keys to those files, and the textures are copied under
 * the names that the materials quote.
 */
#include "SampleFiles.h"

#include "content/buses/model/BusModel.h"

#include <fmt/format.h>
#include <map>

namespace vantor::samples {
namespace {

using coachwork::Finish;
using coachwork::Shape;

constexpr const char* kBus = "Nsenior";

/// The part names of the lamps that an OBJ bus can light, and their keys.
const std::map<std::string, std::string> kLampKeys = {
    {"lights_ext_left_blinkers", "modelLeftBlinkers"}, {"lights_ext_right_blinkers", "modelRightBlinkers"},
    {"lights_ext_reverse", "modelReverseLights"},      {"lights_ext_low_beam", "modelLowBeam"},
    {"lights_ext_high_beam", "modelHighBeam"},         {"lights_ext_break", "modelBreakLights"},
    {"lights_ext_break2", "modelBreakLights2"}};

struct Model {
    Shape shape;
    std::string picture;
    bool oneMaterial = false; ///< Only a lamp's last piece lights up, so it must be in one.
};

/// OBJ has no vertex colours, so each tint becomes a material.
void writeModel(const std::string& folder, const std::string& key, const Model& model) {
    // Faces are grouped by material and kept apart from the vertices, since all vertices go into
    // the file ahead of the faces that index them.
    std::map<std::string, std::string> facesByMaterial;
    std::string vertices, materials;
    int count = 0;
    for (const Shape::Face& face : model.shape.faces) {
        // Rounding to sixteenths merges near tints and keeps the materials few: 0.70 * 16 = 11.2
        // becomes 11 / 16 = 0.6875. A face takes its first corner's colour; with oneMaterial they
        // all take that of the first face.
        const Vec4 tint = round((model.oneMaterial ? model.shape.faces[0] : face)[0].colour * 16.0f) / 16.0f;
        const std::string name = fmt::format("tint_{}_{}_{}", tint.r, tint.g, tint.b);
        if (!facesByMaterial.contains(name))
            materials +=
                fmt::format("newmtl {}\nKd {} {} {}\nmap_Kd {}\n", name, tint.r, tint.g, tint.b, model.picture);
        const MeshPtr mesh = Shape{{face}}.toMesh();
        for (const auto& [p, n, uv, color] : mesh->vertices)
            vertices += fmt::format("v {:.4f} {:.4f} {:.4f}\nvn {:.2f} {:.2f} {:.2f}\nvt {:.4f} {:.4f}\n", -p.x, p.y,
                                    p.z, -n.x, n.y, n.z, uv.x, uv.y);
        std::string& faces = facesByMaterial[name];
        // Negating x mirrors the mesh, so the second and third corners swap to keep the faces
        // turned outwards. OBJ counts from 1 over the whole file: after 4 vertices, index 0 of the
        // next mesh becomes 5. One number serves v, vt and vn, as a vertex writes one of each.
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3)
            faces += fmt::format("f {0}/{0}/{0} {2}/{2}/{2} {1}/{1}/{1}\n", count + 1 + mesh->indices[i],
                                 count + 1 + mesh->indices[i + 1], count + 1 + mesh->indices[i + 2]);
        count += int(mesh->vertices.size());
    }
    std::string text = fmt::format("mtllib {0}.mtl\no {0}\n{1}", key, vertices);
    for (const auto& [name, faces] : facesByMaterial) text += fmt::format("usemtl {}\n{}", name, faces);
    writeFile(folder + key + ".obj", text);
    writeFile(folder + key + ".mtl", materials);
}

// Joins parts that share a key, each placed in the section's space. A part that is not seen at
// rest, or that matches no branch, is left out.
std::map<std::string, Model> gatherModels(const coachwork::BusSection& section) {
    std::map<std::string, Model> models;
    for (const coachwork::BusPart& part : section.parts) {
        const auto add = [&](const std::string& key, const char* picture) {
            models[key].shape += part.shape.placed(part.spot);
            models[key].picture = picture;
            models[key].oneMaterial = kLampKeys.contains(part.name);
        };
        if (!part.isSeenAtRest()) continue;
        // Lamps are tested before finishes, so that a lamp gets its own key and does not melt into
        // the body model of the same finish.
        if (kLampKeys.contains(part.name))
            add(kLampKeys.at(part.name), "trim.png");
        else if (part.finish == Finish::Paint)
            add("modelBase", "livery.png");
        else if (part.finish == Finish::Trim || part.finish == Finish::Gloss)
            add("modelBase2", "trim.png");
        else if (part.finish == Finish::Glass)
            add("modelWindows", "trim.png");
        else if (part.finish == Finish::Panel)
            add("modelCockpitBase", "panel.png");
    }
    return models;
}

std::string physicsText(const BusDescription& bus) {
    // The box is the body, from above the kerbs to the roof, as a built-in bus's is: lower, it would let the roof in
    // under a building's eaves.
    constexpr float kGroundClearance = 0.5f;
    // A body 3 m high gives a box 2.5 m tall centred at 1.75 m, which spans 0.5 m to 3 m.
    std::string text = fmt::format("qencontrol_torque = 3000\nqencontrol_stable_xvel = 100\n"
                                   "boxCollider_centerPosY = {}\n"
                                   "boxCollider_sizeX = {}\nboxCollider_sizeY = {}\nboxCollider_sizeZ = {}\n",
                                   (kGroundClearance + bus.body.height) / 2, bus.body.width,
                                   bus.body.height - kGroundClearance, bus.body.length);
    for (int axle : {1, 2})
        text += fmt::format("axle{0}_wheelRadius = {1}\naxle{0}_suspensionDistance = 0.1\naxle{0}_spring = 250000\n"
                            "axle{0}_damper = 16000\naxle{0}_forceAppPointDistance = 0.5\n",
                            axle, bus.wheelRadius);
    return text;
}

} // namespace

void writeObjBus(const std::string& folder) {
    const coachwork::BusModel bus(*findBusDescription(kBus), coachwork::BusModel::Detail::Full);
    auto models = gatherModels(bus.sections[0]);
    std::string parts = "modelWindows_alpha = 0.45\n";
    for (const coachwork::BusWheel& wheel : bus.sections[0].wheels) {
        // Axle 0 is F and any other is R, so the keys suit a bus with two axles. The front left
        // wheel is modelWheelFL.
        const std::string key = fmt::format("modelWheel{}{}", wheel.axle == 0 ? 'F' : 'R', wheel.left ? 'L' : 'R');
        // The wheel's mesh is moved to its hub and so shares the body's space; the centerPos keys
        // repeat that hub point.
        models[key] = {wheel.detailed.moved(wheel.hub), "trim.png"};
        parts += fmt::format("{0}_centerPosX = {1}\n{0}_centerPosY = {2}\n{0}_centerPosZ = {3}\n", key, wheel.hub.x,
                             wheel.hub.y, wheel.hub.z);
    }
    for (const auto& [key, model] : models) {
        writeModel(folder, key, model);
        parts += fmt::format("{0} = {0}.obj\n", key);
    }
    writeFile(folder + "modqenbus.ini", "busModels = _models.ini\nbusPhysics = _physics.ini\n");
    writeFile(folder + "_models.ini", parts);
    writeFile(folder + "_physics.ini", physicsText(bus.description));
    copyBaked(fmt::format("onibus/{}/skins/default.png", kBus), folder + "livery.png");
    copyBaked("onibus/trim.png", folder + "trim.png");
    copyBaked("onibus/panel.png", folder + "panel.png");
}

} // namespace vantor::samples
