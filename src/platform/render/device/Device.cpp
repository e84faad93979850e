#include "platform/engine/FrameNotes.h"
#include "platform/files/Log.h"
#include "platform/files/Text.h"
#include "platform/render/device/DeviceState.h"
#include "platform/render/device/Window.h"
#include "platform/render/device/WindowLoss.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreRenderWindow.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>
#include <dlfcn.h>
#include <thread>

namespace vantor {
namespace {

constexpr int kReleaseEveryFrames = 30;
constexpr int kAnisotropy = 8;
constexpr int kTrianglesAFlush = 30000;

Ogre::ColourBlendState blendState(Blend blend) {
    Ogre::ColourBlendState state;
    const auto factors = [&](Ogre::SceneBlendFactor source, Ogre::SceneBlendFactor target) {
        state.sourceFactor = source;
        state.destFactor = target;
        state.sourceFactorAlpha = Ogre::SBF_ONE;
        state.destFactorAlpha = Ogre::SBF_ONE_MINUS_SOURCE_ALPHA;
    };
    switch (blend) {
    case Blend::None: break;
    case Blend::Alpha: factors(Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA); break;
    case Blend::Add: factors(Ogre::SBF_ONE, Ogre::SBF_ONE); break;
    case Blend::Brighten: factors(Ogre::SBF_DEST_COLOUR, Ogre::SBF_ONE); break;
    case Blend::Screen: factors(Ogre::SBF_ONE_MINUS_DEST_COLOUR, Ogre::SBF_ONE); break;
    case Blend::Behind: factors(Ogre::SBF_ONE_MINUS_DEST_ALPHA, Ogre::SBF_DEST_ALPHA); break;
    }
    return state;
}

Ogre::SamplerPtr makeSampler(const TextureOptions& options, bool anisotropic, bool software) {
    auto sampler = std::make_shared<Ogre::Sampler>();
    const auto filter = options.smooth ? Ogre::FO_LINEAR : Ogre::FO_POINT;
    // Blending two mip levels doubles the cost of a software rasteriser's texturing.
    sampler->setFiltering(filter, filter,
                          !options.mipmaps ? Ogre::FO_NONE
                          : software       ? Ogre::FO_POINT
                                           : Ogre::FO_LINEAR);
    sampler->setAddressingMode(options.repeat ? Ogre::TAM_WRAP : Ogre::TAM_CLAMP);
    sampler->setAnisotropy(anisotropic ? kAnisotropy : 1);
    // Without anisotropy the road would smear a few metres ahead.
    if (options.mipmaps && !anisotropic) sampler->setMipmapBias(-0.7f);
    return sampler;
}

} // namespace

void OgreErrors::messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool, const Ogre::String&,
                               bool&) {
    if (level == Ogre::LML_CRITICAL) Log::error("Graphics: {}", message);
}

