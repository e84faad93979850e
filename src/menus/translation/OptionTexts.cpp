#include "menus/translation/OptionTexts.h"

#include "platform/ui/Dropdown.h"

namespace vantor {
namespace {

void setOptions(const Ref<Dropdown>& list, const std::vector<std::string>& options) {
    if (!list) return;
    list->clearOptions();
    list->addOptions(options);
}

} // namespace

void TraduzCenaOpGraficos::applyEnglish() {
    setTexts({
        {btVoltar, "Back"},
        {distanciaVisivel, "Visibility (in meters)"},
        {maisLeve, "Fastest"},
        {fastRapido, "Fast"},
        {simpleSimples, "Simple"},
        {goodBom, "Good"},
        {medio, "Beautiful"},
        {completoVsyncOn, "Complete (vsync on)"},
        {completoVsyncOff, "Complete (vsync off)"},
        {labelMaxFPS, "FPS limit"},
        {txtRender, "Render"},
        {txtSombra, "Day shadows"},
        {txtSombraDeNoite, "Night shadows"},
        {txtQualidadeAgua, "Water qual."},
        {txtResolucao, "resolution"},
        {usarFog, "Fog"},
        {usarAntialiasing, "Antialiasing"},
        {particulas, "Exhaust smoke"},
        {usarReflexos, "Reflections"},
        {txtEfeitosPesados, "Green: recommended; Orange: medium; Red: heavy features!"},
        {txtAmbientOcclusion, "Amb. occlusion"},
        {otimizadorResolucaoDinamica, "Dyn. resolution (AutoScale)"},
        {arvores3D, "3D Trees (PC)"},
        {chuvaMelhorPC, "Better rain (PC)"},
        {distDinamica, "Dyn. visibility"},
        {otimizarLuzes, "Optimize dist. lights"},
        {opcaoResolucaoDinamicaAviso, "AutoScale increases performance, but may blur the image."},
    });
}

void TraduzCenaExtras::applyEnglish() {
    setTexts({
        {btVoltar, "Back"},
        {textoPassageiros, "People models"},
        {modelosCarros, "Traffic cars"},
        {onibusTrafego, "Traffic buses"},
        {tipoEfeitos, "Effects"},
        {usarIluminacaoDoCeu, "Use ambient color based on sky"},
        {usarIluminacaoDoCeuAviso, "This option may render black textures on the roads and scenery on many devices. If "
                                   "it doesn't work, leave it unchecked!"},
        {tipoAmbiente, "Ambient type and day-night cycle (PC)"},
        {usarDetalhesExtras, "Load extra details in some maps"},
        {usarDetalhesExtrasAviso, "Scenery will be more complete, but this needs more memory. It is recommended for "
                                  "high end devices, with lots of RAM. Older devices may make the game crash."},
        {aceleradorProgressivo, "Progressive accelerator (A)"},
        {freioProgressivo, "Progressive brake (A)"},
        {suavizarAceleracao, "Smooth throttle (A)"},
        {tgPreload, "Preload objects"},
        {ativarColisao, "Enable collisions with cars"},
    });
    setOptions(dropPassageiros, {"Old", "PC (+ cyclists)", "Low poly"});
    for (const auto& list : {dropCarros, dropOnibus}) setOptions(list, {"Simple", "Mid", "Detailed (PC)"});
    setOptions(dropTipoAmbiente,
               {"Simple sky with a picture", "Day-night cycle for Gaming PCs", "Day-night cycle for simpler PCs"});
    setOptions(dropEfeitos, {"None", "Post-processing", "Image enhancement"});
}

void traduzCenaExtras2::applyEnglish() {
    setTexts({
        {btVoltar, "Back"},
        {usarNovoControleAutomaticos, "Use new control on automatic buses (experimental)"},
        {avisoNovoControleAuto, "If you check this, use 1st gear button to engage D"},
        {textoInverterPedaisAceleradorEmbreagemT, "Invert throttle/clutch on Thrustmaster"},
        {textoUsarTurboAudioSource, "Use extra sound while in high RPM on some buses"},
        {multiplicadorFreio, "Brake multiplier on hard pedal (G29/920):"},
        {usarCamera2, "Use extra camera on second monitor (PC)"},
        {usarFreioSimplesBT5, "Use simpler brake sound on T14 and VIP4"},
        {usarSteeringHelp, "Steering help (applies corrections on control)"},
        {carregarTilesContinuamente, "Continuously load tiles (avoid lacking scenery bug)"},
    });
}

void TraduzCenaOpJogo::applyEnglish() {
    setTexts({
        {btVoltar, "Back"},
        {maxCarros, "Max cars"},
        {maxPedestres, "Max pedestrians"},
        {maxOnibus, "Max buses"},
        {porcentagemPassageiros, "% of passengers"},
        {retrovisorEsq, "Left"},
        {retrovisorDir, "Right"},
        {retrovisorMeio, "Middle"},
        {porcentagemCarrosEst, "% of parked cars"},
        {onibusEstacionados, "Parked buses"},
        {trensNoCenario, "Trains (AI)"},
        {girarCamVolante, "Turn camera with steering"},
        {otimizarEspelhos, "Optimize mirrors"},
        {cabecaMove, "Head moves"},
        {travaDasPortas, "Door lock"},
        {espelhos, "Mirrors"},
        {espelhosDistMaior, "High dist."},
    });
}

void TraduzCenaOpSom::applyEnglish() {
    setTexts({
        {btVoltar, "Back"},
        {somAmbiente, "Environment sounds"},
        {somCarros, "Traffic car sounds"},
        {somTrepidacoes, "Trepidations of bus body/chassi"},
        {somParadaSolicitada, "Stop requested sound"},
        {somValidadorCatraca, "Card validator and turnstile"},
        {somArDoFreio, "Braking air sound"},
        {somPassEntreSi, "People talking to each other"},
        {somPassMotorista, "People talking to driver"},
        {opFrequenciasVozes, "Talking frequency"},
    });
}

void traduzCanvasOpVozes::applyEnglish() {
    setTexts({
        {textoFrequencia, "Talking frequency"},
        {txSaudacoes, "Welcome"},
        {txDespedidas, "Exiting"},
        {txPassouDoPonto, "Did not stop"},
        {txVelocidadeAlta, "High speed"},
        {txVelocidadeBaixa, "Low speed"},
        {txReclamacoes, "Complaints"},
        {txFreadas, "Braking"},
        {txFreq2, "Slide to the right to increase the waiting time before each person talks"},
    });
}

} // namespace vantor
