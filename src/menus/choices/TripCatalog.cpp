/*
 * Holds the tables of buses, maps and lines and picks from them what the choice scenes list. The
 * lists of buses, maps and lines follow the edition flag in QENCONTROL, whereas startTileOf and
 * isKnownMap search the tables of both editions. Tables are handed out as copies, so a caller
 * cannot alter them.
 */
#include "menus/choices/TripCatalog.h"

#include "core/QENCONTROL.h"
#include "core/VantorPaths.h"
#include "platform/files/Files.h"
#include "platform/files/Json.h"
#include "platform/scene/Scenes.h"

#include <algorithm>

namespace vantor {
namespace {

using Names = std::vector<std::string>;
using Lines = std::vector<OfferedLine>;

const Names kRoadBuses{"PAR1200", "ID770", "visstaHI", "Nsenior"};
const Names kUrbanBuses{"zok", "vip2", "Mi2U11", "t07",  "riob58", "urplus", "Mond08",
                        "t14", "vip4", "tgv",    "Mi2M", "MiBRTS", "vip14p", "vip12p"};
const Names kDevelopmentBuses{"Mi3UDA", "MiBRTUDA", "JPickup"};

const Names kRoadMaps{"Litoral"};
const Names kUrbanMaps{"Valverde",       "ValverdeHD",     "Polo Industrial",
                       "Longeee",        "Tests for mods", "empty_test_bus_fps",
                       "RT28",           "RT29",           "RT30",
                       "RT31",           "RT32",           "Curvas Teste 1",
                       "Curvas Teste 2", "Curvas Teste 3"};

// Each entry pairs a line's name with its start tile. Names must stay unique within a table: for a
// repeated one, startTileOf would take the first tile and cenaEscolhaLinha the last.
const Lines kLitoralLines{
    {"5511_ida", "0x0"},    {"5511_volta", "0x2"}, {"Garagem Ubatuba", "0x0"}, {"5506_ida", "0x0"},
    {"5506_volta", "-2x1"}, {"5507_ida", "-2x1"},  {"5507_volta", "0x2"},      {"5504_ida", "-3x1"},
    {"5504_volta", "-2x1"}, {"5508_ida", "-3x1"},  {"5508_volta", "0x0"},      {"5207_ida", "0x2"},
    {"5207_volta", "-3x1"}, {"Uba x Pic", "0x0"},  {"Pic x Uba", "0x-2"},      {"Garagem Sjc", "-3x1"},
    {"Sjc x Jcr", "-3x1"},  {"Jcr x Sjc", "-6x1"},
};
const Lines kValverdeLines{
    {"101C-10 TP", "0x0"},   {"101C-10 TS", "0x1"},   {"1022-10 TP", "-1x0"},  {"1022-10 TS", "0x1"},
    {"407B-10 TP", "0x0"},   {"407B-10 TS", "0x4"},   {"407U-10 TP", "-1x0"},  {"407U-10 TS", "0x4"},
    {"123TRO TP", "-1x4"},   {"123TRO TS", "-1x0"},   {"767 TP", "-1x4"},      {"768 TP", "-1x4"},
    {"2027-10 TP", "0x0"},   {"2027-10 TS", "-4x0"},  {"407U-51 TP", "-4x0"},  {"407U-51 TS", "0x4"},
    {"127TRO TP", "-1x4"},   {"127TRO TS", "-4x0"},   {"880 TP", "-3x2"},      {"880 TS", "-4x0"},
    {"3207-10 TP", "-7x-6"}, {"3209-10 TP", "-7x-6"}, {"4520-10 TP", "-7x-6"}, {"4520-10 TS", "-7x-2"},
    {"5367-10 TP", "-6x-1"}, {"5367-10 TS", "-7x-2"}, {"515W-10 TP", "-6x0"},  {"575Y-10 TP", "-6x0"},
    {"575Y-10 TS", "-1x0"},  {"7700-10 TP", "-7x-6"}, {"7700-10 TS", "-4x0"},  {"7700-51 TP", "-7x-6"},
    {"7700-51 TS", "0x4"},   {"129I-10 TP", "-2x0"},  {"129I-10 TS", "-5x0"},  {"3005-10 TP", "-7x-6"},
    {"3005-10 TS", "-5x-6"}, {"Garagem 1", "-1x0"},
};
// Only names are given here, so each startTile is the struct's default, "0x0".
const Lines kIndustrialLines{{"1 TP"}, {"1 TS"}, {"2 TP"}, {"2 TS"}, {"3 TP"},
                             {"3 TS"}, {"4 TP"}, {"4 TS"}, {"5 TP"}, {"6 TP"}};

} // namespace

Names offeredBuses() {
    if (QENCONTROL::ehRodoviario) return kRoadBuses;
    // Development buses go in front and shift the rest: "zok" has index 0 without them and 3 with
    // them. This matters because cenaEscolhaOnibus remembers its selection by index.
    Names buses = QENCONTROL::usarOnibusDev ? kDevelopmentBuses : Names();
    buses.insert(buses.end(), kUrbanBuses.begin(), kUrbanBuses.end());
    return buses;
}

Names offeredLiveries(const std::string& bus) {
    return Json::loadAsset("data/buses/liveries.json")["lists"][bus].texts();
}

Names offeredMaps() {
    if (QENCONTROL::ehRodoviario) return kRoadMaps;
    Names maps = kUrbanMaps;
    // The mod map is offered only while this marker file exists. It goes last, so the indexes of
    // the other maps do not change.
    if (Files::isFile(VantorPaths::pastaMods + "/enablemapmod")) maps.emplace_back(kMapModScene);
    return maps;
}

Lines offeredLines(const std::string& map) {
    // In the road edition, a map other than "Litoral" has no lines at all.
    if (QENCONTROL::ehRodoviario) return map == "Litoral" ? kLitoralLines : Lines();
    if (map == "Valverde" || map == "ValverdeHD") return kValverdeLines;
    if (map == "Polo Industrial") return kIndustrialLines;
    if (map == "Longeee") return {OfferedLine{"1"}, OfferedLine{"2"}};
    // Any other map, such as "RT28", gets this single line at the centre tile.
    return {OfferedLine{"TREINAMENTO"}};
}

std::string startTileOf(const std::string& map, const std::string& line) {
    // A named empty table, so that the reference below can bind to it without a copy and the
    // iterator stays valid until the tile has been copied out.
    const Lines none;
    const Lines& lines = map == "Litoral"                           ? kLitoralLines
                         : map == "Valverde" || map == "ValverdeHD" ? kValverdeLines
                         : map == "Polo Industrial"                 ? kIndustrialLines
                                                                    : none;
    const auto offered = std::ranges::find(lines, line, &OfferedLine::name);
    // "Valverde" with "101C-10 TS" gives "0x1". "RT28" with "TREINAMENTO" searches the empty table
    // and gives "0x0".
    return offered == lines.end() ? kCentreTile : offered->startTile;
}

bool isKnownMap(const std::string& name) {
    return name == kMapModScene || std::ranges::count(kRoadMaps, name) > 0 || std::ranges::count(kUrbanMaps, name) > 0;
}

// The table check comes first, so Scenes::exists is asked only about known names, not about
// whatever text a savegame holds.
bool canPlayMap(const std::string& name) { return isKnownMap(name) && Scenes::exists(name); }

} // namespace vantor
