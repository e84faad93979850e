/*
 * Builds a bus from the OBJ models and settings files that a mod names, and puts the player's
 * camera on it. CarregaBusaoAgora makes an instance of the template and runs ObjBusAssembly on it
 * within buildWhole. The assembly reads a descriptor, which names a models file and a physics
 * file, and applies both through ObjBusSettings. If it throws, the new bus is destroyed and the
 * player is told. Otherwise handOverTo switches the old bus's controls off and points the camera
 * at the new one, so the old bus is not touched until the build has succeeded.
 */
#include "mods/obj/CarregaBusao.h"

#include "bus/QENControlesBus.h"
#include "controls/cameras/MouseOrbitCamera.h"
#include "core/QENIni.h"
#include "core/UnusableFile.h"
#include "core/VantorPaths.h"
#include "menus/translation/SceneTranslation.h"
#include "mods/ModNumbers.h"
#include "mods/obj/VeiculoSimples.h"
#include "platform/files/Files.h"
#include "platform/files/Log.h"
#include "platform/files/Text.h"
#include "platform/formats/ObjLoader.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Template.h"
#include "platform/ui/MessageBox.h"
#include "platform/vehicle/WheelCollider.h"

namespace vantor {
namespace {

// The index is the wheel slot in VeiculoSimples, and addWheel derives the axle from it: slots 0
// and 1 are axle 1, slots 2 and 3 axle 2. Reordering the keys would give wheels the wrong axle's
// settings.
constexpr const char* kWheelKeys[] = {"modelWheelFL", "modelWheelFR", "modelWheelRL", "modelWheelRR"};

// Pairs a key of the models file with the controller's lamp that its model lights, as a pointer to
// member, so that addLamps can fill them in one loop.
constexpr std::pair<const char*, BusLamp BusLamps::*> kLampKeys[] = {
    {"modelLeftBlinkers", &BusLamps::texObjSetasE},     {"modelRightBlinkers", &BusLamps::texObjSetasD},
    {"modelReverseLights", &BusLamps::texObjSetasRe},   {"modelLowBeam", &BusLamps::texObjLuzFarolBaixo},
    {"modelHighBeam", &BusLamps::texObjLuzFarolAlto},   {"modelBreakLights", &BusLamps::texObjSetasFreio},
    {"modelBreakLights2", &BusLamps::texObjSetasFreio2}};

// These models are only hung on the bus; addInterior does not hand them to the controller as
// addLamps does with its own.
constexpr const char* kInteriorKeys[] = {
    "modelBusOn",           "modelCockpitLeftBlinkers", "modelCockpitRightBlinkers", "modelCockpitLowBeam",
    "modelCockpitHighBeam", "modelCockpitHandbrake",    "modelCockpitStopRequested", "modelInteriorStopRequested"};

} // namespace

/// One of the OBJ bus's files, whose numbers are read within what a bus can have.
class ObjBusSettings {
public:
    // Lets ObjBusAssembly hold its two settings as members before the descriptor has told it which
    // files to open.
    ObjBusSettings() = default;
    explicit ObjBusSettings(const std::string& path) : path_(path) {
        // When the file is not found, path_ keeps the name that was asked for, so that messages
        // can still give it, and the numbers come from their fallbacks.
        if (const auto file = findModFile(path, "Settings file left out: ")) {
            path_ = *file;
            ini_ = QENIni(*file);
            numbers_ = NumberSource(*file);
        }
    }

    std::string text(std::string_view key) const { return ini_.Get(key); }
    const std::string& path() const { return path_; }

    // A key that is absent hands an empty optional on, which leads to the fallback. With one comma
    // and no point, 0,52 is read as 0.52; 1.234,5 and 1,2,3 go on unchanged.
    float number(std::string_view key, float fallback, Span span) const {
        std::optional<std::string> value;
        if (ini_.Has(key)) value = ini_.Get(key);
        // A lone comma is a decimal point in these files.
        if (value && !contains(*value, ".") && std::ranges::count(*value, ',') == 1)
            std::ranges::replace(*value, ',', '.');
        return numbers_.number("", key, value, fallback, span);
    }

