#include "platform/render/device/DeviceState.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FrameNotes.h"

#include <OgreHardwareBufferManager.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreRenderTexture.h>
#include <OgreTextureManager.h>
#include <bit>
#include <chrono>
#include <future>

namespace vantor {
namespace {

/// A mesh that goes undrawn this long gives its buffers back: most of a tile is never in view.
constexpr int kIdleFrames = 600;

struct PackedVertex {
    Vec3 position;
    Vec2 uv;
    std::int8_t normal[4];
    Color32 color;
};

std::vector<PackedVertex> pack(const std::vector<Vertex>& vertices) {
    const auto byte = [](float unit) { return std::int8_t(clamp(unit, -1, 1) * 127); };
    std::vector<PackedVertex> packed;
    packed.reserve(vertices.size());
    for (const Vertex& v : vertices)
        packed.push_back({v.position, v.uv, {byte(v.normal.x), byte(v.normal.y), byte(v.normal.z), 0}, v.color});
    return packed;
}

/// With the driver on a thread of its own, a write of more than 64 KB at the start of a buffer makes the game's thread
/// wait for the driver to catch up, and then do the driver's waiting work itself; a write further in is handed over
/// however large. So a large write goes in two.
template <class Item> void write(Ogre::HardwareBuffer& buffer, const std::vector<Item>& items) {
    constexpr std::size_t kFirstBytes = 32 * 1024;
    const std::size_t bytes = items.size() * sizeof(Item);
    const std::size_t first = std::min(bytes, kFirstBytes);
    buffer.writeData(0, first, items.data(), true);
    if (bytes > first) buffer.writeData(first, bytes - first, reinterpret_cast<const char*>(items.data()) + first);
}

template <class Item> void fillVertexBuffer(Ogre::VertexData& data, int source, const std::vector<Item>& items) {
    auto& binding = *data.vertexBufferBinding;
    const bool refilled = binding.isBufferBound(source);
    if (!refilled || binding.getBuffer(source)->getNumVertices() < items.size()) {
        // A mesh that has changed once will change again, so it gets room to grow.
        const auto usage =
            refilled ? Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY : Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY;
        binding.setBinding(source, Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
                                       sizeof(Item), items.size() * (refilled ? 2 : 1), usage));
    }
    write(*binding.getBuffer(source), items);
}

template <class Index> void fillIndexBuffer(Ogre::IndexData& data, const std::vector<Index>& indices) {
    const auto type = sizeof(Index) == 2 ? Ogre::HardwareIndexBuffer::IT_16BIT : Ogre::HardwareIndexBuffer::IT_32BIT;
    auto& buffer = data.indexBuffer;
    if (!buffer || buffer->getType() != type || buffer->getNumIndexes() < indices.size())
        buffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
            type, indices.size() * (buffer ? 2 : 1), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    write(*buffer, indices);
    data.indexCount = indices.size();
}

void declareVertices(Ogre::VertexDeclaration& layout, bool skinned) {
    layout.addElement(0, offsetof(PackedVertex, position), Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    layout.addElement(0, offsetof(PackedVertex, uv), Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES);
    layout.addElement(0, offsetof(PackedVertex, normal), Ogre::VET_BYTE4_NORM, Ogre::VES_NORMAL);
    layout.addElement(0, offsetof(PackedVertex, color), Ogre::VET_UBYTE4_NORM, Ogre::VES_DIFFUSE);
    if (skinned) layout.addElement(1, 0, Ogre::VET_UBYTE4_NORM, Ogre::VES_TEXTURE_COORDINATES, 1);
}

/// Gives clear pixels the colour of their surroundings, or filtering would draw a dark rim round every leaf.
void bleedColor(Picture& picture, const Picture& coarser) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            Color32& pixel = picture.at(x, y);
            if (pixel.a != 0) continue;
            pixel = coarser.at(std::min(x / 2, coarser.width - 1), std::min(y / 2, coarser.height - 1));
            pixel.a = 0;
        }
    }
}

std::vector<Picture> mipLevels(Picture picture, bool mipmaps) {
    std::vector<Picture> levels;
    levels.push_back(picture.pixels.empty() ? Picture(1, 1) : std::move(picture));
    while (mipmaps && levels.back().pixels.size() > 1) levels.push_back(levels.back().halved());
    // An opaque material may show the colour of clear pixels, so those that have one keep it.
    const auto& full = levels.front().pixels;
    if (std::ranges::find(full, Color32{0, 0, 0, 0}) != full.end())
        for (std::size_t level = levels.size() - 1; level > 0; --level) bleedColor(levels[level - 1], levels[level]);
    return levels;
}

