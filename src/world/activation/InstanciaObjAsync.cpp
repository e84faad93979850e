/*
 * Polls the camera distance and creates or removes a template copy accordingly. Creation goes from
 * `InstantiateNow` through a routine that loads the template to a queued task that makes the copy.
 * `DestroyObjectNow` can interrupt this at any stage, and `hasInstantiated` keeps repeated near
 * checks from starting it twice.
 */
#include "world/activation/InstanciaObjAsync.h"

#include "platform/files/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/Resources.h"
#include "platform/scene/TaskQueue.h"
#include "world/CameraDistance.h"

namespace vantor {

void InstanciaObjAsync::onCreate() {
    // The default of 5 gives a period between 4 and 6.5 seconds, so placeholders do not all check
    // together.
    const float period = Random::range(0.8f * timeToCheckDist, 1.3f * timeToCheckDist);
    repeatTimer("CheckDistFromCamera", 1, period, [this] { CheckDistFromCamera(); });
}

void InstanciaObjAsync::CheckDistFromCamera() {
    Log::info("{} state of asyncObj:{}", object().name(), !asyncObj ? "" : asyncObj->object ? "ready" : "queued");
    Log::info("{} state of the asset prefab:{}", object().name(), prefab ? prefab->name : "");
    if (distanceToCamera(object()) < minDistFromCamera)
        InstantiateNow();
    else
        DestroyObjectNow();
}

void InstanciaObjAsync::InstantiateNow() {
    if (std::exchange(hasInstantiated, true)) return;
    startRoutine(InstantiateObject());
}

Routine InstanciaObjAsync::InstantiateObject() {
    // Loading the template and copying it fall in different frames.
    co_await nextFrame();
    prefab = Resources::load<Template>(resourcePath);
    // `hasInstantiated` stays true after a failed load, so the next attempt comes only after the
    // camera has been out of range.
    if (!prefab) co_return;
    asyncObj = std::make_shared<Copy>();
    // The task holds only a weak pointer. If `DestroyObjectNow` resets `asyncObj` first, `lock`
    // yields null and no copy is made.
    TaskQueue::post(*this, [this, wanted = std::weak_ptr(asyncObj)] {
        const std::shared_ptr<Copy> copy = wanted.lock();
        if (!copy) return;
        copy->object = instantiate(prefab, object().position(), object().rotation(), object());
        if (copy->object) Reset(*copy->object);
    });
}

void InstanciaObjAsync::DestroyObjectNow() {
    // Stops a load still waiting for its frame, which would otherwise queue a copy after this
    // cleanup.
    stopRoutines();
    if (asyncObj && asyncObj->object) asyncObj->object->destroy();
    asyncObj.reset();
    // The template reference is dropped before `releaseUnused`, so that this placeholder no longer
    // keeps it in use.
    prefab.reset();
    Resources::releaseUnused();
    hasInstantiated = false;
}

void InstanciaObjAsync::Reset(Object& instance) {
    instance.setLocalPosition({});
    instance.setLocalRotation({});
    instance.setLocalScale(Vec3(1));
}

TemplatePtr InstanciaObjAsync::GetPrefabEditor() const { return Resources::load<Template>(resourcePath); }

} // namespace vantor