    // The axis letter is added to the key, so modelRot reads modelRotX, modelRotY and modelRotZ.
    // Each axis falls back by itself.
    Vec3 triple(const std::string& key, float fallback, Span span) const {
        return {number(key + "X", fallback, span), number(key + "Y", fallback, span),
                number(key + "Z", fallback, span)};
    }

private:
    std::string path_;
    QENIni ini_;
    NumberSource numbers_{""};
};

namespace {

QENIni readIni(const std::string& path) {
    const auto file = findModFile(path, "Settings file left out: ");
    return file ? QENIni(*file) : QENIni();
}

/// Puts the files that a mod names onto a fresh rig.
class ObjBusAssembly {
public:
    // File names are joined to the folder as they are, so the folder must end in a slash; the
    // descriptor's path is already complete.
    ObjBusAssembly(const std::string& descriptorPath, std::string folder, Object& bus)
        : folder_(std::move(folder)), bus_(bus) {
        const QENIni descriptor = readIni(descriptorPath);
        // A descriptor that is missing, or that lacks these keys, leads to the two default names
        // in the mod's folder.
        parts_ = ObjBusSettings(folder_ + descriptor.Get("busModels", "_models.ini"));
        physics_ = ObjBusSettings(folder_ + descriptor.Get("busPhysics", "_physics.ini"));
    }

    void run() {
        applyPhysics();
        bool seen = false;
        for (const char* key : {"modelBase", "modelBase2", "modelBase3", "modelBase4", "modelBase5"}) {
            // The part is added before seen is looked at, so later body models are still loaded
            // once one has been found. A file that loads but has nothing to draw does not count.
            const auto part = addPart(key);
            seen = seen || (part && !part->getAllInChildren<Renderer>().empty());
        }
        // Thrown out of run, this makes the caller destroy the bus; without it the player could be
        // handed a bus that cannot be seen.
        if (!seen)
            throw std::runtime_error(
                fmt::format("{}: it names no body to draw: no modelBase to modelBase5 gives an object", parts_.path()));
        for (int slot = 0; slot < VeiculoSimples::kWheels; ++slot) addWheel(slot);
        addWindowsAndDoors();
        addLamps();
        addInterior();
    }

private:
    // Three outcomes: a key without a name gives nothing, a missing file is left out, and a file
    // that is there but cannot be loaded throws, which ends the whole bus. Callers must expect an
    // empty result.
    Ref<Object> addPart(const std::string& key) {
        const std::string name = parts_.text(key);
        if (name.empty()) return {};
        const std::string path = folder_ + name;
        if (!findModFile(path, "Model left out: ")) return {};
        try {
            // loadObj takes a base folder without its last slash and a path relative to it, so
            // folder_ must start with objBusFolder. With a base of a/b/, the path a/b/bus/x.obj
            // becomes a/b and bus/x.obj.
            const std::string folder = VantorPaths::objBusFolder();
            const std::string base = folder.substr(0, folder.size() - 1);
            Object& part = loadObj(base, path.substr(folder.size()), [](auto lead, auto& file, auto reason) {
                logUnusableFile(Log::Level::Warning, lead, file, reason);
            });
            // The bus is passed twice, as the pose to take and as the parent to hang on.
            CarregaBusao::AjeitaPosicao(part, bus_, parts_.triple("modelRot", 0, span::kAngle), bus_);
            return part;
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
        }
    }

    void addGlass(const std::string& key, const std::string& alphaKey) {
        if (const auto part = addPart(key))
            CarregaBusao::AplicaTransparenciaNoObj(*part, parts_.number(alphaKey, 1, span::kShare));
    }

    // The pointers are used without a test, so the template must carry a RigidBody, a
    // VeiculoSimples and a BoxCollider. Every value has a fallback, and a mod without a physics
    // file still gets a mass of 3500 and a box of 1 x 1 x 1.
    void applyPhysics() {
        RigidBody& body = *bus_.get<RigidBody>();
        body.setMass(physics_.number("rigidbody_mass", 3500, span::kBodyMass));
        body.setDrag(physics_.number("rigidbody_drag", 0, span::kDrag));
        body.setAngularDrag(physics_.number("rigidbody_angularDrag", 0, span::kDrag));
        VeiculoSimples& vehicle = *bus_.get<VeiculoSimples>();
        vehicle.torque = float(physics_.number("qencontrol_torque", 2500, span::kTorque));
        vehicle.estabilidadeForca = float(physics_.number("qencontrol_stable_force", 1500, span::kForce));
        vehicle.estabilidadeXvel = float(physics_.number("qencontrol_stable_xvel", 1000, span::kForce));
        BoxCollider& box = *bus_.get<BoxCollider>();
        box.setCenter(physics_.triple("boxCollider_centerPos", 0, span::kPosition));
        box.setSize(physics_.triple("boxCollider_size", 1, span::kBoxSize));
    }

