// Renames the built-in bus's parts to a mod's mesh tags, and writes them as 3DS files.
#include <algorithm>
#include <regex>

#include "SampleBus.h"
#include "TintAtlas.h"
#include "content/buses/model/Solids.h"
#include "core/QENCONTROL.h"
#include "mods/loader/MeshTag.h"
#include "mods/models/ModelCipher.h"
#include "platform/formats/Aes.h"

namespace vantor::samples {
namespace {

using namespace coachwork;

// Ties a built-in part to the tag that its mesh carries in the mod. The name is matched whole, so
// a part that merely starts alike gets no role.
struct PartRole {
    std::string_view part;
    MeshTag tag;
    // For a part that turns, the section of models.txt that receives its position and axis; null
    // for the others.
    const char* pivotSection = nullptr;
};

constexpr PartRole kRoles[] = {
    {"lights_ext_common", {"LEC", "_tex_external_lights_"}},
    {"lights_int_elec_on", {"LIC", "_tex_electric_"}},
    {"lights_ext_high_beam", {"LEH", "_tex_high_beam_"}},
    {"lights_ext_low_beam", {"LEL", "_tex_low_beam_"}},
    {"lights_ext_left_blinkers", {"LLB", "_tex_left_blinker_"}},
    {"lights_ext_right_blinkers", {"LRB", "_tex_right_blinker_"}},
    {"lights_ext_reverse", {"LRE", "_tex_reverse_"}},
    {"lights_ext_break", {"LBR", "_tex_brake_"}},
    {"lights_ext_break2", {"LB2", "_tex_brake2_"}},
    {"lights_int_internal1", {"LI1", "_tex_light_1_"}},
    {"lights_int_internal2", {"LI2", "_tex_light_2_"}},
    {"lights_int_internal3", {"LI3", "_tex_light_3_"}},
    {"lights_int_stop_request", {"LSR", "_tex_stop_request_"}},
    {"cp_lights_panel", {"CLP", "_cockpit_panel_"}},
    {"cp_lights_blinkers", {"CBC", "_cockpit_blinkers_combined_"}},
    {"cp_lights_blinkers_right", {"CBR", "_cockpit_right_blinker_"}},
    {"cp_lights_blinkers_left", {"CBL", "_cockpit_left_blinker_"}},
    {"cp_lights_battery", {"CBA", "_cockpit_battery_"}},
    {"cp_lights_handbrake", {"CHK", "_cockpit_handbrake_"}},
    {"cp_lights_low_beam", {"CLB", "_cockpit_low_beam_"}},
    {"cp_lights_high_beam", {"CHB", "_cockpit_high_beam_"}},
    {"stop tell-tale CSR", {"CSR", "_cockpit_stop_request_"}},
    {"brake tell-tale CBK", {"CBK", "_cockpit_brake_"}},
    {"anim_steering_wheel", {"ASTH", "_steering_wheel_"}, "steering_wheel"},
    {"needle PNSPD", {"PNSPD", "_speed_"}, "speed"},
    {"needle PNRPM", {"PNRPM", "_rpm_"}, "rpm"},
    {"mirror MIR1", {"MIR1", "_mirror1_"}},
    {"mirror MIR2", {"MIR2", "_mirror2_"}},
    {"mirror MIR3", {"MIR3", "_mirror3_"}},
    {"front sign TDE1", {"TDE1", "_display_front_"}},
    {"rear route TDE2", {"TDE2", "_display_back_"}},
    {"destination plate 1", {"TDL1", "_old_display_route_"}},
    {"side sign TDE1", {"TDL2", "_old_display_destination_"}},
    {"route card", {"TDPVC", "_plate_route_small_"}},
};

constexpr MeshTag kSelfLit{"TAC", "_emissive_"};
constexpr MeshTag kTransparent{"ZTR", "_transparent_"};

// The alpha falls to 0 at the edges and is 0.6 within. At x = 6 in a middle row it is 0.6 * 6 / 12
// = 0.3. The fade is shorter along y because the picture is stretched over the bus's length: on a
// patch of 3.2 m by 12.8 m, 12 and 4 pixels come to 0.6 m and 0.8 m.
Picture shadowPicture() {
    constexpr int kSide = 64;
    Picture shadow(kSide, kSide);
    const auto inside = [](int at, float fade) { return clamp01(float(std::min(at, kSide - 1 - at)) / fade); };
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) shadow.at(x, y) = Color32::from({0, 0, 0, 0.6f * inside(x, 12) * inside(y, 4)});
    return shadow;
}

/// Gathers the parts into as few objects as their roles allow.
class ModelWriter {
public:
    explicit ModelWriter(const SampleBus& sample) : sample_(sample) {}

    // Must run for all sections before save(), which writes what has been gathered. section_ is
    // set first, because the methods called here read it to choose names, skins and positions.
    void addSection(int section) {
        section_ = section;
        for (const BusPart& part : sample_.model.sections[section].parts) addPart(part);
        for (const BusWheel& wheel : sample_.model.sections[section].wheels) addWheel(wheel);
        addShadow();
        if (sample_.articulated()) addHalfOfBellows();
    }

