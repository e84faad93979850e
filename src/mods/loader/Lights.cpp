// The lights file, and the pictures with which the models' lamps glow.
#include "bus/QENControlesBus.h"
#include "core/QenUtils.h"
#include "core/UnusableFile.h"
#include "mods/loader/CarregaModBusV1.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Template.h"

namespace vantor {
namespace {

// Pairs a section prefix with the holders, listed by body part, on which its lamps hang. "brake_"
// reads brake_1, brake_2 and so on up to the first gap.
constexpr std::pair<const char*, SetupModsQenBus::PerBody<Object> SetupModsQenBus::*> kLampLists[] = {
    {"right_blinker_", &SetupModsQenBus::parentSetaDireita},
    {"left_blinker_", &SetupModsQenBus::parentSetaEsquerda},
    {"reverse_", &SetupModsQenBus::parentRe},
    {"low_beam_", &SetupModsQenBus::parentFarolBaixo},
    {"high_beam_", &SetupModsQenBus::parentFarolAlto},
    {"brake_", &SetupModsQenBus::parentFreio},
};

constexpr std::pair<const char*, TexturePtr BusLamps::*> kLitPictures[] = {
    {"cockpitLightsOn", &BusLamps::imgPainelAceso},      {"cockpitBackgroundOn", &BusLamps::imgFundoPainelAceso},
    {"pointersLightsOn", &BusLamps::imgPonteirosAcesos}, {"externalLightsOn", &BusLamps::texLanternasExtAcesas},
    {"internalLightsOn", &BusLamps::imgInteriorAceso},   {"stopRequestLightsOn", &BusLamps::imgParadaSolicitadaAcesa},
    {"passengerLightsOn", &BusLamps::texLampadasAcesa},
};

// The position goes to `parentesco`, while range and intensity go to the light itself.
void ConfiguraPointLight(const ModSection& secao, Object& parentesco, Light& luz) {
    // An absent section switches the lamp off. One that is present but bare keeps it, at 0, 0, 0
    // with range 5 and intensity 1.
    if (!secao.exists()) return luz.object().setActive(false);
    parentesco.setLocalPosition(secao.LePosicaoVector3());
    luz.range = secao.number("range", 5, span::kLightRange);
    luz.intensity = secao.number("intensity", 1, span::kLightIntensity);
    luz.shadows = Light::Shadows::None;
}

} // namespace

// scriptSetupMods and its holders must be set before this runs.
void CarregaModBusV1::loadLights(const ModIni& file) {
    const SetupModsQenBus& setup = *scriptSetupMods;
    bus_->intervaloDasSetas = file["lights_settings"].number("blinking_speed", 0.8f, span::kBlink);
    // Without its section a projector is put at 0, 0, 0, the origin of its parent.
    setup.posProjectorFarolAlto->setLocalPosition(file["high_beam_projector"].LePosicaoVector3());
    setup.posProjectorFarolBaixo->setLocalPosition(file["low_beam_projector"].LePosicaoVector3());
    for (const auto& [prefix, holders] : kLampLists) CriaLuzesDeTexturaPlana(file, prefix, setup.*holders);
    ConfiguraPointLight(file["interior_light_1"], *setup.parentLuzInterna1, *setup.luzInterna1);
    ConfiguraPointLight(file["interior_light_2"], *setup.parentLuzInterna2, *setup.luzInterna2);
    ConfiguraPointLight(file["interior_light_3"], *setup.parentLuzInterna3, *setup.luzInterna3);
    ConfiguraPointLight(file["interior_lights_combined"], *setup.parentLuzUnicaMobile, *setup.luzInternaUnicaMobile);
}

void CarregaModBusV1::CriaLuzesDeTexturaPlana(const ModIni& file, std::string_view nome,
                                              const SetupModsQenBus::PerBody<Object>& holders) const {
    for (const ModSection& section : file.numbered(nome)) {
        const Ref<Object> quad = instantiate(Resources::load<Template>("acessoriosRT/QuadLuzes"));
        // The file counts body parts from 1 and the list from 0, so articulated_part=2 hangs the
        // quad on holders[1]. The index is used only once bodyPart has accepted the number.
        if (const int part = section.integer("articulated_part", 1, span::kBodyPart); bodyPart(part))
            quad->setParent(holders[part - 1]);
        // The pose is set after setParent, so that the mod's numbers count from the holder.
        quad->setLocalPosition(section.LePosicaoVector3());
        quad->setLocalEuler(section.LeRotacaoVector3());
        quad->setLocalScale(section.LeScaleVector3());
        const auto path = section.path(filestexturesFolder, "picture");
        // Without the key, or when the file is not found or does not load, this is null and the
        // quad keeps the texture of its template.
        if (const TexturePtr picture =
                path && findModFile(*path, "Lamp picture left out: ") ? QenUtils::CarregaTextura(*path) : nullptr)
            quad->get<Renderer>()->material().texture = picture;
    }
}

// Overwrites the field of each row: a key that is absent, or a picture that does not load, leaves
// null there.
void CarregaModBusV1::loadLitPictures(const ModSection& names) {
    for (const auto& [key, field] : kLitPictures) {
        const auto path = names.path(filestexturesFolder, key);
        (*bus_).*field = path ? QenUtils::CarregaTextura(*path) : nullptr;
    }
    // Must follow the loop, when both fields are known. A mod that gives cockpitLightsOn alone
    // gets that picture as the background too; with neither, both stay null.
    if (!bus_->imgFundoPainelAceso) bus_->imgFundoPainelAceso = bus_->imgPainelAceso;
}

} // namespace vantor