    void addWheel(int slot) {
        const std::string key = kWheelKeys[slot];
        const auto model = addPart(key);
        // A wheel without a model gets no pivot and no collider either, so its slot in the vehicle
        // stays as the template had it.
        if (!model) return;
        const Vec3 centre = parts_.triple(key + "_centerPos", 0, span::kPosition);
        Object& pivot = bus_.addChild(key + " pivot", centre);
        model->setParent(pivot);
        VeiculoSimples& vehicle = *bus_.get<VeiculoSimples>();
        // The pivot takes the wheel's pose, so that the model turns about its centre wherever its own origin lies.
        vehicle.MeshRodas[slot] = pivot;
        // The collider is a child of the bus and not of the pivot, so it does not turn with the
        // model. Both start from the same centre.
        vehicle.ColisorRodas[slot] = bus_.addChild(key + " collider", centre).add<WheelCollider>();
        // Whole division gives the axle: slots 0 and 1 give 1, slots 2 and 3 give 2.
        CarregaBusao::AjustaWheelCollider(physics_, *vehicle.ColisorRodas[slot], 1 + slot / 2);
    }

    void addWindowsAndDoors() {
        addGlass("modelWindows", "modelWindows_alpha");
        addGlass("modelDestinationDisplayGlass", "modelDestinationDisplayGlass_alpha");
        addPart("modelDestinationDisplay");
        addPart("modelLineDisplay");
        // For RightDoor1 and leaf x1 the keys are modelRightDoor1x1, modelRightDoor1x1Glass and
        // modelRightDoor1x1Rain. The glass of the doors shares its alpha with the windows.
        forEachDoor([&](const std::string& door) {
            for (const char* leaf : {"x1", "x2"}) {
                const std::string key = "model" + door + leaf;
                addPart(key);
                addGlass(key + "Glass", "modelWindows_alpha");
                addPart(key + "Rain");
            }
        });
    }

    void addLamps() {
        QENControlesBus& controller = *bus_.get<QENControlesBus>();
        // The lamp gets the last child of the loaded model, or the model itself when it has none:
        // with three children, child 2 is taken. A lamp without a model is left as it was.
        for (const auto& [key, lamp] : kLampKeys)
            if (const auto part = addPart(key))
                (controller.*lamp).object[Completo] =
                    part->childCount() > 0 ? part->child(part->childCount() - 1) : part;
    }

    void addInterior() {
        for (const char* key : kInteriorKeys) addPart(key);
        for (int section = 1; section <= 3; ++section) addPart(fmt::format("modelInteriorLights_Section{}", section));
        forEachDoor([&](const std::string& door) { addPart("modelInteriorLights_" + door); });
        addPart("modelCockpitBase");
        forEachDoor([&](const std::string& door) { addPart("modelCockpit_Button" + door); });
        // Each pane has an alpha of its own, such as modelInternalGlass2_alpha, with 1 as the
        // fallback.
        for (int pane = 1; pane <= 3; ++pane)
            addGlass(fmt::format("modelInternalGlass{}", pane), fmt::format("modelInternalGlass{}_alpha", pane));
    }

    // Visits RightDoor1 to RightDoor3, then LeftDoor1 to LeftDoor3. The keys of the doors, their
    // lights and their buttons are built from these names, so they stay in step.
    static void forEachDoor(const std::function<void(const std::string&)>& visit) {
        for (const char* side : {"RightDoor", "LeftDoor"})
            for (int number = 1; number <= 3; ++number) visit(fmt::format("{}{}", side, number));
    }

