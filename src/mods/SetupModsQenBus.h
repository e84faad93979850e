#pragma once

#include <array>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vantor {

class AudioSource;
class ConfigurableJoint;
class Light;
class ModularWheel;

/// The chassis parts of a base bus, to which the mod loader attaches a mod's models, wheels, lights and cameras.
class SetupModsQenBus : public Component {
public:
    /// The main body and the two rear sections.
    template <class T> using PerBody = std::array<Ref<T>, 3>;
    /// From the front.
    template <class T> using PerAxle = std::array<Ref<T>, 6>;

    Ref<Object> rootWheelColliders, rootWheelMeshes;
    PerAxle<Object> parentLeftWheel, parentRightWheel;
    PerAxle<ModularWheel> clLeftWheel, clRightWheel;
    Ref<AudioSource> AudSourceOffRoad;
    Ref<Object> smokeParticles;
    PerBody<Object> CoM, Ackerman;

    Ref<Object> camLeftMirror, camRightMirror, camMiddleMirror;
    Ref<Object> posDriverHead, posPassengerCam, posDriverHumanoid, posTicketTakerHumanoid;

    Ref<Object> posProjectorFarolBaixo, posProjectorFarolAlto;
    Ref<Object> parentLuzUnicaMobile, parentLuzInterna1, parentLuzInterna2, parentLuzInterna3;
    Ref<Object> parentLuzParadaSolicitadaPainel, parentPiscaAlerta;
    PerBody<Object> parentFarolAlto, parentFarolBaixo, parentSetaDireita, parentSetaEsquerda, parentRe, parentFreio;
    Ref<Light> luzInterna1, luzInterna2, luzInterna3, luzInternaUnicaMobile;

    Ref<Object> rootT1Tech, rootT1Meshes, rootT2Tech, rootT2Meshes;
    Ref<ConfigurableJoint> jointT1, jointT2;
};

/// Holds the path of a mod's script file, which is never run.
class carregaModScript : public Component {
public:
    std::string scriptMain1 = "zzz";
};

} // namespace vantor
