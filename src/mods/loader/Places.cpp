// Where passengers sit and stand: from markers in the models, or from the seats file.
#include "bus/doors/QENCtrlPortasPeds.h"
#include "bus/doors/lugarNoBusao.h"
#include "mods/loader/CarregaModBusV1.h"
#include "mods/loader/MeshTag.h"
#include "platform/render/Renderer.h"

namespace vantor {
namespace {

/// The first that a name holds counts.
constexpr std::pair<const char*, float> kTurns[] = {{"_rot180_", 180}, {"_rot90_", 90}, {"_rot-90_", -90}};

// Both sources of places, model markers and the seats file, end here. The place gets its record
// and joins the door controller's list of seated or standing places, so the bus must already have
// a QENCtrlPortasPeds.
void addPlace(Object& place, Object& bus, bool seated, bool beforeTurnstile) {
    lugarNoBusao& record = place.add<lugarNoBusao>();
    record.ehSentado = seated;
    record.ehAntesDaCatraca = beforeTurnstile;
    QENCtrlPortasPeds& doors = *bus.get<QENCtrlPortasPeds>();
    (seated ? doors.pedsSentados : doors.pedsEmPe).emplace_back(place);
}

} // namespace

void CarregaModBusV1::addPlaceRoots() {
    constexpr const char* kSuffixes[] = {"", "T1", "T2"};
    // Stops at the first part that the bus lacks, which leaves the later roots null;
    // bindPlaceMarker tests for that. The suffix table has three entries, so bodyPart must give
    // nothing for part 4.
    for (int i = 0; bodyPart(i + 1); ++i) {
        seatedRoots_[i] = bodyPart(i + 1)->addChild(std::string("posSentados") + kSuffixes[i]);
        standingRoots_[i] = bodyPart(i + 1)->addChild(std::string("posEmPe") + kSuffixes[i]);
    }
}

// Needs the roots from addPlaceRoots. A name holding both words counts as a seat, and one holding
// neither leaves the part untouched.
void CarregaModBusV1::bindPlaceMarker(Object& part) {
    const std::string& name = part.name();
    const bool seated = contains(name, "_sit_");
    if (!seated && !contains(name, "_stand_")) return;
    for (const auto& [word, degrees] : kTurns) {
        if (!contains(name, word)) continue;
        // Replaces the marker's own turn, measured against the parent that it still has here.
        part.setLocalEuler({0, degrees, 0});
        break;
    }
    const auto& roots = seated ? seatedRoots_ : standingRoots_;
    // A rear tag counts only when that section exists; otherwise the marker goes to the front
    // body's root, index 0.
    const bool onFirstRear = roots[1] && kFirstRearSectionTag.isIn(name);
    const bool onSecondRear = roots[2] && kSecondRearSectionTag.isIn(name);
    part.setParent(roots[onFirstRear ? 1 : onSecondRear ? 2 : 0]);
    addPlace(part, *baseDoBus1, seated, contains(name, "_before_"));

    const auto marker = part.get<Renderer>();
    if (!marker) return;
    marker->setEnabled(false);
    // The place moves to the middle of the marker's mesh: bounds from x 1 to x 2 put it at 1.5. A
    // marker without a renderer has returned above and keeps its position.
    part.setLocalPosition(marker->mesh()->bounds().center());
}

void CarregaModBusV1::loadSeats(const ModIni& file) {
    for (const bool seated : {true, false}) {
        // Places from the file all hang on the front body, with positions relative to it; no rear
        // section is looked up here.
        Object& group = baseDoBus1->addChild(seated ? "lugaresSentados" : "lugaresEmPe");
        for (const ModSection& section : file.numbered(seated ? "sitting" : "standing")) {
            Object& place = group.addChild(section.name(), section.LePosicaoVector3(), section.LeRotacaoVector3());
            addPlace(place, *baseDoBus1, seated, section.flag("isBeforeTurniket", false));
        }
    }
}

} // namespace vantor
