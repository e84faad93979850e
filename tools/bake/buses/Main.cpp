/*
 * Bakes both atlases unlit, then lit, then the remaining bus pictures.
 */
#include "bake/buses/Artwork.h"

int main() {
    using namespace vantor::bake;
    for (bool lit : {false, true}) {
        bakeTrimAtlas(lit);
        bakePanelAtlas(lit);
    }
    bakeMultiplex();
    bakeEffects();
    bakeLiveries();
}
