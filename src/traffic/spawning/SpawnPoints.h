#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace vantor {

/// Asks the pools for something at intervals, while the camera is neither too near nor too far.
class SpawnPoint : public Component {
public:
    int intervaloPraSpawn = 5;    ///< Seconds.
    Ref<Object> proximoPathProAI; ///< The first node.

    virtual void SpawnAgora() = 0;

protected:
    /// Removes the point when the player wants none of its kind, and otherwise only its marker.
    bool staysFor(const int& maximum);
    void startSpawning(float firstAfter, float intervalFactor);
};

class QENSpawnCar : public SpawnPoint {
public:
    void SpawnAgora() override;
    void SpawnCarrosAgora();

private:
    void onCreate() override;
    void onStart() override;
};

/// For buses.
class QENSpawnCarCustom : public SpawnPoint {
public:
    QENSpawnCarCustom() { intervaloPraSpawn = 20; }

    void SpawnAgora() override;
    void SpawnCarrosAgora();

private:
    void onCreate() override;
    void onStart() override;
};

class QENSpawnPED : public SpawnPoint {
public:
    float chanceDePular = 20; ///< Per cent of turns that are skipped.

    void SpawnAgora() override;
    void SpawnPedsAgora();

private:
    void onCreate() override;
    void onStart() override;
};

/// Makes two copies of a template, with no pool.
class QENSpawnBusAUTOMATICO : public Component {
public:
    TemplatePtr carrosPraSpawn;

    void SpawnAgora();

private:
    void onCreate() override;
    void onStart() override;
};

/// Hands back every traffic vehicle that enters its trigger.
class QENKillBus : public Component {
private:
    void onTriggerEnter(Collider& other) override;
};

/// Takes everyone who enters its trigger off the streets.
class QENKillPessoas : public Component {
private:
    void onTriggerEnter(Collider& other) override;
};

} // namespace vantor
