#include "menus/options/cenaOpcoesGraficos.h"

#include "core/QenPrefs.h"
#include "menus/MenuScene.h"
#include "menus/translation/SceneTranslation.h"
#include "platform/files/Log.h"
#include "platform/files/Text.h"
#include "platform/render/Graphics.h"

namespace vantor {
namespace {

constexpr int kDefaultDistance = 150;
constexpr int kDefaultFrameRate = 30;
constexpr int kDefaultResolution = 1;

} // namespace

SettingLinks cenaOpcoesGraficos::settings() const {
    return {
        {sliderDistancia, "distanciaVisivel", kDefaultDistance},
        {resolucao, "resolucao", kDefaultResolution},
        {agua, "agua", 1},
        {checaSombras, "usarSombras", false},
        {checaSombrasNoite, "usarSombrasDeNoite", false},
        {usarAntialiasing, "usarAntialiasing", true},
        {usarFog, "usarFog", false},
        {usarParticulas, "particulasJogador", false},
        {usarReflexos, "usarReflexos", false},
        {usarAmbientOcclusion, "usarAO", false},
        {otimizadorResolucaoDinamica, "usarResolucaoDinamica", false},
        {arvores3D, "arvores3D", false},
        {tgChuvaMelhorPC, "usarVidrosMolhadosUltra", false},
        {tgDistDinamica, "usarDistanciaDinamica", true},
        {tgOtimizarLuzesDistantes, "otimizarLuzesDistantes", true},
    };
}

void cenaOpcoesGraficos::afterShowing() {
    maxFPS->setText(std::to_string(QenPrefs::GetInt("maxFPS", kDefaultFrameRate)));
    for (const auto& toggle : {usarAmbientOcclusion, checaSombrasNoite, usarFog, tgChuvaMelhorPC})
        lockAt(*toggle, false);
    AtualizaDadosSliders();
}

void cenaOpcoesGraficos::afterStoring() {
    if (const auto frameRate = parseInt(maxFPS->text())) QenPrefs::SetInt("maxFPS", *frameRate);
    QenPrefs::SetInt("tipoRender", 0);
}

void cenaOpcoesGraficos::leave() {
    Log::info("Fucao voltar da tela Op Graficos");
    MenuScene::goHome();
}

void cenaOpcoesGraficos::ResetaOpcoes() {
    sliderDistancia->setValue(kDefaultDistance);
    maxFPS->setText(std::to_string(kDefaultFrameRate));
    resolucao->setIndex(kDefaultResolution);
    agua->setIndex(0);
    for (const auto& toggle : {arvores3D, checaSombras, checaSombrasNoite, usarFog, usarAntialiasing, usarParticulas,
                               usarReflexos, usarAmbientOcclusion, tgDistDinamica})
        toggle->setOn(false);
    otimizadorResolucaoDinamica->setOn(true);
    tgOtimizarLuzesDistantes->setOn(true);
}

void cenaOpcoesGraficos::AtualizaDadosSliders() {
    if (txtDistancia) txtDistancia->text = fmt::format("{}m", sliderDistancia->value());
}

void cenaOpcoesGraficos::AlterarQualidade(int valor) { Graphics::setQualityLevel(valor); }

void cenaOpcoesGraficos::AvisoAmbientOcclusion() {
    warnAbout(usarAmbientOcclusion, inLanguage("A oclusão do ambiente é projetada para placas de vídeo high-end. Este "
                                               "recurso é experimental, ele pode reduzir a taxa de FPS.",
                                               "Ambient occlusion is designed for high-end graphics card. This feature "
                                               "is experimental, it may decrease FPS rate."));
}

void cenaOpcoesGraficos::AvisoOtimizadorResolucaoDinamica() {
    warnAbout(otimizadorResolucaoDinamica, inLanguage("O AutoScale reduz a resolução automaticamente, conforme o "
                                                      "desempenho, para ganhar FPS. A imagem pode perder qualidade.",
                                                      "AutoScale lowers the resolution automatically, depending on the "
                                                      "performance, to gain frame rate. It may degrade the image."));
}

} // namespace vantor
