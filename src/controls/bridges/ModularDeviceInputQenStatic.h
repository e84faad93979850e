/*
 * Declares a component made of public data alone: options and raw device readings held per
 * instance, beside four static values shared by the whole program.
 */
#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace vantor {

class QENControlesBus;

/// The settings of a steering wheel. It only holds them: nothing reads them while driving.
class ModularDeviceInputQenStatic : public Component {
public:
    enum class DeviceModel { LogitechG27, TrustmasterT500RS };

    // One copy serves every instance, so these values outlive any single component and a second
    // one would overwrite them. Being inline, they need no definition in a source file.
    static inline float volanteSteering = 0;
    static inline float volanteAcelerador = 0;
    static inline float volanteFreio = 0;
    static inline float volanteEmbreagem = 0;

    Ref<QENControlesBus> scriptQenControlesBus;
    int selectedDevice = 0;
    DeviceModel deviceModel = DeviceModel::LogitechG27;
    bool inverterAceleradorEEmbreagemT = false;
    float digitalHandbrakeRate = 2;
    float steeringNonLinearBias = 0.5f;
    int axisCountForClutch = 5;
    bool fallbackToStandardInput = true;
    // Each range is a separate minimum and maximum; nothing here keeps the first below the second.
    float throttleRangeMin = 0, throttleRangeMax = 1;
    float brakeRangeMin = 0, brakeRangeMax = 1;
    float clutchRangeMin = 0, clutchRangeMax = 1;

    // The device's raw state.
    std::string deviceName, deviceCaps, rgbButtons;
    int lX = 0, lY = 0, lZ = 0, lRx = 0, lRy = 0, lRz = 0;
    int rglSlider0 = 0, rglSlider1 = 0;
    int rgdwPOV0 = 0, rgdwPOV1 = 0, rgdwPOV2 = 0, rgdwPOV3 = 0;
};

} // namespace vantor
