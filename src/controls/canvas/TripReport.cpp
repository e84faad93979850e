/*
 * Builds the text of the trip statistics from the counters of a bus. tripReport picks the English
 * or Portuguese template and fills it with the passenger counts, the result of satisfactionPercent
 * and five of the complaint counters. It only reads the bus and keeps no state.
 */
#include "controls/canvas/TripReport.h"

#include "bus/QENControlesBus.h"

#include <algorithm>
#include <fmt/format.h>

namespace vantor {
namespace {

// The placeholders are filled by position, so both templates need the same nine in the same order
// as the arguments in tripReport.
constexpr const char* kEnglishReport = "Here are your statistics:\n\n"
                                       "Passengers transported now: {}\n"
                                       "Passengers transported with this bus: {}\n"
                                       "All passengers transported: {}\n\n"
                                       "Passenger satisfaction: {}%\n\n"
                                       "Did not stop: {}\n"
                                       "Excessive Braking: {}\n"
                                       "High speed: {}\n"
                                       "High speed tickets: {}\n"
                                       "Slower than expected: {}";

constexpr const char* kPortugueseReport = "Aqui estão suas estatísticas:\n\n"
                                          "Passageiros transportados agora: {}\n"
                                          "Passageiros transportados neste ônibus: {}\n"
                                          "Todos os passageiros transportados: {}\n\n"
                                          "Satisfação dos passageiros: {}%\n\n"
                                          "Não atendeu parada: {}\n"
                                          "Freagem forçada: {}\n"
                                          "Alta velocidade: {}\n"
                                          "Multas por alta velocidade: {}\n"
                                          "Mais lento que o desejado: {}";

/// Collisions and people hit count too, though the report has no line for them.
int satisfactionPercent(const QENControlesBus& bus) {
    // Every complaint weighs one point, whatever its kind: three hard brakings and one car
    // collision make 4, which leaves 96%.
    const int complaints = bus.reclamacaoMultasVelocidade + bus.reclamacaoNaoParouDesembarque + bus.reclamacaoFreada +
                           bus.reclamacaoVelocidadeAlta + bus.reclamacaoVelocidadeBaixa + bus.reclamacaoBatidaCarros +
                           bus.reclamacaoBatidaGenerica + bus.reclamacaoAtropelamentos;
    // The clamp matters on a bad trip: 130 complaints would otherwise show as -30%.
    return std::clamp(100 - complaints, 0, 100);
}

} // namespace

std::string tripReport(const QENControlesBus& bus, bool english) {
    // The template is chosen at run time, so fmt::runtime is needed and the compiler can't check
    // the placeholders; one without an argument would throw fmt::format_error here.
    return fmt::format(fmt::runtime(english ? kEnglishReport : kPortugueseReport), bus.qtdeCatracadosSessao,
                       bus.qtdeCatracadosEsteBusTotal, bus.qtdeCatracadosGeral, satisfactionPercent(bus),
                       bus.reclamacaoNaoParouDesembarque, bus.reclamacaoFreada, bus.reclamacaoVelocidadeAlta,
                       bus.reclamacaoMultasVelocidade, bus.reclamacaoVelocidadeBaixa);
}

} // namespace vantor