void blit(Ogre::Texture& target, const std::vector<Picture>& levels) {
    for (std::size_t i = 0; i < levels.size() && i <= target.getNumMipmaps(); ++i)
        target.getBuffer(0, i)->blitFromMemory(Ogre::PixelBox(levels[i].width, levels[i].height, 1, Ogre::PF_BYTE_RGBA,
                                                              const_cast<Color32*>(levels[i].pixels.data())));
}

/// A picture that is redrawn (a glyph atlas, a display) keeps its texture while its size holds, which spares the
/// driver a new allocation each time.
bool refill(GpuTexture& gpu, const Picture& picture, bool mipmaps) {
    Ogre::Texture& target = *gpu.texture;
    if (picture.pixels.empty() || int(target.getWidth()) != picture.width || int(target.getHeight()) != picture.height)
        return false;
    const auto levels = mipLevels(picture, mipmaps);
    if (levels.size() != target.getNumMipmaps() + 1) return false;
    blit(target, levels);
    return true;
}

} // namespace

void GpuTexture::release() {
    if (texture) Ogre::TextureManager::getSingleton().remove(texture);
    *this = {};
}

GpuMesh& Device::upload(const Mesh& mesh) {
    auto& gpu = mesh.cache_.gpu;
    if (!gpu || !gpu->vertices) {
        gpu = state_->meshes.emplace_back(std::make_shared<GpuMesh>());
        gpu->vertices = std::make_unique<Ogre::VertexData>();
        gpu->indices = std::make_unique<Ogre::IndexData>();
        declareVertices(*gpu->vertices->vertexDeclaration, !mesh.skin.empty());
        mesh.cache_.uploaded = false;
    }
    gpu->lastDrawn = state_->frame;
    if (std::exchange(mesh.cache_.uploaded, true)) return *gpu;
    const FrameNotes::Span span("mesh upload");

    fillVertexBuffer(*gpu->vertices, 0, pack(mesh.vertices));
    gpu->vertices->vertexCount = mesh.vertices.size();
    if (!mesh.skin.empty()) {
        std::vector<Color32> weights;
        for (const BoneWeights& bone : mesh.skin) weights.push_back({bone.first, bone.second, bone.secondShare});
        fillVertexBuffer(*gpu->vertices, 1, weights);
    }
    if (mesh.vertices.size() <= 0xffff)
        fillIndexBuffer(*gpu->indices, std::vector<std::uint16_t>(mesh.indices.begin(), mesh.indices.end()));
    else
        fillIndexBuffer(*gpu->indices, mesh.indices);
    gpu->bytes = mesh.vertices.size() * sizeof(PackedVertex) + gpu->indices->indexBuffer->getSizeInBytes();
    return *gpu;
}

