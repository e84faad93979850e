#pragma once

#include "traffic/pools/TemplateSets.h"

namespace vantor {

enum class TiposTrem { custom, suburbio, metro, cargas };

/// A map's train templates. Trains are not recycled: each is a new copy, destroyed at the end of its run.
class QenTrem1Pool : public Component {
public:
    // Metres from the camera
    static inline float minDistPraSpawn = 500;
    static inline float maxDistPraSpawn = 1300;
    static inline float maxDistPraDesativarTrem = 1400;

    TemplateList trensRandomSuburbio;
    TemplateList trensRandomMetro;
    TemplateList trensRandomCarga;

    TemplatePtr GetRandomSuburbioTrain() const { return pickTemplate(trensRandomSuburbio); }
    TemplatePtr GetRandomMetroTrain() const { return pickTemplate(trensRandomMetro); }
    TemplatePtr GetRandomCargasTrain() const { return pickTemplate(trensRandomCarga); }
};

/// When a spawner makes a train, and which.
struct TrainTimetable {
    bool randomSegsToWaitAtStart = true;
    int segsToWaitAtStart = 5;
    int segsInterval = 60;
    TiposTrem tipoTremPraSpawn = TiposTrem::suburbio;
    TemplatePtr specificTrain; ///< For the kind `custom`.
    Ref<QenTrem1Pool> scriptTremPool;

protected:
    /// False, with nothing started, in a scene that has no pool.
    bool startTimetable(Component& spawner, std::string_view timer, std::function<void()> attempt);
    /// Null when the camera is too near or too far, or there is no train of the kind.
    TemplatePtr trainDueAt(const Object& spawner) const;
};

/// Makes trains where it stands. They run as their template is set up, so it must hold their first targets.
class QenTrem1Spawner : public Component, public TrainTimetable {
public:
    void SpawnAgora();

private:
    void onStart() override;
};

} // namespace vantor
