// The 3DS files, and the materials that their objects ask for by name.
#include "bus/QENControlesBus.h"
#include "core/QENCONTROL.h"
#include "core/UnusableFile.h"
#include "core/VantorPaths.h"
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
constexpr std::string_view kHoldsNoObject = "holds no object";

/// Throws std::runtime_error, saying why the file is no model.
Ref<Object> importModel(const std::string& path) {
    // The path's suffix picks the reader. Files with either suffix return here, so the saving
    // below is done for plain models alone.
    if (contains(path, QENCONTROL::sSufixoArquivoC1)) return _3DSReader::Import3DS_C1(path);
    if (contains(path, QENCONTROL::sSufixoArquivoC2)) return _3DSReader::Import3DS_C2(path);
    if (QENCONTROL::gerarModCodificadoC1) _3DSReader::SalvaModeloC1(path);
    if (QENCONTROL::gerarModCodificadoC2) _3DSReader::SalvaModeloC2(path);
    return _3DSReader::Import3DS(path);
}

void makeReflective(Renderer& renderer) {
    // Works on a copy, because the loaded material may be shared and changes to it would show on
    // other objects.
    const auto polish = std::make_shared<Material>(*Resources::load<Material>("acessoriosRT/matRefSkin"));
    polish->metallic = 0.09f;
    polish->glossiness = 0.3f;
    // Must be read before setMaterial, which replaces the material that holds this texture.
    polish->texture = renderer.sharedMaterial()->texture;
    renderer.setMaterial(polish);
}

} // namespace

// False means that a model was found but could not be imported, with the reason in failure_.
// Missing files, or no settings file at all, still give true; their reason goes to nothingToDraw_.
bool CarregaModBusV1::loadModels(const ModIni& file, const std::string& modName) {
    readPivots(file);
    if (!file) {
        // When no file was named there is no problem to report, and nothingToDraw_ is left as it
        // is.
        if (!file.problem().empty()) nothingToDraw_ = {file.path(), file.problem()};
        return true;
    }
    // Set before the first import, so that the reader has the texture folder of this mod.
    _3DSReader::TexturePath = filestexturesFolder;
    const ModSection list = file["part1_3ds"];
    std::optional<Failure> firstLeftOut;
    // The list ends at the first number that is not there; a number that names no usable file is left out.
    for (int number = 1;; ++number) {
        const std::string key = fmt::format("model{}", number);
        const auto named = list.path(folder_, key);
        if (!named) break;
        // Tested after the key was found, so a list of exactly 1000 models ends without an error;
        // model1001 is what sets it off.
        if (number > ModIni::kMostListed) {
            Log::error("{}: the list \"model\" of [part1_3ds] is cut at {} models", file.path(), ModIni::kMostListed);
            break;
        }
        Log::info("Carregar 3ds: {}", *named);
        const Files::Lookup found = VantorPaths::lookUp(*named);
        if (!found) {
            logUnusableFile(Log::Level::Warning, "Model left out: ", found.path, found.problem);
            // Keeps the first reason, since later ones would hide where the trouble began. The
            // loop goes on, so a missing model2 does not stop model3.
            if (!firstLeftOut) firstLeftOut = {found.path, found.problem};
            continue;
        }
        Ref<Object> model;
        try {
            model = importModel(*named);
        } catch (const std::runtime_error& error) {
            Log::error("DEU RUIM AO CARREGAR O 3D: {} {}", *named, error.what());
            Log::error("Nao carregou o modelo!");
            // Unlike a missing file, a broken one ends the loading at once. Models read before it
            // are already hung on the bus.
            failure_ = {found.path, error.what()};
            return false;
        }
        const auto parts = model->getAllInChildren<Renderer>();
        if (parts.empty()) {
            logUnusableFile(Log::Level::Warning, "Model left out: ", found.path, kHoldsNoObject);
            if (!firstLeftOut) firstLeftOut = {found.path, std::string(kHoldsNoObject)};
        }
        // Gathers the renderers of the models together; whether this list is empty decides the
        // wording after the loop.
        modelParts_.insert(modelParts_.end(), parts.begin(), parts.end());
        model->setParentKeepingLocalPose(bus_->meshRootPrasCamadas);
        model->setName(modName);
        model->setLayerOfTree(baseDoBus1->layer());
        // For model2 the keys are model2_posX, model2_posY and model2_posZ; without them the model
        // sits at 0, 0, 0. This follows the change of parent, which keeps the local pose.
        model->setLocalPosition(list.triple(key + "_pos", {}, span::kPosition));
        AjeitaShadersMateriais(*model);
        AjeitaSkin(*model);
    }
    // Said only if nothing of the bus is drawn in the end.
    const std::string_view why =
        modelParts_.empty() ? "it names no model in [part1_3ds]" : "its models hold only markers, which are not drawn";
    // Filled even when models were loaded. A model that was left out is the likelier cause and
    // goes before the general reason.
    nothingToDraw_ = firstLeftOut.value_or(Failure{file.path(), std::string(why)});
    return true;
}

// The tags act in this order and the last one wins. With "ZTR" and "TAC" the part ends up SelfLit,
// and "_ref001_" then replaces the whole material, shader included, keeping just the texture.
void CarregaModBusV1::AjeitaShadersMateriais(Object& modelo) {
    for (const auto& renderer : modelo.getAllInChildren<Renderer>()) {
        const std::string& name = renderer->object().name();
        if (kTransparent.isIn(name)) renderer->material().shader = Shader::Blended;
        if (kSelfLit.isIn(name)) renderer->material().shader = Shader::SelfLit;
        if (kReflective.isIn(name)) makeReflective(*renderer);
    }
}

} // namespace vantor
