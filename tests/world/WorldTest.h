#pragma once

#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "platform/render/Camera.h"
#include "platform/scene/Find.h"
#include "support/EngineTest.h"

namespace vantor {

/// An empty world with a main camera at the origin, and the settings store.
class WorldTest : public EngineTest {
protected:
    WorldTest() {
        Object::create("QenPrefs").add<QenPrefs>();
        camera->setTag(kMainCameraTag);
        camera->add<Camera>();
    }

    /// A new root with one component, whose fields `setUp` fills before it is created.
    template <class T, class SetUp> T& make(SetUp setUp, Vec3 position = {}) {
        Object& object = Object::create("Subject");
        object.setPosition(position);
        return object.add<T>(setUp);
    }
    template <class T> T& make() {
        return make<T>([](T&) {});
    }

    Ref<Object> camera = Object::create("Main Camera");
};

} // namespace vantor
