#pragma once

#include "platform/render/Material.h"
#include "traffic/pools/TrafficPool.h"

namespace vantor {

/// Keeps the pools of cars, buses, people and cyclists from which the traffic is drawn. A driving scene has one, and
/// its state is class-wide. Everything is made when the scene starts; a spawn only places an object and wakes it.
class QENAI_Traffic_System_Controller : public Component {
public:
    static constexpr std::string_view strTagPlayer = "Player";
    static constexpr std::string_view strTagPlayer2 = "Player2";
    static constexpr std::string_view strTagPlayerBlinker = "PlayerBlinkerLights";
    static constexpr std::string_view strTagAIBus = "AIBus"; ///< Cars, buses and trains alike.
    static constexpr std::string_view strTagAIColisorFrontal = "AIColFront";
    static constexpr std::string_view strTagForceAIStop = "QENForceAIStop";
    static constexpr std::string_view strTagPeds = "QENPeds";
    static constexpr std::string_view strTagPassageiroEntrando = "PassageiroEntrando";
    static constexpr std::string_view strTagPassageiroSaindo = "PassageiroSaindo";
    static constexpr std::string_view strTagPonto = "QENBusStop";
    static constexpr std::string_view strTagPathsSaidaBus = "PathsSaidaBus";

    // Settings keys and timer names
    static constexpr std::string_view playerMaxPeds = "maxPeds";
    static constexpr std::string_view playerMaxCars = "maxCars";
    static constexpr std::string_view playerMaxBuses = "maxBuses";
    static constexpr std::string_view strDecideSeVaiDescer = "DecideSeVaiDescer";
    static constexpr std::string_view strInvokeDesativaAnimator = "DesativaAnimator";
    static constexpr std::string_view strMataPedestre = "MataPedestre";

    // From the settings
    static inline int maxCars = 10;
    static inline int maxPeds = 10;
    static inline int maxBuses = 10;
    static inline int maxCiclistas = 5;
    static inline int tiposPassageirosAUsar = 0; ///< The set of people: 0 plain, 1 complete, 2 low detail.
    static inline bool usarCiclistas = false;
    static inline float intervaloPraSpawnFatorCars = 1;
    static inline float intervaloPraSpawnFatorBuses = 1;
    static inline float intervaloPraSpawnFatorPeds = 1;
    static inline TexturePtr skZOK_skinAI; ///< The player's livery, for traffic buses of the model "zok".

    // Metres from the camera
    static inline float minDistanciaDoPlayerPraSpawn = 250;
    static inline float maxDistanciaDoPlayerPraSpawn = 400;
    static inline float minDistanciaDoPlayerPraSpawnPED = 150;
    static inline float maxDistanciaDoPlayerPraSpawnPED = 350;
    static inline float distanciaMaximaPraAnimarAI = 30;

    static inline float speedBoost = 1.2f;
    static inline bool useRealisticMovement = false; ///< Vehicles are placed above the road.
    static inline bool collisionsActivated = false;  ///< Arms PlayerCollision.
    static inline bool trafegoMaisInteligente = false;
    static inline bool usarLuzRealNosFaroisDosCarros = true;
    static inline bool QENAI_MelhorDetecaoDoPlayer = true; ///< Drivers also cast a ray from each corner.
    static inline int currentCars = 0;
    static inline int currentPeds = 0;

    static inline TrafficPool poolCar;
    static inline TrafficPool poolBuses;
    static inline TrafficPool poolPeople;
    static inline TrafficPool poolCiclistas;

    /// Reads this scene's maxima unless that has been done. Call it before using them in a create step.
    static void readLimits();

    static void QENSpawnCarroAgora(Vec3 position, Quat rotation, const Ref<Object>& firstNode);
    static void QENSpawnBusaoAgora(Vec3 position, Quat rotation, const Ref<Object>& firstNode);
    static void QENSpawnPedAgora(Vec3 position, Quat rotation, const Ref<Object>& firstNode);
    static void QENSpawnCiclistaAgora(Vec3 position, Quat rotation, const Ref<Object>& firstNode);

    /// Takes a car or a bus, or any part of one. What has no road driver is only switched off.
    static void RemoveCar(Object& object);
    static void RemoveBus(Object& bus) { poolBuses.put(bus); }
    static void RemovePed(Object& person) { poolPeople.put(person); }
    static void RemoveCiclista(Object& cyclist) { poolCiclistas.put(cyclist); }

    // Each gives a new, inactive copy.
    static Ref<Object> ReturnRandomPeople();
    static Ref<Object> ReturnRandomPeopleComplete();
    static Ref<Object> ReturnRandomPeopleLowPoly();
    static Ref<Object> ReturnRandomCiclista();
    /// From the set that the player chose.
    static Ref<Object> randomPerson();

    static void CreateRandomCarPool();
    static void CreateRandomBusesPool();
    static void CreateRandomPeoplePool();
    static void CreateRandomCiclistasPool();
    /// Rebuilds the pools of cars, people and buses to the current maxima. What is on the streets stays there.
    static void MatarTodosCarros();

    void DestroiQenAITrafficController();

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override { skZOK_skinAI = nullptr; }

    static inline Ref<QENAI_Traffic_System_Controller> limitsReadFor_;
};

using Traffic = QENAI_Traffic_System_Controller;

inline bool isPlayerVehicle(const Object& object) {
    return object.hasTag(Traffic::strTagPlayer) || object.hasTag(Traffic::strTagPlayer2);
}
inline bool isTrafficVehicle(const Object& object) { return object.hasTag(Traffic::strTagAIBus); }
inline bool isAnyVehicle(const Object& object) { return isPlayerVehicle(object) || isTrafficVehicle(object); }

} // namespace vantor
