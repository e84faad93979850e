/*
 * Decides when a train is due and which template it uses, for the free-standing spawner here and
 * for railway nodes. startTimetable() finds the pool and starts the timer; each tick then calls
 * trainDueAt(), which gives a template or null.
 */
#include "traffic/trains/QenTrem1Pool.h"

#include "platform/files/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/Find.h"
#include "traffic/spawning/SpawnRules.h"

namespace vantor {

bool TrainTimetable::startTimetable(Component& spawner, std::string_view timer, std::function<void()> attempt) {
    scriptTremPool = findComponent<QenTrem1Pool>();
    if (!scriptTremPool) return false;
    // Must come before the random delay, which uses the interval as its upper bound.
    segsInterval = std::max(segsInterval, 1);
    if (randomSegsToWaitAtStart) segsToWaitAtStart = Random::range(0, segsInterval);
    spawner.repeatTimer(timer, float(segsToWaitAtStart), float(segsInterval), std::move(attempt));
    return true;
}

TemplatePtr TrainTimetable::trainDueAt(const Object& spawner) const {
    const float away = distanceToViewer(spawner);
    // Here the bounds themselves count as inside: a train can appear at exactly 500 or 1300.
    // Without a camera the distance is infinite, so none is due.
    if (away < QenTrem1Pool::minDistPraSpawn || away > QenTrem1Pool::maxDistPraSpawn) return nullptr;
    // A custom train is returned before the pool is looked at, and is null if no template was set.
    if (tipoTremPraSpawn == TiposTrem::custom) return specificTrain;
    if (!scriptTremPool) return nullptr;
    switch (tipoTremPraSpawn) {
    case TiposTrem::suburbio: return scriptTremPool->GetRandomSuburbioTrain();
    case TiposTrem::metro: return scriptTremPool->GetRandomMetroTrain();
    case TiposTrem::cargas: return scriptTremPool->GetRandomCargasTrain();
    default: return nullptr;
    }
}

void QenTrem1Spawner::onStart() {
    if (startTimetable(*this, "SpawnAgora", [this] { SpawnAgora(); })) return;
    Log::error("Pool de trens nao encontrado nesse spawner! Desativando ele...");
    setEnabled(false);
}

void QenTrem1Spawner::SpawnAgora() { instantiate(trainDueAt(object()), object().position(), object().rotation()); }

} // namespace vantor