    void save() {
        std::vector<Object3ds> objects;
        for (const auto& [name, piece] : pieces_) objects.push_back({name, piece.shape.toMesh(), piece.texture});
        // layFlat has opened sections of its own by now, so this one must open after the parts are
        // added and just before addFile writes its keys.
        settings_.section("part1_3ds");
        if (sample_.articulated()) {
            // The articulated bus has its model encrypted, with a suffix on the file name to
            // match. The rigid one stays plain and gets a second file for the markers, which its
            // door files count on through getPathsFromModel.
            addFile(1, fmt::format("body.3ds{}", QENCONTROL::sSufixoArquivoC1),
                    Aes::encrypt(QenC1Enc.defaultKey, encode3ds(objects)));
        } else {
            addFile(1, "body.3ds", encode3ds(objects));
            addFile(2, "markers.3ds", encode3ds(passengerMarkers(sample_)));
        }
        sample_.write("models.txt", settings_);

        const std::string textures = sample_.folder + "textures/";
        // The atlas pictures are taken only now, when every tinted shape has passed through
        // atlas_.adopt.
        writeFile(textures + "trim.png", atlas_.picture().encodePng());
        writeFile(textures + "trim_lit.png", atlas_.litPicture().encodePng());
        writeFile(textures + "shadow.png", shadowPicture().encodePng());
        copyBaked("onibus/panel.png", textures + "panel.png");
        copyBaked("onibus/panelLit.png", textures + "panel_lit.png");
        const std::string liveries = "onibus/" + sample_.bus().code + "/skins/";
        copyBaked(liveries + "default.png", textures + "paint.png");
        if (sample_.articulated()) copyBaked(liveries + "t1_default.png", textures + "paint_rear.png");
    }

private:
    // Parts that end up with one name merge into one object, so a name must settle the texture
    // too: the last one added wins.
    struct Piece {
        Shape shape;
        std::string texture;
    };

    // Tags have two spellings, and the two sample buses show one each: LEC becomes " LEC" on the
    // rigid bus and " _tex_external_lights_" on the articulated one. The leading space parts it
    // from what stands before.
    std::string spell(const MeshTag& tag) const {
        return " " + std::string(sample_.articulated() ? tag.word : tag.code);
    }

    void addFile(int number, const std::string& name, std::string_view bytes) {
        settings_.key(fmt::format("model{}", number), "models/" + name);
        writeFile(sample_.folder + "models/" + name, bytes);
    }

    // The rear tag keeps a rear section's pieces from merging with the front's pieces of the same
    // name.
    void add(std::string name, Shape shape, std::string texture) {
        if (section_ > 0) name += kFirstRearSectionTag.word;
        pieces_[name].shape += std::move(shape);
        pieces_[name].texture = std::move(texture);
    }

    void addTinted(std::string name, Shape shape) { add(std::move(name), atlas_.adopt(std::move(shape)), "trim.png"); }

    void addPart(const BusPart& part) {
        const auto role = std::ranges::find(kRoles, part.name, &PartRole::part);
        // The bus drives one object for each saloon light, and that is the front section's.
        const bool hasRole =
            role != std::end(kRoles) && (section_ == 0 || !role->tag.code.starts_with("LI") || role->tag.code == "LIC");
        // A part with a role stays even if it is not seen at rest, as a lamp may be. A rear saloon
        // light has lost its role above, so it stays only if it is seen at rest.
        if (!hasRole && !part.isSeenAtRest()) return;
        const std::string tags = hasRole ? spell(role->tag) : doorTag(part.name);
        // layFlat also writes to settings_, so a turning part should pass here once. Other parts
        // are simply placed where the built-in bus has them.
        const Shape shape =
            hasRole && role->pivotSection ? layFlat(part, role->pivotSection) : part.shape.placed(part.spot);
        switch (part.finish) {
        case Finish::Paint:
            // The skin tag follows the section, since front and rear are painted from separate
            // pictures.
            if (section_ == 0) return add("paint" + tags + spell({"SK1", "_skin001_"}), shape, "paint.png");
            return add("paint" + tags + spell({"SK2", "_skin002_"}), shape, "paint_rear.png");
        case Finish::Trim: return addTinted("trim" + tags, shape);
        case Finish::Gloss: return addTinted("gloss _ref001_" + tags, untextured(shape));
        case Finish::Glass: return addTinted("glass" + tags + spell(kTransparent), untextured(shape));
        // A panel part with a role is a lamp or tell-tale and keeps that tag; the rest of the
        // panel is tagged as lit by itself.
        case Finish::Panel: return add("panel" + (hasRole ? tags : spell(kSelfLit)), shape, "panel.png");
        case Finish::Sign: return add("sign" + tags + spell(kSelfLit), shape, "");
        case Finish::Screen:
        case Finish::Card: return add("plate" + tags, shape, "");
        default: return;
        }
    }

