#pragma once

#include "bus/BusController.h"

namespace vantor {

/// The older bus controller. It lights a lamp by swapping its shader and texture, so there is no dim state; it has
/// no moving parts but the wheel and needles, and stores nothing but the seat. Nothing else in the game knows it.
class QENControlesBusLegacyShader : public BusController {
public:
    static constexpr Shader shaderLegacyNormal = Shader::Lit;
    static constexpr Shader shaderLegacyAceso = Shader::SelfLit;

    /// The unlit twins of the glowing pictures.
    TexturePtr imgParadaSolicitadaApagada, imgPainelApagado, imgPonteirosApagados, imgInteriorApagado;
    TexturePtr texLampadasApagadas, texLanternasExtApagadas;
    /// The axis of a mod's steering wheel; the first that is set counts.
    bool rotateSteeringWheelOnY = false;
    bool rotateSteeringWheelOnZ = true;
    bool rotateSteeringWheelOnX = false;
    int estadoArCondicionado = 0; ///< 0 off, then the two fan sounds.
    bool usarParticulas = false;
    bool luzDeFreioMaisForteAtivada = false;

    void ConfiguraBusaoTemp();
    void LigaDesligaOnibus() override;
    void ClicouMarchaD() override;
    void ClicouMarchaN() override;
    void ClicouMarchaR() override;
    void ClicouArCondicionado();
    void ProcessaMaterialIluminado(const MaterialPtr& materialPraAcender, bool acende, tiposTexturasAcesas tipo);
    /// Freezes the bus, and lets it go on as it was moving.
    void SetRigidBodiesAsKinematic(bool isKinematic);

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

    void showLit(const MaterialPtr& material, bool on, Color color, tiposTexturasAcesas kind) override;
    void blinkersChanged() override;
    Ref<Object> seat() const override { return posicaoCamF1; }

    void linkPackage();
    void selectGear(int gear, void (ModularInputQen::*command)());
    void setFan(int state);
    TexturePtr unlitTexture(tiposTexturasAcesas kind) const;
    void ProcessaInput();
    void ProcessaLuzesRapidas();
    void ProcessaLuzesLentas();
    void ProcessaAnimacoesLentas();
    void AnimaPonteiros();

    Vec3 m_velocity, m_angularVelocity;
};

} // namespace vantor
