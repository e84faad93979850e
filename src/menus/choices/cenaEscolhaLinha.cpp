/*
 * Lists the lines of the map stored under "mapa", previews the selected one and, on confirmation,
 * stores its name and start tile before the map is loaded.
 */
#include "menus/choices/cenaEscolhaLinha.h"

#include "core/QenPrefs.h"
#include "core/VantorConstantes.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"

namespace vantor {

void cenaEscolhaLinha::onStart() {
    // Read first, as both the list of lines and the picture's path depend on it.
    nomeDoMapa = QenPrefs::GetString("mapa", "Valverde");
    std::vector<std::string> names;
    for (const OfferedLine& line : offeredLines(nomeDoMapa)) names.push_back(line.name);
    replaceOptions(*listaEscolhaLinha, names);
    listaLinhasTrocouAtualizaVisualizacao();
}

void cenaEscolhaLinha::listaLinhasTrocouAtualizaVisualizacao() {
    nomeDoEntryPoint = textoLinhaEscolhida->text;
    showPreview(imgDemoLinha, Resources::load<Texture>("imgsLinhas/" + nomeDoMapa + "/" + nomeDoEntryPoint));
}

void cenaEscolhaLinha::SalvaLinhaEVaiproMapa() {
    nomeDoEntryPoint = textoLinhaEscolhida->text;
    storeChoice("entrypoint", nomeDoEntryPoint);
    // Looks the tile up by name: on "Valverde", "101C-10 TS" gives "0x1". Without a match the
    // field keeps its earlier value.
    for (const OfferedLine& line : offeredLines(nomeDoMapa))
        if (line.name == nomeDoEntryPoint) nomeDoPrimeiroTile = line.startTile;
    QenPrefs::SetString("tileQueTemOEntryPoint", nomeDoPrimeiroTile);
    QenPrefs::Save();
    Resources::releaseUnused();
    VantorConstantes::CarregaMapaAgora();
}

} // namespace vantor