    // Puts all corners on one point of the atlas's plain field, so that no pattern shows and only
    // the tint is left.
    static Shape untextured(const Shape& shape) {
        return shape.changed([](Shape::Corner& corner) { corner.uv = uvIn(trimAtlas::plain, {}); });
    }

    // Reads door, side and leaf from the end of the name: "1R2 glass" gives the code 1R2 and the
    // word _rdoor_1x2_. A name that does not match gives an empty string, and thus no tag.
    std::string doorTag(const std::string& part) const {
        static const std::regex leaf("([1-3])([RL])([12]) (frame|glass|SK1)$");
        std::smatch found;
        if (!std::regex_search(part, found, leaf)) return {};
        const std::string code = found.str(1) + found.str(2) + found.str(3);
        return spell({code, fmt::format("_{}door_{}x{}_", toLower(found.str(2)), found.str(1), found.str(3))});
    }

    /// A mod's turning part is modelled with its axis upright, and the models file tilts it into place.
    Shape layFlat(const BusPart& part, const std::string& section) {
        settings_.section(section).position(part.spot.position);
        // The quarter turn here undoes the one in the returned mesh: with R as the part's
        // rotation, R * 90 * -90 is R again. Change one and the other must follow, or the part
        // stands askew.
        settings_.rotation(toEuler(fromEuler(part.spot.euler) * fromEuler({90, 0, 0})));
        if (section == "steering_wheel") {
            settings_.key("totalTurningAngle", 720);
        } else {
            settings_.key("maxAngle", panelAtlas::kDialSweep);
            // Any section but "speed" and the steering wheel is taken for the rev counter, so a
            // new turning part needs a branch of its own.
            settings_.key("maxValue", section == "speed" ? panelAtlas::kDialTopSpeed : panelAtlas::kDialTopRpm);
        }
        return part.shape.placed({part.spot.position, {-90, 0, 0}});
    }

    // kWords has entries for axles 0 to 2, and a higher axle would read past its end. The left
    // wheel of axle 2 gets the code WL3 or the word _wheel_rl2_.
    void addWheel(const BusWheel& wheel) {
        constexpr const char* kWords[] = {"_wheel_f{}_", "_wheel_r{}_", "_wheel_r{}2_"};
        const std::string code = fmt::format("W{}{}", wheel.left ? 'L' : 'R', wheel.axle + 1);
        // The format is picked at run time, which fmt accepts only through fmt::runtime.
        const std::string word = fmt::format(fmt::runtime(kWords[wheel.axle]), wheel.left ? 'l' : 'r');
        addTinted("tyre" + spell({code, word}), wheel.detailed.moved(wheel.hub));
    }

    void addShadow() {
        constexpr float kSpill = 0.7f;
        const BusDescription& bus = sample_.bus();
        const float front = bus.frontOf(section_), rear = bus.rearOf(section_);
        // The spill is shared by both sides, so the patch reaches 0.35 m past the body all round.
        // With front at 6 and rear at -6 it is 12.7 m long and centred on 0.
        const Shape patch = solids::plate(bus.body.width + kSpill, front - rear + kSpill);
        add("shadow" + spell(kTransparent), patch.placed({{0, 0.06f, (front + rear) / 2}, {90, 0, 0}}), "shadow.png");
    }

    /// A mod has nothing that bends, so each section's folds reach past the joint and slide into the other's.
    void addHalfOfBellows() {
        constexpr int kFolds = 7;
        const float joint = sample_.bus().z(sample_.bus().body.jointAt);
        for (int fold = 0; fold < kFolds; ++fold) {
            // In units of kHalfJoint, the front's folds run from 0.875 down to -0.625 in steps of
            // 0.25: four on its own side of the joint and three beyond. The rear's are the mirror
            // image.
            const float ahead = BusDescription::kHalfJoint * (1 - float(2 * fold + 1) / 8) * (section_ == 0 ? 1 : -1);
            // With the bus straight, the three folds beyond the joint fall on the other section's
            // first ones. Being 3% narrower, they sit inside those instead of sharing their
            // surface.
            const float size = fold < 4 ? 1 : 0.97f;
            addTinted("trim", sample_.model.bellowsFold.changed([&](Shape::Corner& corner) {
                corner.position = corner.position * Vec3(size, 1, 1) + kForward * (joint + ahead);
            }));
        }
    }

    // Held by reference, so the sample must outlive the writer.
    const SampleBus& sample_;
    int section_ = 0;
    TintAtlas atlas_;
    // Keyed by the full object name, tags included; the map's sorting also fixes the order of
    // objects in the file.
    std::map<std::string, Piece> pieces_;
    IniText settings_;
};

} // namespace

// One writer takes all sections, so that they share one atlas, one set of files and one
// models.txt.
void writeModels(const SampleBus& sample) {
    ModelWriter writer(sample);
    for (int section = 0; section < sample.bus().sectionCount(); ++section) writer.addSection(section);
    writer.save();
}

} // namespace vantor::samples
