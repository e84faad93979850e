#pragma once

#include <string>

namespace vantor {

/// The pages that the menus open in the browser, from data/links.json. An empty link greys its button.
struct VantorConstantes {
    std::string siteAjudaUrbano;
    std::string siteAjudaRodoviario;
    std::string faceUrbano;
    std::string faceRodoviario;
    std::string youtubeUrbano;
    std::string youtubeRodoviario;
    std::string urlSiteModsU;
    std::string urlSiteModsR;
    std::string siteTeclado; ///< The list of keys, the same in both editions.
    std::string siteAjudaSkins;
    std::string siteAjudaLetreiros;
    std::string siteBlog;

    static const VantorConstantes& all();
    /// Starts the stored trip, by way of the loading scene.
    static void CarregaMapaAgora();
    /// Ends the trip: the entry menu comes back with the notice over it.
    static void endTrip(const std::string& notice);

    // The running edition's links.
    static const std::string& helpLink();
    static const std::string& socialLink();
    static const std::string& videoLink();
    static const std::string& modsLink();
    /// The page about the maker of a built-in bus's model; most have none.
    static std::string artistLink(const std::string& bus);
    static const std::string& keyboardLink() { return all().siteTeclado; }
};

} // namespace vantor
