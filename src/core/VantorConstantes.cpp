/*
 * Supplies the menus' links and the two scene changes that begin and end a trip. The link table is
 * read from the JSON asset on first use and then kept; the getters below choose between its urban
 * and road entries by the edition switch at each call. The artist pages are not in that table, so
 * they are looked up in the asset each time.
 */
#include "core/VantorConstantes.h"

#include "core/QENCONTROL.h"
#include "platform/files/Files.h"
#include "platform/files/Json.h"
#include "platform/files/Text.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/MessageBox.h"

namespace vantor {
namespace {

/// A link that is no web address names an installed file.
std::string addressOf(const Json& link) {
    const std::string text = link.text("");
    if (text.empty() || contains(text, "://")) return text;
    return "file://" + Files::assetPath(text);
}

VantorConstantes readLinks() {
    const Json links = Json::loadAsset("data/links.json");
    const Json urban = links["urban"];
    const Json road = links["road"];
    return {
        .siteAjudaUrbano = addressOf(urban["help"]),
        .siteAjudaRodoviario = addressOf(road["help"]),
        .faceUrbano = addressOf(urban["social"]),
        .faceRodoviario = addressOf(road["social"]),
        .youtubeUrbano = addressOf(urban["video"]),
        .youtubeRodoviario = addressOf(road["video"]),
        .urlSiteModsU = addressOf(urban["mods"]),
        .urlSiteModsR = addressOf(road["mods"]),
        .siteTeclado = addressOf(links["keyboard"]),
        .siteAjudaSkins = addressOf(links["liveries"]),
        .siteAjudaLetreiros = addressOf(links["signs"]),
        .siteBlog = addressOf(links["blog"]),
    };
}

} // namespace

const VantorConstantes& VantorConstantes::all() {
    // Initialised once, by the first caller, so the references that the getters return stay valid
    // while the game runs, and later edits to the asset are not seen.
    static const VantorConstantes links = readLinks();
    return links;
}

const std::string& VantorConstantes::helpLink() {
    return QENCONTROL::ehRodoviario ? all().siteAjudaRodoviario : all().siteAjudaUrbano;
}

const std::string& VantorConstantes::socialLink() {
    return QENCONTROL::ehRodoviario ? all().faceRodoviario : all().faceUrbano;
}

const std::string& VantorConstantes::videoLink() {
    return QENCONTROL::ehRodoviario ? all().youtubeRodoviario : all().youtubeUrbano;
}

const std::string& VantorConstantes::modsLink() {
    return QENCONTROL::ehRodoviario ? all().urlSiteModsR : all().urlSiteModsU;
}

// The first artist whose list holds the code decides, even when that artist's page is empty. An
// unlisted code gives an empty string too.
std::string VantorConstantes::artistLink(const std::string& bus) {
    for (const Json& artist : Json::loadAsset("data/links.json")["artists"].items())
        for (const std::string& code : artist["buses"].texts())
            if (code == bus) return addressOf(artist["page"]);
    return {};
}

void VantorConstantes::CarregaMapaAgora() { Scenes::load("carregaMapa"); }

void VantorConstantes::endTrip(const std::string& notice) {
    constexpr int kEntryMenu = 0;
    // Marked before the load, which would otherwise take the box away with the old scene. The mark
    // goes on the root of the box's hierarchy.
    MessageBox::show(notice).object().root().keepAcrossScenes();
    Scenes::load(kEntryMenu);
}

} // namespace vantor
