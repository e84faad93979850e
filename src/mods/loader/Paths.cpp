// The four paths that passengers walk from and to a door: from markers in the models, or from the door's file.
#include <algorithm>

#include "bus/doors/QENCadaPortaBus.h"
#include "mods/loader/CarregaModBusV1.h"
#include "passengers/PathBus.h"
#include "platform/files/Log.h"
#include "platform/files/Text.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace vantor {
namespace {

// `letter` stands in the names of model markers and `sectionPrefix` in the door's file; `name` is
// given to the group when the file supplies the points.
struct PathGroup {
    char letter;
    const char* name;
    const char* sectionPrefix;
};

/// Passengers find them by this order.
constexpr PathGroup kGroups[] = {{'a', "pInBeforePay", "pib"},
                                 {'b', "pInAfterPay", "pia"},
                                 {'z', "pOutFromFront", "pef"},
                                 {'y', "pOutFromBack", "peb"}};

// Both callers fill this by position, so a change in the order of the fields must be made in both
// as well.
struct PointRoles {
    bool teleport, release, waitForDoor, joinsExit, left;
};

// The point must already be in its place; this adds the PathBus marker and, for an exit point,
// what makes it one.
void addPathPoint(Object& point, QENCadaPortaBus& door, const PointRoles& roles) {
    PathBus& marker = point.add<PathBus>();
    marker.teleportaProProximo = roles.teleport;
    marker.releaseParent = roles.release;
    marker.esperaNaPortaDeSaida = roles.waitForDoor;
    // The door is handed over just for points that wait for it.
    if (roles.waitForDoor) marker.scriptDaPortaDeSaida = door;
    marker.ehSaidaEsquerda = roles.left;
    // What follows is for exit points alone: the tag, a layer that rays ignore and a trigger of
    // radius 0.1.
    if (!roles.joinsExit) return;
    point.setTag(PathBus::kExitTag);
    point.setLayer(kIgnoreRaysLayer);
    addSphereTrigger(point, 0.1f);
}

/// The 12 of "_r1a12_".
std::optional<int> markerNumber(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return {};
    name.remove_prefix(prefix.size());
    const std::size_t end = name.find_first_not_of("0123456789");
    // The digits must be followed by an underscore and may not begin with 0, so "_r1a7" and
    // "_r1a07_" are both refused.
    if (end == name.npos || name[end] != '_' || name.starts_with('0')) return {};
    return parseInt(name.substr(0, end));
}

void ConfiguraPathsBusViaModel(char tipoGrupoPath, Object& group, QENCadaPortaBus& door, int maxPathsToCheck) {
    constexpr int kDoorsASide = int(idPorta::L1);
    const bool left = door.tipoPorta >= idPorta::L1;
    // The right doors come before L1, so L1 is also the number of doors on a side. If it is 3,
    // door value 4 is a left one and 4 % 3 + 1 = 2, which makes the prefix "_l2a" for group a.
    const std::string prefix =
        fmt::format("_{}{}{}", left ? 'l' : 'r', int(door.tipoPorta) % kDoorsASide + 1, tipoGrupoPath);

    std::vector<std::pair<int, Ref<Renderer>>> markers;
    // Searches the whole tree from its root, since the markers may be in any model. They are
    // collected first and moved later, because setParent changes the tree being walked.
    for (const auto& object : group.root().descendants()) {
        const auto number = markerNumber(object->name(), prefix);
        if (number && *number - 1 <= maxPathsToCheck && object->get<Renderer>())
            markers.emplace_back(*number, object->get<Renderer>());
    }
    // Sorted by number, so gaps do no harm: 1, 2 and 5 make a path of three points. Markers with
    // the same number keep the order in which they were found.
    std::ranges::stable_sort(markers, {}, [](const auto& marker) { return marker.first; });

    for (const auto& [number, renderer] : markers) {
        Object& point = renderer->object();
        point.setParent(group);
        // The marker's mesh shows where to walk and is not to be seen.
        renderer->setEnabled(false);
        // Takes the middle of the mesh's bounds as the point, so the marker's own origin does not
        // matter.
        point.setLocalPosition(renderer->mesh()->bounds().center());
        const auto says = [&](const char* word) { return contains(point.name(), word); };
        addPathPoint(point, door, {says("_teleport_"), says("_release_"), says("_waitdoor_"), says("_pp_"), left});
    }
}

// Here a gap in the numbers ends the path, and the side comes from left_exit instead of from the
// door.
void ConfiguraPathBus(const ModIni& file, const char* sec, Object& objTipoDePath, QENCadaPortaBus& door) {
    for (const ModSection& section : file.numbered(sec)) {
        const auto says = [&](const char* key) { return section.flag(key, false); };
        addPathPoint(objTipoDePath.addChild(section.name(), section.LePosicaoVector3()), door,
                     {says("teleport"), says("release"), says("wait_open_door"), says("ped_place"), says("left_exit")});
    }
}

} // namespace

void CarregaModBusV1::addPaths(QENCadaPortaBus& door, const ModIni& file, const ModSection& section) const {
    const bool fromModel = section.isOne("getPathsFromModel", true);
    // The groups are added in the order of the table, even when one has no points, so their places
    // among the door's children stay the same.
    for (const PathGroup& row : kGroups) {
        Object& group = door.object().addChild(fromModel ? fmt::format("paths_{}", row.letter) : row.name);
        // Puts the group at the origin instead of at the door, so that the points are not counted
        // from where the door stands.
        group.setPosition({});
        if (fromModel) {
            ConfiguraPathsBusViaModel(row.letter, group, door, section.integer("maxPathsToCheck", 100, span::kCount));
        } else {
            ConfiguraPathBus(file, row.sectionPrefix, group, door);
        }
    }
}

} // namespace vantor
