#pragma once

#include "traffic/pools/TrafficPool.h"

namespace vantor {

/// Keeps the cars that fill the parking spots. A driving scene has one, and its state is class-wide.
class QENCarParkPool : public Component {
public:
    static constexpr int maxParkedCarsHardCoded = 300;
    static inline int maxParkedCars = 200;
    static inline float porcentagemParkedCars = 100; ///< The share of spots in use; 0..1 once it has been read.
    static inline float minDistFromCameraParkedCar = 300;
    static inline float maxDistFromCameraParkedCar = 600;
    static inline float timeToCheckDistParkedCar = 5;
    /// The bus has just been moved, so spots close to the camera may be filled too.
    static inline bool podeSpawnarPertoPqReposicionouOBus = false;
    static inline TrafficPool poolParkedCars;

    /// Reads this scene's share and size unless that has been done.
    static void readShare();
    static void CreateRandomParkedCarsPool();
    static Ref<Object> GetParkedCarFromPool() { return poolParkedCars.take(); }
    static void RemoveParkedCar(Object& car) { poolParkedCars.put(car); }

private:
    void onCreate() override;
    void onStart() override { CreateRandomParkedCarsPool(); }

    static inline Ref<QENCarParkPool> shareReadFor_;
};

} // namespace vantor