    std::string folder_;
    Object& bus_;
    ObjBusSettings parts_;
    ObjBusSettings physics_;
};

} // namespace

// The strings are taken by value because a coroutine keeps its parameters in its own frame, while
// references could outlive what the caller passed.
Routine CarregaBusao::CarregaBusaoAgora(std::string pathDoBusMod, std::string pastaDoBusMod, Ref<Object> entryPoint) {
    if (!entryPoint || !findModFile(pathDoBusMod, "OBJ bus left out: ")) co_return;
    Ref<Object> bus;
    // Whole, so that the controller finds its lamps when it is created, and a bad file changes nothing.
    buildWhole([&] {
        bus = instantiate(Resources::load<Template>("BUSBASETESTE"), entryPoint->position(), entryPoint->rotation());
        try {
            ObjBusAssembly(pathDoBusMod, pastaDoBusMod, *bus).run();
        } catch (const std::runtime_error& error) {
            Log::error("Cannot load the bus: {}", error.what());
            // Destroyed at once, and within buildWhole, so that the half-built bus is gone before
            // the test of bus below.
            bus->destroyNow();
            std::string reason = error.what();
            if (reason.starts_with(VantorPaths::pastaMods + "/")) reason.erase(0, VantorPaths::pastaMods.size() + 1);
            MessageBox::show(fmt::format(
                "{}\n\n{}{}", inLanguage("Não foi possível carregar o mod:", "The mod could not be loaded:"), reason,
                inLanguage("\n\nO ônibus continua o mesmo.", "\n\nThe bus stays as it was.")));
        }
    });
    // After a failure the reference reads as empty, since its object was destroyed, and the camera
    // stays with the old bus.
    if (bus) handOverTo(*bus);
}

void CarregaBusao::handOverTo(Object& bus) {
    MouseOrbitCamera& camera = *object().get<MouseOrbitCamera>();
    // There may be no old bus, in which case nothing has to be switched off.
    if (const auto old = camera.Target) {
        for (const Ref<Component>& part :
             {Ref<Component>(old->get<VeiculoSimples>()), Ref<Component>(old->get<QENControlesBus>())})
            if (part) part->setEnabled(false);
        // The old bus may still stand on the start point.
        for (const auto& collider : old->getAllInChildren<Collider>())
            Physics::ignoreCollision(*collider, *bus.get<BoxCollider>());
    }
    // Used without a test on the next line, so the template must have this path.
    const auto head = bus.findChild("CamPos/CabecaMotorista");
    camera.Target = bus;
    camera.PosicaoCamF1 = head->findDescendant("Motorista");
    camera.PosicaoCamF2 = bus.findChild("CamPos/Tras");
    camera.scriptQenControlesBus = bus.get<QENControlesBus>();
    // Hangs the camera's own object on the driver's place, so PosicaoCamF1 has to be set before
    // this.
    object().setParent(camera.PosicaoCamF1);
    // Called last, when the target, both places and the controller already belong to the new bus.
    camera.CameraF3();
}

void CarregaBusao::AjeitaPosicao(Object& modeloNovo, const Object& posicaoDeEntrada, Vec3 rotacao, Object& objetoPai) {
    // Multiplying on the right turns the model about the entry's own axes, after the entry's
    // rotation. The model's origin lands on the entry's position, so parts modelled around one
    // common origin fit together.
    modeloNovo.setPose(posicaoDeEntrada.position(), posicaoDeEntrada.rotation() * fromEuler(rotacao));
    modeloNovo.setParent(objetoPai);
}

// Keys carry the axle as a prefix, such as axle2_spring, so both wheels of an axle get the same
// values. Missing keys fall back one by one.
void CarregaBusao::AjustaWheelCollider(const ObjBusSettings& arquivoIniDaFisica, WheelCollider& rodaPraAjustar,
                                       int eixo) {
    const auto read = [&](std::string_view key, float fallback, Span span) {
        return arquivoIniDaFisica.number(fmt::format("axle{}_{}", eixo, key), fallback, span);
    };
    using namespace span;
    WheelCollider& wheel = rodaPraAjustar;
    wheel.mass = read("mass", 50, kWheelMass);
    wheel.radius = read("wheelRadius", 0.52f, kWheelRadius);
    wheel.wheelDampingRate = read("wheelDampingRate", 0.25f, kFriction);
    wheel.suspensionDistance = read("suspensionDistance", 0.3f, kTravel);
    wheel.forceAppPointDistance = read("forceAppPointDistance", 0, {-5, 5, "m"});
    wheel.springRate = read("spring", 35000, kSpring);
    wheel.damperRate = read("damper", 4500, kDamper);
    wheel.targetPosition = read("targetPosition", 0.5f, kShare);
    wheel.tyre.forward = {
        read("fwdFriction_extremumSlip", 0.4f, kTyreCurve), read("fwdFriction_extremumValue", 1, kTyreCurve),
        read("fwdFriction_asymptoteSlip", 0.8f, kTyreCurve), read("fwdFriction_asymptoteValue", 0.8f, kTyreCurve),
        read("fwdFriction_stiffness", 1, kTyreCurve)};
    // The asymptote's slip has no key of its own, and mods are tuned to that.
    wheel.tyre.sideways = {
        read("sideFriction_extremumSlip", 0.2f, kTyreCurve), read("sideFriction_extremumValue", 1, kTyreCurve),
        read("sideFriction_extremumValue", 0.5f, kTyreCurve), read("sideFriction_asymptoteValue", 0.75f, kTyreCurve),
        read("sideFriction_stiffness", 1, kTyreCurve)};
}

// Reaches the object and its direct children, but nothing deeper.
void CarregaBusao::AplicaTransparenciaNoObj(Object& objetoTransparente, float nivelDaTransparencia) {
    AplicaTransparenciaNaTextura(objetoTransparente, nivelDaTransparencia);
    for (Object* child : objetoTransparente.childList()) AplicaTransparenciaNaTextura(*child, nivelDaTransparencia);
}

void CarregaBusao::AplicaTransparenciaNaTextura(Object& objetoAlvo, float nivelDaTransparencia) {
    const auto renderer = objetoAlvo.get<Renderer>();
    // An object that only groups others has no renderer and is passed over.
    if (!renderer) return;
    renderer->material().shader = Shader::Blended;
    // The blended shader set above is what lets this alpha show; values outside 0 to 1 are brought
    // to the nearer end.
    renderer->material().color.a = clamp01(nivelDaTransparencia);
}

} // namespace vantor
