#pragma once

#include "platform/render/device/Device.h"
#include "platform/scene/Worker.h"

#include <OgreLogManager.h>
#include <OgreRenderOperation.h>
#include <OgreRenderSystem.h>
#include <OgreRoot.h>
#include <OgreTexture.h>
#include <OgreTextureUnitState.h>
#include <array>
#include <future>
#include <map>
#include <utility>

/// Private to the device's own source files.
namespace vantor {

struct GpuMesh {
    std::unique_ptr<Ogre::VertexData> vertices; ///< Null when released.
    std::unique_ptr<Ogre::IndexData> indices;
    std::size_t bytes = 0;
    std::int64_t lastDrawn = 0;
};

struct GpuTexture {
    Ogre::TexturePtr texture;                 ///< Null when released.
    std::future<std::vector<Picture>> levels; ///< Valid while the picture is being made ready.
    Ogre::Viewport* viewport = nullptr;
    std::size_t bytes = 0;

    void release();
};

/// Passes on what OGRE has to say of a shader that it rejects.
class OgreErrors : public Ogre::LogListener {
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool, const Ogre::String&,
                       bool&) override;
};

struct Device::State {
    OgreErrors errors;
    Ogre::LogManager log;
    std::unique_ptr<Ogre::Root> root;
    Ogre::RenderSystem* system = nullptr;
    Ogre::RenderWindow* window = nullptr;
    Ogre::Viewport* windowViewport = nullptr;
    std::string name;
    bool software = false;
    bool embedded = false; ///< OpenGL ES.

    std::map<std::pair<ShaderFile, unsigned>, std::unique_ptr<Program>> programs;
    std::map<unsigned, Ogre::SamplerPtr> samplers;
    // Shared with the meshes and textures, whose owners may let go on any thread, or after the device has gone.
    std::vector<std::shared_ptr<GpuMesh>> meshes;
    std::vector<std::shared_ptr<GpuTexture>> textures;
    TexturePtr white;
    TexturePtr waiting;               ///< White, and clear: what a cutout or a blend shows of it is nothing.
    std::unique_ptr<Worker> preparer; ///< Of pictures, for the wall clock.
    Mesh wholeTarget;

    Ogre::Viewport* viewport = nullptr;
    Program* program = nullptr;
    bool programChanged = false;
    std::optional<DrawState> drawState;
    std::array<const Ogre::Texture*, 4> bound{};
    void (*flush)() = nullptr; ///< glFlush, which OGRE does not offer; only on a software rasteriser.
    /// glCopyImageSubData, where there is one: a picture copied by the driver leaves the game's thread free.
    void (*copyImage)(unsigned, unsigned, int, int, int, int, unsigned, unsigned, int, int, int, int, int, int,
                      int) = nullptr;
    int unflushedTriangles = 0;
    bool swapDue = false; ///< The window's frame is drawn, but not yet shown.
    std::int64_t frame = 0;
    std::uint64_t nextName = 0;
    Graphics::Stats stats;
};

} // namespace vantor
