#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace vantor {

using TemplateList = std::vector<TemplatePtr>;

/// Null for an empty list.
TemplatePtr pickTemplate(const TemplateList& list);

/// A map's cars and lorries. Each getter makes a copy of a random template.
class QENAI_VehicleSlots : public Component {
public:
    static inline Ref<QENAI_VehicleSlots> instance;

    TemplateList prefabsCars;
    TemplateList prefabsTrucks;
    TemplateList prefabsSpecials;
    TemplateList prefabsParkedCars;

    /// Now and then a special vehicle.
    Ref<Object> GetCar() const;
    Ref<Object> GetTruck() const { return instantiate(pickTemplate(prefabsTrucks)); }
    Ref<Object> GetSpecial() const { return instantiate(pickTemplate(prefabsSpecials)); }
    Ref<Object> GetParkedCar() const { return instantiate(pickTemplate(prefabsParkedCars)); }

private:
    void onCreate() override { instance = this; }
};

/// A map's buses, by the side that their doors are on.
class QENAI_BusesSlots : public Component {
public:
    static inline Ref<QENAI_BusesSlots> instance;

    TemplateList prefabsBusesRight;
    TemplateList prefabsBusesLeft;

    Ref<Object> GetBusRight() const { return instantiate(pickTemplate(prefabsBusesRight)); }
    Ref<Object> GetBusLeft() const { return instantiate(pickTemplate(prefabsBusesLeft)); }

private:
    void onCreate() override { instance = this; }
};

} // namespace vantor