Device::Device(const Window& window) : state_(std::make_unique<State>()) {
    State& s = *state_;
    Ogre::Log* log = s.log.createLog("graphics", true, false, true);
    // Mesa's drivers take the calls on a thread of their own, so that a software rasteriser shades vertices and
    // sorts triangles beside the game's work instead of after it. Whatever the player has set stands.
    setenv("mesa_glthread", "true", 0);
    // A software rasteriser's threads would otherwise take every core, and crowd out the two threads that feed them
    // and the game's sound and loading.
    const unsigned cores = std::thread::hardware_concurrency();
    if (cores > 4) setenv("LP_NUM_THREADS", std::to_string(cores - 3).c_str(), 0);
    // Setting VANTOR_GLES tries the phones' path on a desktop.
    for (bool embedded : {false, true}) {
        if (s.window || (!embedded && std::getenv("VANTOR_GLES"))) continue;
        try {
            s.root.reset();
            s.root = std::make_unique<Ogre::Root>("", "", "");
            s.root->loadPlugin(fmt::format("{}/RenderSystem_{}.so.{}.{}.{}", VANTOR_OGRE_PLUGINS,
                                           embedded ? "GLES2" : "GL3Plus", OGRE_VERSION_MAJOR, OGRE_VERSION_MINOR,
                                           OGRE_VERSION_PATCH));
            s.system = s.root->getAvailableRenderers().at(0);
            s.root->setRenderSystem(s.system);
            s.root->initialise(false);
            const Ogre::NameValuePairList settings{{"parentWindowHandle", window.nativeHandle()}, {"vsync", "false"}};
            s.window = s.root->createRenderWindow("view", window.size().x, window.size().y, false, &settings);
            s.embedded = embedded;
        } catch (const std::exception&) {
            s.window = nullptr;
        }
    }
    if (!s.window) throw std::runtime_error("cannot draw: the game needs OpenGL 3.3 or OpenGL ES 2, and found neither");

    try {
        unsigned long drawable = 0;
        s.window->getCustomAttribute("WINDOW", &drawable);
        void* display = nullptr;
        s.window->getCustomAttribute("XDISPLAY", &display);
        WindowLoss::watch(display, drawable);
        // GLX draws through a connection of its own; to EGL, this is no X11 display at all.
        if (!s.embedded) {
            s.window->getCustomAttribute("DISPLAY", &display);
            WindowLoss::watch(display, drawable);
        }
    } catch (const Ogre::Exception&) {
        // Not an X11 window: there is nothing for Xlib to lose.
    }
    log->addListener(&s.errors);
    s.windowViewport = s.window->addViewport(nullptr);
    s.name = s.system->getCapabilities()->getDeviceName();
    s.software = contains(s.name, "llvmpipe") || contains(s.name, "softpipe") || contains(s.name, "SwiftShader");
    if (s.software) s.flush = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "glFlush"));
    const Ogre::DriverVersion version = s.system->getCapabilities()->getDriverVersion();
    if (s.software && !s.embedded && (version.major > 4 || (version.major == 4 && version.minor >= 3)))
        s.copyImage = reinterpret_cast<decltype(s.copyImage)>(dlsym(RTLD_DEFAULT, "glCopyImageSubData"));
    s.white = Texture::fromPicture(Picture(1, 1));
    s.waiting = Texture::fromPicture(Picture(1, 1, {255, 255, 255, 0}));
    s.wholeTarget.vertices = {{{-1, -1, 0}}, {{-1, 3, 0}}, {{3, -1, 0}}};
    s.wholeTarget.indices = {0, 1, 2};
}

Device::~Device() {
    for (const auto& mesh : state_->meshes) *mesh = {};
    for (const auto& texture : state_->textures) texture->release();
}

const std::string& Device::name() const { return state_->name; }

bool Device::isSoftware() const { return state_->software; }

Graphics::Stats Device::stats() const {
    constexpr float kMegabyte = 1 << 20;
    Graphics::Stats stats = state_->stats;
    for (const auto& mesh : state_->meshes) stats.meshMb += float(mesh->bytes) / kMegabyte;
    for (const auto& texture : state_->textures) {
        stats.textureMb += float(texture->bytes) / kMegabyte;
        stats.texturesOnTheWay += texture->levels.valid();
    }
    return stats;
}

void Device::beginFrame(glm::ivec2 windowSize, bool vsync) {
    State& s = *state_;
    if (windowSize != glm::ivec2(s.window->getWidth(), s.window->getHeight())) {
        showDueFrame();
        s.window->resize(windowSize.x, windowSize.y);
        s.window->windowMovedOrResized();
    }
    if (vsync != s.window->isVSyncEnabled()) s.window->setVSyncEnabled(vsync);
    s.stats = {};
    ++s.frame;
}

void Device::endFrame(bool show) {
    State& s = *state_;
    // A software rasteriser must finish a frame before it can show it. Set going now and shown once the next frame
    // turns to the window, it is finished while this thread works out the next frame's logic and views.
    if (show && s.flush) {
        s.flush();
        s.swapDue = true;
    } else if (show) {
        const FrameNotes::Span span("swap");
        s.window->swapBuffers();
    }
    if (state_->frame % kReleaseEveryFrames == 0) releaseUnused();
}

void Device::showDueFrame() {
    if (!std::exchange(state_->swapDue, false)) return;
    const FrameNotes::Span span("swap");
    state_->window->swapBuffers();
}

void Device::setTarget(Texture* target) {
    State& s = *state_;
    if (!target) showDueFrame();
    // One that was given a copy to show is a plain texture until it is drawn into again.
    if (target && target->gpu_ && target->gpu_->texture && !target->gpu_->viewport) target->changed_ = true;
    s.viewport = target ? upload(*target).viewport : s.windowViewport;
    // A texture cannot be read while it is drawn into.
    for (int unit = 0; target && unit < int(s.bound.size()); ++unit)
        if (s.bound[unit] == target->gpu_->texture.get()) bind(TextureUnit(unit), nullptr);
    s.system->_setViewport(s.viewport);
    s.system->setScissorTest(false);
    s.drawState.reset();
}

