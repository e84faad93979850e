#pragma once

#include <array>
#include <string>
#include <vector>

#include "mods/SetupModsQenBus.h"
#include "mods/loader/ModIni.h"
#include "platform/render/Material.h"

namespace vantor {

class ModularVehicle;
class QENCadaPortaBus;
class QENControlesBus;
class Renderer;

/// Builds a bus from a mod's files: it makes one of the base buses, then dresses and tunes it. One component serves
/// one load. The formats are in docs/modding.md, and each group of steps is in the file that is named beside it.
///
/// The bus stands unrotated at the world's origin throughout, so the models' coordinates are also the world's and
/// those of every body part.
class CarregaModBusV1 : public Component {
public:
    /// Why a load gave no bus: the file to mend, and what is wrong with it.
    struct Failure {
        std::string file, reason;
    };

    /// `idDoBus` names the mod's main file and `arqSkinDaPasta` its livery's. Gives the bus's root, or none and
    /// then `failure()` says why.
    Ref<Object> LoadBusModV1(const std::string& idDoBus, const std::string& arqSkinDaPasta);
    const Failure& failure() const { return failure_; }

    static constexpr float kFullVolumeDistance = 1; ///< The default of a sound's `minDist`, in metres.
    /// A sound fades from where it stops playing at full volume, so that distance comes first.
    static void keepFadeBeyondFullVolume(float& minDist, float maxDist, const ModSection& keys);

private:
    using Objects = std::vector<Ref<Object>>;
    static constexpr int kDoorSlots = 6; ///< Right 1 to 3, then left.

    /// Where a steering wheel or a needle turns.
    struct Pivot {
        Vec3 position, euler;
        float maxAngle = 0, maxValue = 0;
    };

    // CarregaModBusV1.cpp
    void findFolders(const ModIni& main);
    /// A file of the mod's, named by a key of the main file's "config"; none where the key is absent.
    ModIni settingsFile(const ModIni& main, std::string_view key) const;
    bool createBaseBus(const ModIni& main, const std::string& idDoBus);
    void storeScriptPath(const std::string& path);
    /// Whether any object of the models is still drawn once markers and the like are hidden.
    bool showsABody() const;
    /// By a mod's numbering: 1 is the main body, 2 and 3 the rear sections. Empty when the bus has no such part.
    Ref<Object> bodyPart(int number) const;

    // Placements.cpp
    void addAeroSurfaces(const ModIni& main);
    void placeBodies(const ModIni& main);
    void placeFittings(const ModIni& main);
    void placeCamerasAndCrew(const ModIni& main);
    void guessRearCentresOfMass(const ModIni& main) const;

    // Skins.cpp
    void loadSkins(const std::string& arqSkinDaPasta);
    static TexturePtr CarregaSkinAgora(const std::string& nomeArquivo);
    void AjeitaSkin(Object& modelo) const;

    // Models.cpp
    bool loadModels(const ModIni& file, const std::string& modName);
    static void AjeitaShadersMateriais(Object& modelo);

    // Lights.cpp
    void loadLights(const ModIni& file);
    void CriaLuzesDeTexturaPlana(const ModIni& file, std::string_view nome,
                                 const SetupModsQenBus::PerBody<Object>& holders) const;
    void loadLitPictures(const ModSection& names);

    // Drivetrain.cpp
    void loadEngine(const ModIni& file);
    static void ConfiguraMotorAgora(ModularVehicle& vehicle, const ModIni& file);
    void loadWheels(const ModIni& file);

    // EngineSounds.cpp and EventSounds.cpp
    void loadEngineSounds(const ModIni& file);
    Object& addSoundObject(std::string name, const ModSection& section, bool atEngine) const;
    void loadEventSounds(const ModIni& file);
    Ref<AudioSource> CriaAudioSource(const ModSection& section, bool isLoop, bool mayBeAtEngine = false) const;
    void loadRandomBrakeClips(const ModSection& section);

    // MeshTags.cpp and Cockpit.cpp
    void bindMeshTags(bool usePlaceMarkers);
    void bindRearSections(Object& part) const;
    void bindWheels(Object& part) const;
    void bindSigns(Object& part) const;
    void bindDoorLeaves(Object& part);
    void readPivots(const ModIni& modelsFile);
    void bindTurningParts(Object& part) const;
    void bindLamps(Object& part) const;

    // Doors.cpp and Paths.cpp
    void loadDoors(const ModSection& slots);
    Ref<QENCadaPortaBus> CriaEConfiguraPorta(const std::string& arquivoIniDaPorta, int slot) const;
    void addPaths(QENCadaPortaBus& door, const ModIni& file, const ModSection& section) const;

    // Places.cpp
    void addPlaceRoots();
    void bindPlaceMarker(Object& part);
    void loadSeats(const ModIni& file);

    Failure failure_;
    Failure nothingToDraw_; ///< Why no model gave an object to draw, if none does.
    std::vector<Ref<Renderer>> modelParts_;
    std::string folder_; ///< Each of the three ends with "/".
    std::string skinsFolder_;
    std::string filestexturesFolder;

    Ref<Object> baseDoBus1;
    Ref<SetupModsQenBus> scriptSetupMods;
    Ref<QENControlesBus> bus_;

    std::array<TexturePtr, 10> skins_;
    Pivot steeringWheel_, speedNeedle_, rpmNeedle_;
    Ref<Object> objSomManager;
    Vec3 posicaoSomMotorProSom;
    SetupModsQenBus::PerBody<Object> seatedRoots_, standingRoots_;
    std::array<std::array<Objects, 2>, kDoorSlots> listaPortas; ///< Each door's two sets of leaves.
};

} // namespace vantor
