/*
 * Gathers in one struct the texts that identify input actions, together with three values that
 * tune keyboard steering. The texts are compile-time constants, while the tuning values are
 * writable and shared by the whole program, so a write in one place is seen by every reader.
 * Nothing here needs an instance or a source file of its own, as the members are static and
 * inline.
 */
#pragma once

namespace vantor {

/// The names of the input actions. What they are bound to is in data/bindings.json.
struct QenInputConstants {
    // Each text is a key, not a caption: changing one without the same change in
    // data/bindings.json parts the action from its binding. Compare them by content, since equal
    // literals need not share an address.
    static constexpr const char* strLeftBlinker = "Left Blinker";
    static constexpr const char* strRightBlinker = "Right Blinker";
    static constexpr const char* strTurnOffBlinkers = "Turn off Blinkers";
    static constexpr const char* strTurnOnElectric = "Turn on Electric";
    // Starting and stopping the engine are two actions, so a binding can ask for one state
    // outright instead of toggling.
    static constexpr const char* strTurnOnEngine = "Turn on Engine";
    static constexpr const char* strTurnOffEngine = "Turn off Engine";
    // Automatic and manual gearboxes have separate names even for neutral and reverse, so one key
    // for both boxes must be bound under both names.
    static constexpr const char* strAutomaticNeutral = "Automatic Neutral";
    static constexpr const char* strAutomaticDrive = "Automatic Drive";
    static constexpr const char* strAutomaticReverse = "Automatic Reverse";
    static constexpr const char* strManualNeutral = "Manual Neutral";
    static constexpr const char* strManualReverse = "Manual Reverse";
    static constexpr const char* strManualGear1 = "Manual Gear 1";
    static constexpr const char* strManualGear2 = "Manual Gear 2";
    static constexpr const char* strManualGear3 = "Manual Gear 3";
    static constexpr const char* strManualGear4 = "Manual Gear 4";
    static constexpr const char* strManualGear5 = "Manual Gear 5";
    static constexpr const char* strManualGear6 = "Manual Gear 6";
    // Distinct from "Joy Clutch" below; the two texts are bound separately.
    static constexpr const char* strClutch = "Clutch";
    static constexpr const char* strInternalLights1 = "Internal Lights 1";
    static constexpr const char* strInternalLights2 = "Internal Lights 2";
    static constexpr const char* strInternalLights3 = "Internal Lights 3";
    static constexpr const char* strLowBeam = "Low Beam";
    static constexpr const char* strHighBeam = "High Beam";
    static constexpr const char* strEmergencyLights = "Emergency Lights";
    static constexpr const char* strHorn = "Horn";
    static constexpr const char* strHandbrake = "Handbrake";
    static constexpr const char* strAirConditioning = "Air Conditioning";
    // These two name a step up or down, unlike the manual names above, which each name a fixed
    // gear.
    static constexpr const char* strManualGearUp = "Manual Gear Up";
    static constexpr const char* strManualGearDown = "Manual Gear Down";
    static constexpr const char* strCustomDisplayUp = "Custom Display Up";
    static constexpr const char* strCustomDisplayDown = "Custom Display Down";
    static constexpr const char* strControlSelection = "Control Selection";
    static constexpr const char* strScreenshot = "Screenshot";
    static constexpr const char* strPause = "Pause";
    static constexpr const char* strCamera1 = "Camera 1";
    static constexpr const char* strCamera2 = "Camera 2";
    static constexpr const char* strCamera3 = "Camera 3";
    static constexpr const char* strExtraControls = "Extra Controls";
    static constexpr const char* strWeatherAndClimate = "Weather and Climate";
    // Doors are numbered per side, so 1 to 4 occur twice and the side in the text is what tells
    // them apart.
    static constexpr const char* strRightDoor1 = "Right Door 1";
    static constexpr const char* strRightDoor2 = "Right Door 2";
    static constexpr const char* strRightDoor3 = "Right Door 3";
    static constexpr const char* strRightDoor4 = "Right Door 4";
    static constexpr const char* strLeftDoor1 = "Left Door 1";
    static constexpr const char* strLeftDoor2 = "Left Door 2";
    static constexpr const char* strLeftDoor3 = "Left Door 3";
    static constexpr const char* strLeftDoor4 = "Left Door 4";
    static constexpr const char* strFreeCamera = "Free Camera";
    static constexpr const char* strAltKeyAndMouseControl = "Alt Key and Mouse Control";
    static constexpr const char* strOpenWindows = "Open Windows";
    static constexpr const char* strOpenDriverWindow = "Open Driver Window";
    static constexpr const char* strOpenEmergencyExit = "Open Emergency Exit";
    static constexpr const char* strParasol = "Parasol";
    static constexpr const char* strWipers = "Wipers";
    static constexpr const char* strResetCam = "Reset Cam";
    // The text is shorter than the identifier suggests: bindings must say "Buttons Cam".
    static constexpr const char* strButtonsCamera = "Buttons Cam";
    // The Joy names have one entry for steering to both sides, whereas the key names below need
    // one per side.
    static constexpr const char* strJoySteeringWheel = "Joy Steering Wheel";
    static constexpr const char* strJoyThrottle = "Joy Throttle";
    static constexpr const char* strJoyBrake = "Joy Brake";
    static constexpr const char* strJoyClutch = "Joy Clutch";
    // The texts of this group carry no "Key" prefix, though their identifiers do; "Throttle" and
    // "Joy Throttle" are two different actions.
    static constexpr const char* strKeyThrottle = "Throttle";
    static constexpr const char* strKeyBrake = "Brake";
    static constexpr const char* strKeyLeftTurn = "Left Turn";
    static constexpr const char* strKeyRightTurn = "Right Turn";
    // Here the identifier and the text share no wording, so search for both when tracing a
    // binding.
    static constexpr const char* strMovimentarCamera2 = "Toggle 2nd Monitor Movement";
    static constexpr const char* strAlternarPosCamera2 = "Change 2nd Monitor Cam Position";
    static constexpr const char* strBagageiro = "Bagageiro";

    // The keyboard scheme copies these from its options every frame.
    static inline bool usarSensibilidadeTeclado = true;
    // With steering running from -1 to 1, the way from centre to full lock takes 1 / 0.43, about
    // 2.3 seconds, and from lock to lock about 4.7.
    static inline float tecladoMovementRate = 0.43f;   ///< Steering per second toward a pressed side.
    // Faster than the rate above: from full lock back to the centre takes 1 / 0.64, about 1.6
    // seconds.
    static inline float tecladoAutoCenterRate = 0.64f; ///< Steering per second back to the centre.
};

} // namespace vantor
