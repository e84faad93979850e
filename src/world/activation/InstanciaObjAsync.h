#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace vantor {

/// A placeholder for heavy scenery: a copy of a template exists under it only while the camera is near.
class InstanciaObjAsync : public Component {
public:
    std::string resourcePath;
    float minDistFromCamera = 500;
    float timeToCheckDist = 5;

    void CheckDistFromCamera();
    void InstantiateNow();
    void DestroyObjectNow();
    static void Reset(Object& instance);
    TemplatePtr GetPrefabEditor() const;

private:
    /// A copy that is waiting in the task queue, or has been made. Dropping it cancels the wait.
    struct Copy {
        Ref<Object> object;
    };

    void onCreate() override;
    Routine InstantiateObject();

    TemplatePtr prefab;
    std::shared_ptr<Copy> asyncObj;
    bool hasInstantiated = false;
};

} // namespace vantor
