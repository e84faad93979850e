/*
 * Makes plain shapes for test scenes from boxes that are drawn but have no colliders of their own.
 */
#include "content/maps/scenes/SimpleShapes.h"

#include "content/maps/scenery/Site.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

namespace vantor {

Object& addPlainBox(Object& parent, const char* name, Vec3 position, Vec3 size, Color color) {
    MeshBuilder box;
    box.color = color;
    box.uvArea = plainArea();
    // The size goes into the mesh and the object keeps its scale, so children can be placed in
    // metres.
    box.box({}, size);
    Object& object = parent.addChild(name, position);
    addRenderer(object, box.finish(), sceneryMaterial(Layer::Props));
    return object;
}

Object& addGate(Object& parent, Vec3 position, Color color) {
    const Vec3 opening(7, 5.5f, 0.5f);
    Object& gate = parent.addChild("Gate", position);
    gate.setLayer(kIgnoreRaysLayer);
    for (const float side : {-0.5f, 0.5f})
        addPlainBox(gate, "Post", {side * opening.x, opening.y / 2, 0}, {0.5f, opening.y, 0.5f}, color);
    addPlainBox(gate, "Beam", kUp * opening.y, {opening.x + 1, 0.6f, 0.6f}, color);
    // The trigger is on the gate itself, so a component added to the returned object gets its
    // events. Posts and beam don't stop a bus.
    addBoxTrigger(gate, opening, kUp * opening.y / 2.0f);
    return gate;
}

} // namespace vantor
