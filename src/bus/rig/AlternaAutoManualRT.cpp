#include "bus/rig/AlternaAutoManualRT.h"

#include "bus/QENControlesBus.h"
#include "bus/rig/removeComponents.h"
#include "controls/bridges/QenModularInvertWheelRotation.h"
#include "controls/bridges/VehicleStandardInputQen.h"
#include "core/QENCONTROL.h"
#include "platform/vehicle/classic/ClassicVehicle.h"
#include "platform/vehicle/classic/RigidBodyPause.h"
#include "platform/vehicle/modular/ModularVehicle.h"
#include "platform/vehicle/modular/VehicleBehaviour.h"
#include "sound/ImpactAudio.h"
#include "sound/VehicleAudioQen.h"

namespace vantor {

void AlternaAutoManualRT::onCreate() {
    const bool modular = QENCONTROL::usarBusManual || QENCONTROL::usarNovoAutomatico;
    if (const auto scriptQenCtrl = object().get<QENControlesBus>()) {
        scriptQenCtrl->ehCambioManual = QENCONTROL::usarBusManual;
        scriptQenCtrl->scriptCarroTipo = modular ? tipoControleCarro::Modular : tipoControleCarro::Classico;
    }
    if (modular) {
        removeComponents<RigidBodyPause, VehicleAudioQen, ClassicVehicle, VehicleStandardInputQen>(object());
    } else {
        // The telemetry, the audio and the three inputs are all behaviours of the vehicle.
        removeComponents<QenModularInvertWheelRotation, VehicleBehaviour, ModularVehicle, ImpactAudio>(object());
    }
    // Switched off too, or they would carry the bus along with the other rig's until the frame ends.
    if (const auto wheels = modular ? rodasClassico : rodasModular) {
        wheels->setActive(false);
        wheels->destroy();
    }
    destroy();
}

} // namespace vantor
