#pragma once

#include "platform/render/Graphics.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/render/device/Program.h"

namespace vantor {

class Window;

enum class Blend { None, Alpha, Add, Brighten, Screen, Behind };
enum class Cull { None, Back, Front };

struct DrawState {
    Blend blend = Blend::None; ///< Behind fills in what the target's alpha leaves open.
    Cull cull = Cull::None;
    bool depthTest = false;
    bool depthWrite = false;
    int decalLevel = 0;
    bool operator==(const DrawState&) const = default;
};

/// The graphics card, through OGRE: targets, buffers, textures, programs and draw calls.
/// Meshes and textures are sent when first drawn, and dropped once their owner has gone.
class Device {
public:
    /// Throws std::runtime_error when there is no usable OpenGL.
    explicit Device(const Window& window);
    ~Device();

    const std::string& name() const;
    bool isSoftware() const;
    Graphics::Stats stats() const;

    void beginFrame(glm::ivec2 windowSize, bool vsync);
    /// On a software rasteriser, the frame is shown as the next one turns to the window, or by `showDueFrame`.
    void endFrame(bool show);
    void showDueFrame();

    /// Null is the window.
    void setTarget(Texture* target);
    void clear(Color color);
    void setState(const DrawState& state);
    void setClip(const std::optional<Rect>& pixels);
    Program& use(ShaderFile file, unsigned features);
    /// Null is plain white.
    void bind(TextureUnit unit, Texture* texture);
    /// Of the indices, `count` from `first`; a count of 0 is all of them.
    void draw(const Mesh& mesh, std::uint32_t first = 0, std::uint32_t count = 0);
    /// Runs the current program over the whole target.
    void fillTarget();
    /// Makes what was drawn into a multisampled target readable.
    void resolve(Texture& target);
    Picture read(Texture& target);
    /// Gives `shown` a copy of the picture in the render target `drawn`, in storage of its own that was never drawn
    /// into. A software rasteriser keeps a target that it drew into as "being drawn" for a long time after, and
    /// makes whatever samples it wait until all it was given is finished; it never does so for a copy.
    void copyPicture(Texture& drawn, Texture& shown);

private:
    struct State;
    GpuMesh& upload(const Mesh& mesh);
    /// A file's texture may still be on its way: then it gives clear white.
    GpuTexture& upload(Texture& texture);
    void create(GpuTexture& gpu, int width, int height, std::size_t levels, int usage, int samples,
                bool twoChannels = false);
    void fill(GpuTexture& gpu, const std::vector<Picture>& levels, int samples);
    void releaseUnused();

    std::unique_ptr<State> state_;
};

} // namespace vantor
