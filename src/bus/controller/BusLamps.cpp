/*
 * Ties lamps to the codes and names that identify them in a bus's model, forms a part's name for a
 * variant, and picks the glowing picture for a kind of surface. The table holds pointers to
 * members, so one table serves every BusLamps object.
 */
#include "bus/controller/BusLamps.h"

namespace vantor {

// A row may lack its code or its name, so test either for null before use; texPaiFreio, for one,
// has no name to give to busPartName.
const std::array<BusLampName, 26> kBusLampNames{{
    {&BusLamps::texLanternasAcesas, "LEC", "lights_ext_common"},
    {&BusLamps::texObjetosAcesosBusaoLigado, "LIC", "lights_int_elec_on"},
    {&BusLamps::texObjLuzFarolAlto, "LEH", "lights_ext_high_beam"},
    {&BusLamps::texObjLuzFarolBaixo, "LEL", "lights_ext_low_beam"},
    {&BusLamps::texObjSetasE, "LLB", "lights_ext_left_blinkers"},
    {&BusLamps::texObjSetasD, "LRB", "lights_ext_right_blinkers"},
    {&BusLamps::texObjSetasRe, "LRE", "lights_ext_reverse"},
    {&BusLamps::texObjSetasFreio, "LBR", "lights_ext_break"},
    {&BusLamps::texObjSetasFreio2, "LB2", "lights_ext_break2"},
    {&BusLamps::texObjLuzInterna1, "LI1", "lights_int_internal1"},
    {&BusLamps::texObjLuzInterna2, "LI2", "lights_int_internal2"},
    {&BusLamps::texObjLuzInterna3, "LI3", "lights_int_internal3"},
    {&BusLamps::texObjParadaSolicitada, "LSR", "lights_int_stop_request"},
    {&BusLamps::texPainelAceso, "CLP", "cp_lights_panel"},
    {&BusLamps::texPaiSetas, "CBC", "cp_lights_blinkers"},
    {&BusLamps::texPaiSetasD, "CBR", "cp_lights_blinkers_right"},
    {&BusLamps::texPaiSetasE, "CBL", "cp_lights_blinkers_left"},
    {&BusLamps::texPaiBateria, "CBA", "cp_lights_battery"},
    {&BusLamps::texPaiFreioMaoLuz, "CHK", "cp_lights_handbrake"},
    {&BusLamps::texPaiFarolBaixo, "CLB", "cp_lights_low_beam"},
    {&BusLamps::texPaiFarolAlto, "CHB", "cp_lights_high_beam"},
    {&BusLamps::texPaiParadaSolicitada, "CSR", "cp_lights_stop_request"},
    {&BusLamps::texPaiFreio, "CBK", nullptr},
    {&BusLamps::pntVelocidade, nullptr, "cp_pnt_speed"},
    {&BusLamps::pntRPM, nullptr, "cp_pnt_rpm"},
    {&BusLamps::pntNaoAnimados, nullptr, "cp_pnt_non_animated"},
}};

std::string busPartName(std::string_view name, BusVariant variant) {
    // Completo and F1 share the plain name; only T1 gets a suffix, so cp_pnt_rpm becomes
    // cp_pnt_rpmT1.
    if (variant != T1) return std::string(name);
    // This one name has always lacked its last character.
    return std::string(name) + (name == "lights_int_internal1" ? "T" : "T1");
}

const TexturePtr& BusLamps::litTexture(tiposTexturasAcesas kind) const {
    switch (kind) {
    case paradaSolicitada: return imgParadaSolicitadaAcesa;
    case painel: return imgPainelAceso;
    case ponteiros: return imgPonteirosAcesos;
    case interior: return imgInteriorAceso;
    case lampadas: return texLampadasAcesa;
    case lanternas: return texLanternasExtAcesas;
    case fundoPainel: break;
    }
    // Reached for fundoPainel, which borrows the panel's picture when it has none. The result can
    // still be null. It refers to a member, so it must not outlive this object.
    return imgFundoPainelAceso ? imgFundoPainelAceso : imgPainelAceso;
}

} // namespace vantor
