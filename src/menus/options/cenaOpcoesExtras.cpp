#include "menus/options/cenaOpcoesExtras.h"

#include "core/QenPrefs.h"
#include "menus/translation/SceneTranslation.h"

namespace vantor {
namespace {

constexpr const char* kSimplerGraphics = "graficosMaisSimples"; ///< The opposite of its toggle.

} // namespace

SettingLinks cenaOpcoesExtras::settings() const {
    return {
        {usarDetalhesExtras, "usarDetalhesExtras1", false},
        {usarAceleradorProgressivo, "usarAceleradorProgressivo", false},
        {usarFreioProgressivo, "usarFreioProgressivo", false},
        {suavizarAceleracao, "suavizarAceleracao", true},
        {usarPreload, "usarPreload", false},
        {usarBloomGlaresFlares, "usarAmpBloom", false},
        {ativarColisao, "temColisao", false},
        {dropPassageiros, "tiposPassageirosAUsar", 0},
        {dropCarros, "configAICarros", 0},
        {dropOnibus, "configAIBuses", 0},
        {dropAmbiente, "tipoAmbiente", 0},
        {dropEfeitos, "usarEfeitos", 0},
        {dropAntiAliasing, "tipoAntiAliasing", 1},
    };
}

void cenaOpcoesExtras::afterShowing() {
    usarCorAmbienteDoCeu->setOn(QenPrefs::GetInt(kSimplerGraphics, 1) == 0);
    lockAt(*usarPreload, false);
    for (const auto& list : {dropAmbiente, dropCarros, dropOnibus}) lockAt(*list, 0);
    dropAntiAliasing->interactable = false;
}

void cenaOpcoesExtras::afterStoring() { QenPrefs::SetInt(kSimplerGraphics, !usarCorAmbienteDoCeu->isOn()); }

void cenaOpcoesExtras::AvisoColisao() {
    warnAbout(
        ativarColisao,
        inLanguage(
            "A colisão é um recurso muito complexo que exigirá muitos meses de desenvolvimeto para ficar estável. Se "
            "você ativá-la, pode haver um comportamento inesperado e isso não terá solução por um bom tempo. Ela tem "
            "um impacto no desempenho também. Recomendamos jogar sem colisão por enquanto.",
            "Collision is a very complex feature that will need many months of development to be stable. If you enable "
            "it, some undersired behavior may happen and this will not have any solution for a long time. It has a "
            "little impact on performance too. It is recommended playing with collisions disabled for a while."));
}

} // namespace vantor
