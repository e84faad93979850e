#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace vantor {

/// Swaps the flat trees of the scene for modelled ones, if the player wants those.
class QenArvoreSubstituidor : public Component {
public:
    std::vector<TemplatePtr> arvores1Medias; ///< For the objects tagged "Arvores1Medias".
    std::vector<TemplatePtr> arvores2Medias; ///< For those tagged "Arvores2Medias".

    void TrocaArvoresAgora();

private:
    void onStart() override;
};

/// On request, plants a tree on every object with a tag.
class ColocaArvoreEmTalPonto : public Component {
public:
    std::vector<TemplatePtr> arvores;
    std::string tagDasPlaceholders;

    void ColocaAgora();
};

} // namespace vantor
