#pragma once

#include "content/buses/model/Solids.h"
#include "content/mods/BaseBuses.h"
#include "core/VantorPaths.h"
#include "mods/loader/CarregaModBusV1.h"
#include "platform/scene/Find.h"
#include "samples/SampleFiles.h"
#include "support/BusTest.h"

namespace vantor {

/// Bus mods, written into the test's own data folder and loaded on level ground.
class ModBusTest : public BusTest {
protected:
    ModBusTest() {
        registerBaseBuses();
        VantorPaths::AssociaPastaMods();
    }

    static void write(const std::string& name, std::string_view bytes) {
        samples::writeFile(VantorPaths::pastaModsBuses + name, bytes);
    }

    /// A small cube for each name, a metre apart along z from 1, as the 3DS file `name`.
    static void writeModel(const std::string& name, std::initializer_list<const char*> objects) {
        std::vector<samples::Object3ds> blocks;
        for (const char* object : objects) {
            const Vec3 centre{0, 1, blocks.size() + 1};
            blocks.push_back({object, coachwork::solids::block(centre - 0.1f, centre + 0.1f).toMesh(), ""});
        }
        write(name, samples::encode3ds(blocks));
    }

    /// Replaces the bus. False when the mod gives none.
    bool loadMod(const std::string& name, const std::string& skin = "zzz") {
        if (bus) bus->object().destroyNow();
        Object& holder = Object::create("loader");
        const Ref<Object> root = holder.add<CarregaModBusV1>().LoadBusModV1(name, skin);
        holder.destroyNow();
        if (!root) return false;
        bus = root->get<QENControlesBus>();
        doors = bus->scritptPortas;
        setup = root->get<SetupModsQenBus>();
        return true;
    }

    void getReadyToGo() {
        drive(0, 0, 0, 5.3f);
        if (bus->freioDeMaoAtivado) bus->ClicouFreioDeMao();
        bus->ClicouMarchaD();
    }

    Ref<Object> part(std::string_view name) const { return bus->object().findDescendant(name); }

    Ref<SetupModsQenBus> setup;
};

} // namespace vantor
