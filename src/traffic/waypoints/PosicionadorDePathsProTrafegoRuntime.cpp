/*
 * Records a trail of road nodes behind a moving object while the scene runs. CriaRaiz() starts a
 * trail, and onFrame() handles the keys and then compares the distance from the last point with
 * the chosen spacing.
 */
#include "traffic/waypoints/PosicionadorDePathsProTrafegoRuntime.h"

#include "platform/files/Log.h"
#include "platform/input/Input.h"
#include "traffic/waypoints/WaiPointQEN.h"

namespace vantor {

void PosicionadorDePathsProTrafegoRuntime::CriaRaiz() {
    objRaiz = Object::create("traf_");
    objRaiz->setPosition(object().position());
    objRaiz->add<AutoNextWaypoints>();
    contador = 0;
    // The root counts as the last point, so the first node appears one spacing away from it and
    // not on top of it.
    ultimoPontoAdd = objRaiz;
}

void PosicionadorDePathsProTrafegoRuntime::AddNovoPontoAgora() {
    // Names start at "1" under each root, and children are added in the order of travel.
    ultimoPontoAdd = objRaiz->addChild(std::to_string(++contador));
    ultimoPontoAdd->setPosition(object().position());
    ultimoPontoAdd->add<WaiPointQEN>();
}

void PosicionadorDePathsProTrafegoRuntime::onFrame() {
    // Only one key is handled per frame, with "=" taking precedence.
    if (Input::released(Key::Equals)) {
        addMaisPontos = !addMaisPontos;
        Log::info("Add mais pontos = {}", Log::flag(addMaisPontos));
    } else if (Input::released(Key::Insert)) {
        coisar = !coisar;
        Log::info("Eh pra coisar a bagaca = {}", Log::flag(coisar));
    } else if (Input::released(Key::Home)) {
        CriaRaiz();
        Log::info("Criou nova raiz da coisa");
    }
    const float spacing = addMaisPontos ? 1 : 5;
    // At most one node is dropped per frame: a jump of 12 with a spacing of 5 leaves a single node
    // at the new position. The same holds when recording resumes after a pause.
    if (coisar && ultimoPontoAdd && distance(object().position(), ultimoPontoAdd->position()) >= spacing)
        AddNovoPontoAgora();
}

} // namespace vantor
