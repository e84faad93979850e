/*
 * Builds the vertex and fragment programs for one shader file and feature set, and keeps their
 * uniform values between draws. The constructor joins defines and shared text into each stage's
 * GLSL, compiles it and records where each uniform lies in that stage's parameters. Setting a
 * uniform writes straight into that memory and marks the stage, and uploading hands marked stages
 * to the render system. The name tables match the header's enums by position.
 */
#include "platform/render/device/Program.h"

#include "platform/engine/FrameNotes.h"
#include "platform/files/Files.h"

#include <OgreHighLevelGpuProgram.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreRenderSystem.h>
#include <OgreRoot.h>
#include <cstring>
#include <fmt/core.h>
#include <utility>

namespace vantor {
namespace {

// Indexed by Uniform. The assertion below checks the count but not the order, so two swapped names
// would go unnoticed.
constexpr const char* kUniformNames[] = {
    "world",        "viewProjection", "bones",     "color",      "uvTransform", "ambient",    "sunDirection",
    "sunColor",     "haze",           "hazeColor", "emission",   "gloss",       "lights",     "moreLights",
    "shadowMatrix", "shadowTexel",    "waveScale", "waveOffset", "pixelSize",   "depthPlane", "settings"};
static_assert(std::size(kUniformNames) == std::size_t(Uniform::kCount));
constexpr const char* kSamplerNames[] = {"mainMap", "emissionMap", "reflectionMap", "shadowMap"};
constexpr const char* kFileNames[] = {"surface", "depth", "flat", "reflection", "blur", "occlusion", "present"};
// A name's place is its bit in Feature: GLOSSY, at 5, answers to 1 << 5. The light bits, 15 and
// 16, become the LIGHTS number instead.
constexpr const char* kFeatureNames[] = {"TEXTURED", "CUTOUT",      "BLENDED", "ADDED",        "UNLIT",
                                         "GLOSSY",   "WATER",       "PLANAR",  "EMISSION_MAP", "SKINNED",
                                         "SHADOWS",  "ANTIALIASED", "BLOOM",   "OCCLUDED",     "TONEMAPPED"};
constexpr int kStageCount = 2;

std::string readShader(std::string_view name) {
    const std::string path = Files::assetPath(fmt::format("data/shaders/{}.glsl", name));
    auto text = Files::read(path);
    if (!text) throw std::runtime_error("cannot read " + path);
    return std::move(*text);
}

std::string composeSource(ShaderFile file, unsigned features, bool embedded, bool vertex) {
    // GLSL wants the version ahead of any other code, and the defines must precede the text that
    // tests them.
    std::string source = embedded ? "#version 100\n" : "#version 150\n";
    if (vertex) source += "#define VERTEX\n";
    for (std::size_t bit = 0; bit < std::size(kFeatureNames); ++bit)
        if (features >> bit & 1) source += fmt::format("#define {}\n", kFeatureNames[bit]);
    // With both light bits set, four wins.
    source += fmt::format("#define LIGHTS {}\n", features & Feature::FourLights  ? 4
                                                 : features & Feature::TwoLights ? 2
                                                                                 : 0);
    source += readShader("common");
    // This goes by the enum's order: reflection, blur, occlusion and present take the screen text
    // too, so a new file's place in ShaderFile matters.
    if (file >= ShaderFile::reflection) source += readShader("screen");
    return source + readShader(kFileNames[int(file)]);
}

Ogre::RenderSystem& renderSystem() { return *Ogre::Root::getSingleton().getRenderSystem(); }

} // namespace

// The spans point into the memory of `parameters`, which the stage must therefore hold as long as
// it uses them. `changed` starts true so that the first upload sends everything.
struct Program::Stage {
    Ogre::HighLevelGpuProgramPtr program;
    Ogre::GpuProgramParametersSharedPtr parameters;
    std::span<float> values[std::size_t(Uniform::kCount)];
    bool changed = true;
};

Program::Program(ShaderFile file, unsigned features, bool embedded) : stages_(new Stage[kStageCount]) {
    const FrameNotes::Span span(fmt::format("compile shader {}-{}", kFileNames[int(file)], features));
    for (int i = 0; i < kStageCount; ++i) {
        const bool vertex = i == 0;
        Stage& stage = stages_[i];
        const std::string name =
            fmt::format("{}-{}-{}", kFileNames[int(file)], features, vertex ? "vertex" : "fragment");
        stage.program = Ogre::HighLevelGpuProgramManager::getSingleton().createProgram(
            name, Ogre::RGN_DEFAULT, embedded ? "glsles" : "glsl",
            vertex ? Ogre::GPT_VERTEX_PROGRAM : Ogre::GPT_FRAGMENT_PROGRAM);
        stage.program->setSource(composeSource(file, features, embedded, vertex));
        stage.program->setParameter("column_major_matrices", "false"); // Ours need no transposing.
        stage.program->load();
        if (stage.program->hasCompileError()) throw std::runtime_error("the shader " + name + " does not compile");

        stage.parameters = stage.program->createParameters();
        // A variant need not have every sampler, and setting one by a name it lacks would
        // otherwise throw.
        stage.parameters->setIgnoreMissingParams(true);
        for (int unit = 0; unit < int(std::size(kSamplerNames)); ++unit)
            stage.parameters->setNamedConstant(kSamplerNames[unit], unit);
        // A uniform that the stage lacks keeps an empty span, which set() passes over.
        for (std::size_t uniform = 0; uniform < std::size(kUniformNames); ++uniform)
            if (const auto* found = stage.parameters->_findNamedConstantDefinition(kUniformNames[uniform]))
                stage.values[uniform] = {stage.parameters->getFloatPointer(found->physicalIndex),
                                         found->elementSize * found->arraySize};
    }
}

Program::~Program() = default;

void Program::set(Uniform uniform, std::span<const Vec4> values) {
    for (int i = 0; i < kStageCount; ++i) {
        const std::span<float> target = stages_[i].values[int(uniform)];
        // The shorter side decides: a uniform of three floats takes 12 of a Vec4's 16 bytes, and a
        // short list leaves the end of an array as it was.
        const std::size_t bytes = std::min(target.size_bytes(), values.size_bytes());
        if (bytes == 0 || std::memcmp(target.data(), values.data(), bytes) == 0) continue;
        std::memcpy(target.data(), values.data(), bytes);
        stages_[i].changed = true;
    }
}

void Program::bind() const {
    for (int i = 0; i < kStageCount; ++i) renderSystem().bindGpuProgram(stages_[i].program->_getBindingDelegate());
}

void Program::upload(bool all) {
    for (int i = 0; i < kStageCount; ++i) {
        Stage& stage = stages_[i];
        // The exchange stands first so that the mark is cleared even when `all` is set; the other
        // way round, the next upload would send the same values again.
        if (std::exchange(stage.changed, false) || all)
            renderSystem().bindGpuProgramParameters(stage.program->getType(), stage.parameters, Ogre::GPV_ALL);
    }
}

} // namespace vantor