void Device::clear(Color color) {
    state_->system->clearFrameBuffer(Ogre::FBT_COLOUR | Ogre::FBT_DEPTH,
                                     Ogre::ColourValue(color.r, color.g, color.b, color.a));
}

void Device::setState(const DrawState& state) {
    State& s = *state_;
    if (std::exchange(s.drawState, state) == state) return;
    s.system->setColourBlendState(blendState(state.blend));
    s.system->_setDepthBufferParams(state.depthTest, state.depthWrite);
    s.system->_setDepthBias(float(state.decalLevel) * 4, float(state.decalLevel));
    // OGRE expects a texture target to be drawn upside down and swaps the windings for it. Ours are upright.
    const bool cullClockwise = (state.cull == Cull::Back) == s.viewport->getTarget()->requiresTextureFlipping();
    s.system->_setCullingMode(state.cull == Cull::None ? Ogre::CULL_NONE
                              : cullClockwise          ? Ogre::CULL_CLOCKWISE
                                                       : Ogre::CULL_ANTICLOCKWISE);
}

void Device::setClip(const std::optional<Rect>& pixels) {
    State& s = *state_;
    if (!pixels) return s.system->setScissorTest(false);
    const glm::ivec2 size(s.viewport->getActualWidth(), s.viewport->getActualHeight());
    const glm::ivec2 low = glm::clamp(glm::ivec2(round(pixels->min)), glm::ivec2(0), size);
    const glm::ivec2 high = glm::clamp(glm::ivec2(round(pixels->max)), low, size);
    const bool fromBottom = s.viewport->getTarget()->requiresTextureFlipping();
    s.system->setScissorTest(true, fromBottom ? Ogre::Rect(low.x, low.y, high.x, high.y)
                                              : Ogre::Rect(low.x, size.y - high.y, high.x, size.y - low.y));
}

Program& Device::use(ShaderFile file, unsigned features) {
    State& s = *state_;
    auto& program = s.programs[{file, features}];
    if (!program) program = std::make_unique<Program>(file, features, s.embedded);
    if (std::exchange(s.program, program.get()) != program.get()) {
        program->bind();
        s.programChanged = true;
    }
    return *program;
}

void Device::bind(TextureUnit unit, Texture* texture) {
    State& s = *state_;
    if (!texture) texture = s.white.get();
    const Ogre::TexturePtr& uploaded = upload(*texture).texture;
    if (std::exchange(s.bound[int(unit)], uploaded.get()) == uploaded.get()) return;

    TextureOptions options = texture->options;
    options.mipmaps = uploaded->getNumMipmaps() > 0;
    const bool anisotropic = options.mipmaps && Graphics::quality().anisotropic && !s.software;
    auto& sampler = s.samplers[options.mipmaps | options.repeat << 1 | options.smooth << 2 | anisotropic << 3];
    if (!sampler) sampler = makeSampler(options, anisotropic, s.software);
    s.system->_setTexture(int(unit), true, uploaded);
    s.system->_setSampler(int(unit), *sampler);
}

void Device::draw(const Mesh& mesh, std::uint32_t first, std::uint32_t count) {
    if (mesh.indices.empty()) return;
    State& s = *state_;
    const GpuMesh& uploaded = upload(mesh);
    s.program->upload(std::exchange(s.programChanged, false));
    if (count == 0 || first + count > mesh.indices.size()) first = 0, count = std::uint32_t(mesh.indices.size());
    uploaded.indices->indexStart = first;
    uploaded.indices->indexCount = count;
    Ogre::RenderOperation operation;
    operation.vertexData = uploaded.vertices.get();
    operation.indexData = uploaded.indices.get();
    s.system->_render(operation);
    ++s.stats.draws;
    const int triangles = int(count / 3);
    s.stats.triangles += triangles;

    // A software rasteriser transforms vertices before its own threads can start, and they sit idle until the next
    // flush.
    s.unflushedTriangles += triangles;
    if (!s.flush || s.unflushedTriangles < kTrianglesAFlush) return;
    s.unflushedTriangles = 0;
    s.flush();
}

void Device::fillTarget() {
    setState({});
    draw(state_->wholeTarget);
}

void Device::resolve(Texture& target) {
    if (target.samples() > 0) upload(target).viewport->getTarget()->swapBuffers();
}

Picture Device::read(Texture& target) {
    Picture picture(target.width(), target.height());
    const Ogre::PixelBox pixels(picture.width, picture.height, 1, Ogre::PF_BYTE_RGBA, picture.pixels.data());
    upload(target).texture->getBuffer()->blitToMemory(pixels);
    state_->bound = {};
    return picture;
}

} // namespace vantor
