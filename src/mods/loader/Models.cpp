// The 3DS files, and the materials that their objects ask for by name.
#include "bus/QENControlesBus.h"
#include "core/QENCONTROL.h"
#include "core/UnusableFile.h"
#include "mods/loader/CarregaModBusV1.h"
#include "mods/loader/MeshTag.h"
#include "mods/models/_3DSReader.h"
#include "platform/files/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Resources.h"

namespace vantor {
namespace {

constexpr MeshTag kTransparent{"ZTR", "_transparent_"};
constexpr MeshTag kSelfLit{"TAC", "_emissive_"};
constexpr MeshTag kReflective{"", "_ref001_"};

/// Throws std::runtime_error, saying why the file is no model.
Ref<Object> importModel(const std::string& path) {
    if (contains(path, QENCONTROL::sSufixoArquivoC1)) return _3DSReader::Import3DS_C1(path);
    if (contains(path, QENCONTROL::sSufixoArquivoC2)) return _3DSReader::Import3DS_C2(path);
    if (QENCONTROL::gerarModCodificadoC1) _3DSReader::SalvaModeloC1(path);
    if (QENCONTROL::gerarModCodificadoC2) _3DSReader::SalvaModeloC2(path);
    return _3DSReader::Import3DS(path);
}

void makeReflective(Renderer& renderer) {
    const auto polish = std::make_shared<Material>(*Resources::load<Material>("acessoriosRT/matRefSkin"));
    polish->metallic = 0.09f;
    polish->glossiness = 0.3f;
    polish->texture = renderer.sharedMaterial()->texture;
    renderer.setMaterial(polish);
}

} // namespace

bool CarregaModBusV1::loadModels(const ModIni& file, const std::string& modName) {
    readPivots(file);
    if (!file) return true;
    _3DSReader::TexturePath = filestexturesFolder;
    const ModSection list = file["part1_3ds"];
    // The list ends at the first number that is not there; a number that names no usable file is left out.
    for (int number = 1; number <= ModIni::kMostListed; ++number) {
        const std::string key = fmt::format("model{}", number);
        const auto named = list.path(folder_, key);
        if (!named) break;
        Log::info("Carregar 3ds: {}", *named);
        const auto path = findModFile(*named, "Model left out: ");
        if (!path) continue;
        Ref<Object> model;
        try {
            model = importModel(*named);
        } catch (const std::runtime_error& error) {
            Log::error("DEU RUIM AO CARREGAR O 3D: {} {}", *named, error.what());
            Log::error("Nao carregou o modelo!");
            failure_ = {*path, error.what()};
            return false;
        }
        model->setParentKeepingLocalPose(bus_->meshRootPrasCamadas);
        model->setName(modName);
        model->setLayerOfTree(baseDoBus1->layer());
        model->setLocalPosition(list.triple(key + "_pos", {}, span::kPosition));
        AjeitaShadersMateriais(*model);
        AjeitaSkin(*model);
    }
    return true;
}

void CarregaModBusV1::AjeitaShadersMateriais(Object& modelo) {
    for (const auto& renderer : modelo.getAllInChildren<Renderer>()) {
        const std::string& name = renderer->object().name();
        if (kTransparent.isIn(name)) renderer->material().shader = Shader::Blended;
        if (kSelfLit.isIn(name)) renderer->material().shader = Shader::SelfLit;
        if (kReflective.isIn(name)) makeReflective(*renderer);
    }
}

} // namespace vantor