GpuTexture& Device::upload(Texture& texture) {
    State& s = *state_;
    auto& gpu = texture.gpu_;
    if (gpu && gpu->texture && !texture.changed_) return *gpu;
    if (gpu && gpu->levels.valid() && !texture.changed_) {
        if (!texture.atOnce_ && gpu->levels.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return upload(*s.waiting);
        fill(*gpu, gpu->levels.get(), texture.samples_);
        return *gpu;
    }

    const std::lock_guard lock(texture.mutex_);
    texture.changed_ = false;
    if (gpu && gpu->texture && !texture.isRenderTarget_ && texture.file_.empty() &&
        refill(*gpu, texture.picture_, texture.options.mipmaps))
        return *gpu;
    if (gpu) gpu->release();
    gpu = s.textures.emplace_back(std::make_shared<GpuTexture>());

    if (texture.isRenderTarget_) {
        // OpenGL ES 2 need not draw into two channels.
        create(*gpu, texture.width_, texture.height_, 1, Ogre::TU_RENDERTARGET, texture.samples_,
               texture.holdsDepth_ && !s.embedded);
        gpu->viewport = gpu->texture->getBuffer()->getRenderTarget()->addViewport(nullptr);
        s.system->_setViewport(gpu->viewport);
        clear(Color::black());
        if (s.viewport) s.system->_setViewport(s.viewport);
        return *gpu;
    }
    Picture picture = texture.file_.empty() ? texture.picture_ : std::exchange(texture.picture_, {});
    auto prepare = [picture = std::move(picture), file = texture.file_, mipmaps = texture.options.mipmaps]() mutable {
        if (picture.pixels.empty() && !file.empty()) picture = Texture::decode(file);
        return mipLevels(std::move(picture), mipmaps);
    };
    // Decoding a large picture and working out its levels takes longer than a frame. On the wall clock a file's
    // picture is made ready on another thread, and it shows clear white meanwhile; on the virtual clock a run must
    // draw the same frames each time.
    if (texture.file_.empty() || Engine::options().virtualClock || texture.atOnce_) {
        fill(*gpu, prepare(), texture.samples_);
        return *gpu;
    }
    if (!s.preparer) s.preparer = std::make_unique<Worker>();
    auto job = std::make_shared<std::packaged_task<std::vector<Picture>()>>(std::move(prepare));
    gpu->levels = job->get_future();
    s.preparer->post([job] { (*job)(); });
    return upload(*s.waiting);
}

void Device::create(GpuTexture& gpu, int width, int height, std::size_t levels, int usage, int samples,
                    bool twoChannels) {
    State& s = *state_;
    const auto format = twoChannels ? Ogre::PF_RG8 : Ogre::PF_BYTE_RGBA;
    gpu.texture = Ogre::TextureManager::getSingleton().createManual(
        "texture " + std::to_string(s.nextName++), Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, width, height, int(levels) - 1,
        format, usage, nullptr, false, samples);
    gpu.bytes = std::size_t(width) * height * Ogre::PixelUtil::getNumElemBytes(gpu.texture->getFormat()) *
                (levels > 1 ? 4 : 3) / 3;
    // Creating a texture binds it to a unit behind our back.
    const auto wasBound = std::exchange(s.bound, {});
    for (int unit = 0; unit < int(wasBound.size()); ++unit) {
        const auto held = std::ranges::find(s.textures, wasBound[unit], [](auto& t) { return t->texture.get(); });
        if (wasBound[unit] && held != s.textures.end()) s.system->_setTexture(unit, true, (*held)->texture);
    }
}

void Device::fill(GpuTexture& gpu, const std::vector<Picture>& levels, int samples) {
    const FrameNotes::Span span("texture upload");
    create(gpu, levels[0].width, levels[0].height, levels.size(), Ogre::TU_STATIC_WRITE_ONLY, samples);
    blit(*gpu.texture, levels);
}

void Device::copyPicture(Texture& drawn, Texture& shown) {
    const FrameNotes::Span span("picture copy");
    State& s = *state_;
    // Read back, the picture would make the game's thread wait for the driver to finish all it was given.
    std::vector<Picture> levels;
    if (!s.copyImage) levels.push_back(read(drawn));
    const GpuTexture& from = upload(drawn);
    if (shown.gpu_) {
        shown.gpu_->release();
        std::erase(s.textures, shown.gpu_);
    }
    shown.gpu_ = s.textures.emplace_back(std::make_shared<GpuTexture>());
    shown.changed_ = false;
    if (!levels.empty()) return fill(*shown.gpu_, levels, 0);
    create(*shown.gpu_, drawn.width(), drawn.height(), 1, Ogre::TU_STATIC_WRITE_ONLY, 0);
    constexpr unsigned kTexture2d = 0x0DE1;
    unsigned source = 0, target = 0;
    from.texture->getCustomAttribute("GLID", &source);
    shown.gpu_->texture->getCustomAttribute("GLID", &target);
    s.copyImage(source, kTexture2d, 0, 0, 0, 0, target, kTexture2d, 0, 0, 0, 0, drawn.width(), drawn.height(), 1);
}

void Device::releaseUnused() {
    const FrameNotes::Span span("release idle buffers");
    State& s = *state_;
    std::erase_if(s.meshes, [&](const std::shared_ptr<GpuMesh>& mesh) {
        if (mesh.use_count() > 1 && s.frame - mesh->lastDrawn < kIdleFrames) return false;
        *mesh = {};
        return true;
    });
    s.viewport = s.windowViewport;
    s.system->_setViewport(s.viewport);
    bool targetReleased = false;
    std::erase_if(s.textures, [&](const std::shared_ptr<GpuTexture>& texture) {
        if (texture.use_count() > 1) return false;
        targetReleased |= texture->viewport != nullptr;
        texture->release();
        return true;
    });
    // The render targets share depth buffers, each as large as the largest target that was drawn while it was made.
    // Those that are left are given new ones, fitted to them, when they are next drawn.
    if (targetReleased) s.system->_cleanupDepthBuffers(false);
    s.bound = {};
}

} // namespace vantor
