#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Ref.h"

namespace vantor {

class Light;
class Object;

/// A bus has up to three models, and a lamp may be on each: the complete one, an articulated bus's rear section
/// and the copy that the driver's view shows.
enum BusVariant { Completo, T1, F1 };
template <class T> using PerVariant = std::array<T, 3>;

/// What sort of surface a lit material is, which picks its glowing picture.
enum class tiposTexturasAcesas { paradaSolicitada, painel, ponteiros, interior, lampadas, lanternas, fundoPainel };

/// A mesh that glows. A template names the objects, whose own materials are taken at creation; a mod sets the
/// materials itself: `bus.texObjSetasE.material[T1]`.
struct BusLamp {
    tiposTexturasAcesas kind;
    PerVariant<Ref<Object>> object;
    PerVariant<MaterialPtr> material;
};

/// Objects that hold a light or a glow, switched with their lamp: `bus.objluzRe[F1]`.
using BusLightObjects = PerVariant<Ref<Object>>;

/// The lamps, the tell-tales and their switches.
struct BusLamps {
    using enum tiposTexturasAcesas;

    static constexpr Color corZero = Color::black();
    static constexpr Color corMeio = Color::grey();
    static constexpr Color corBranco = Color::white();

    bool farolBaixoAceso = false;
    bool farolAltoAceso = false;
    bool setaDireitaAtivada = false;
    bool setaEsquerdaAtivada = false;
    bool piscaAlertaAtivado = false;
    bool luzInterna1Ativada = false;
    bool luzInterna2Ativada = false;
    bool luzInterna3Ativada = false;
    bool limpadoresAtivados = false;
    bool luzDeReAtivada = false;
    bool paradaSolicitadaAtivada = false;
    bool luzPiscando = false; ///< The lit half of the blink cycle.
    float contadorTimer = 0;  ///< Counts a blink cycle down.
    bool acabouDeDesativarAsSetas = false;
    bool acabouDeDesativarPiscaAlerta = false;

    BusLamp texLanternasAcesas{lanternas};
    BusLamp texObjetosAcesosBusaoLigado{interior};
    BusLamp texObjLuzFarolAlto{lanternas};
    BusLamp texObjLuzFarolBaixo{lanternas};
    BusLamp texObjSetasE{lanternas};
    BusLamp texObjSetasD{lanternas};
    BusLamp texObjSetasRe{lanternas};
    BusLamp texObjSetasFreio{lanternas};
    BusLamp texObjSetasFreio2{lanternas};
    BusLamp texObjLuzInterna1{lampadas};
    BusLamp texObjLuzInterna2{lampadas};
    BusLamp texObjLuzInterna3{lampadas};
    BusLamp texObjParadaSolicitada{paradaSolicitada};

    BusLamp texPainelAceso{fundoPainel};
    BusLamp texPaiSetas{painel};
    BusLamp texPaiSetasD{painel};
    BusLamp texPaiSetasE{painel};
    BusLamp texPaiBateria{painel};
    BusLamp texPaiFreioMaoLuz{painel};
    BusLamp texPaiFarolBaixo{painel};
    BusLamp texPaiFarolAlto{painel};
    BusLamp texPaiParadaSolicitada{painel};
    BusLamp texPaiFreio{painel};

    BusLamp pntVelocidade{ponteiros};
    BusLamp pntRPM{ponteiros};
    BusLamp pntNaoAnimados{ponteiros};

    BusLightObjects objluzFarolBaixo, objluzFarolAlto;
    BusLightObjects objluzSetaDireita, objluzSetaEsquerda, objLuzPiscaAlerta;
    BusLightObjects objluzRe, objluzFreio;
    BusLightObjects objluzInterna1, objluzInterna2, objluzInterna3;
    BusLightObjects objLuzInternaUnicaMobile; ///< Stands in for all three in the light-weight mode.
    BusLightObjects objluzParadaSolicitada;
    BusLightObjects objLuzEletricaLigada;
    /// Volumes beside the bus by which traffic sees where it signals.
    Ref<Object> trgSetaEsquerda, trgSetaDireita;
    std::vector<Ref<Light>> luzesDoBusao;

    /// The glowing pictures. Where one is missing, a material glows with its own texture.
    TexturePtr imgPainelAceso, imgFundoPainelAceso, imgPonteirosAcesos, imgInteriorAceso, imgParadaSolicitadaAcesa;
    TexturePtr texLanternasExtAcesas, texLampadasAcesa;

    const TexturePtr& litTexture(tiposTexturasAcesas kind) const;
};

/// How a lamp is found in a bus's model: by its part code, or by its name under each model.
struct BusLampName {
    BusLamp BusLamps::*lamp;
    const char* code; ///< Null when it has none.
    const char* name; ///< Likewise.
};
extern const std::array<BusLampName, 26> kBusLampNames;

/// The name of a part under that variant's model.
std::string busPartName(std::string_view name, BusVariant variant);

} // namespace vantor
