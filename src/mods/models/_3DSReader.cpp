/*
 * Turns the bytes of a 3DS file into scene objects, and writes enciphered copies of such files.
 * The import functions pass plain or deciphered bytes to importBytes, which makes the root and
 * lets ReadMain walk the chunks. ReadMain gathers one object at a time in an ObjectBlock, and
 * addObject makes it a child once the next object or the end is reached. Materials collect in the
 * static MaterialArray, cleared at the start of an import, so a material must come before the
 * faces that name it, and two imports must not overlap.
 */
#include "mods/models/_3DSReader.h"

#include "core/QENCONTROL.h"
#include "core/QenUtils.h"
#include "core/VantorPaths.h"
#include "mods/models/ChunkStream.h"
#include "mods/models/ModelCipher.h"
#include "platform/files/Files.h"
#include "platform/files/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace vantor {
namespace {

// Chunks with an id that is not handled are skipped whole by their length, so a new kind needs
// both an entry here and a case in the reader.
enum ChunkId : std::uint16_t {
    kMain = 0x4D4D,
    kValue = 0x0001,
    kEditor = 0x3D3D,
    kMeshVersion = 0x3D3E,
    kObject = 0x4000,
    kTriangleMesh = 0x4100,
    kVertices = 0x4110,
    kFaces = 0x4120,
    kFaceMaterial = 0x4130,
    kTextureCoordinates = 0x4140,
    kMaterial = 0xAFFF,
    kMaterialName = 0xA000,
    kTextureMap = 0xA200,
    kSpecularMap = 0xA204,
    kOpacityMap = 0xA210,
    kReflectionMap = 0xA220,
    kBumpMap = 0xA230,
    kMapFile = 0xA300,
};

/// A block takes seven bytes of file and far more of memory.
constexpr int kMostBlocks = 20000;
constexpr float kFarthestVertex = 1e7f;

/// What has been read of one object.
struct ObjectBlock {
    std::string name;
    std::vector<Vec3> positions;
    // Matched to positions by index; it may be shorter, and addObject then fills up with zeros.
    std::vector<Vec2> uvs;
    // Three for each triangle, counted from 0 within this object's own positions.
    std::vector<std::uint32_t> indices;
    MaterialPtr material;
};

void ReadVertices(ChunkStream& file, const ChunkStream::Chunk& chunk, ObjectBlock& block) {
    // The count has 16 bits, so sizing the list before the room check asks for at most 65535
    // entries.
    block.positions.resize(file.word());
    file.expectRoom(chunk, block.positions.size(), 3 * sizeof(float), "the vertex list of " + block.name);
    for (Vec3& position : block.positions) {
        // Braces evaluate their values from left to right, which keeps x, y and z in file order;
        // the arguments of an ordinary call carry no such promise.
        position = Vec3{file.real(), file.real(), file.real()};
        // Written as a negated less-than so that a NaN, which compares false with everything, is
        // refused as well.
        if (!(length(position) < kFarthestVertex))
            throw std::runtime_error("a vertex of " + block.name + " is out of range");
        // The vertex (1, 2, 3) becomes (1, 3, 2). Such a swap mirrors the mesh, which ReadIndices
        // makes up for by reversing the corners.
        if (_3DSReader::Reorientate) std::swap(position.y, position.z);
    }
}

void ReadIndices(ChunkStream& file, const ChunkStream::Chunk& chunk, ObjectBlock& block) {
    constexpr std::size_t kFaceBytes = 4 * sizeof(std::uint16_t);
    // A second face list for the same object replaces the first instead of adding to it.
    block.indices.clear();
    const int count = file.word();
    file.expectRoom(chunk, count, kFaceBytes, "the face list of " + block.name);
    for (int faces = count; faces > 0; --faces) {
        const std::uint32_t corners[] = {file.word(), file.word(), file.word()};
        file.word(); // Which edges an editor shows.
        // Corners 0, 1, 2 are stored as 2, 1, 0, since the mirrored positions would otherwise turn
        // the faces inside out.
        block.indices.insert(block.indices.end(), std::rbegin(corners), std::rend(corners));
    }
}

void ReadUVS(ChunkStream& file, const ChunkStream::Chunk& chunk, ObjectBlock& block) {
    block.uvs.resize(file.word());
    file.expectRoom(chunk, block.uvs.size(), 2 * sizeof(float), "the texture coordinates of " + block.name);
    // A coordinate that is not finite becomes 0; unlike a bad vertex, it does not end the import.
    for (Vec2& uv : block.uvs) uv = Vec2{finiteOr(file.real(), 0), finiteOr(file.real(), 0)};
}

// An object has one material for all its faces, so the last known name wins. An unknown name
// leaves the block as it was.
void applyMaterial(const std::string& name, ObjectBlock& block) {
    const SMaterialEntry* entry = _3DSReader::GetMaterial(name);
    if (!entry) return;
    TexturePtr texture;
    // A material without a colour map names no picture.
    if (!entry->DiffuseName.empty()) {
        const std::string path = _3DSReader::TexturePath + entry->DiffuseName;
        Log::info("Carregando textura: {}", path);
        texture = QenUtils::CarregaTextura(path);
    }
    block.material = makeMaterial(*findShader("Diffuse"), {}, texture);
    block.material->name = name;
}

void addObject(ObjectBlock block, Object& parent) {
    auto mesh = std::make_shared<Mesh>();
    for (std::size_t i = 0; i < block.positions.size(); ++i)
        mesh->vertices.push_back({.position = block.positions[i], .uv = i < block.uvs.size() ? block.uvs[i] : Vec2()});
    // Checked here and not while reading, because the face list may come before the vertices in
    // the file. Without it, recalculateNormals would be handed indices past the end of the
    // vertices.
    if (std::ranges::any_of(block.indices, [&](std::uint32_t corner) { return corner >= block.positions.size(); }))
        throw std::runtime_error("a face of " + block.name + " names a missing vertex");
    mesh->indices = std::move(block.indices);
    mesh->recalculateNormals();

    Object& child =
        addModel(parent, block.name, mesh, block.material ? block.material : makeMaterial(Shader::Lit)).object();
    // The name asks for a collider, but a mesh without faces has no surface to make one from.
    if (contains(block.name, "_gencol_") && !mesh->indices.empty()) addMeshCollider(child, makeCollisionMesh(*mesh));
}

std::string readModel(const std::string& path) {
    const auto file = VantorPaths::findFile(path);
    if (!file) throw std::runtime_error("there is no such file");
    auto bytes = Files::read(*file);
    if (!bytes) throw std::runtime_error("the file is unreadable or too large");
    return std::move(*bytes);
}

// Catches the errors of reading, enciphering and writing alike, so the caller goes on whatever
// happens to one file.
void saveEnciphered(const std::string& path, const ModelCipher& cipher, std::string_view suffix) {
    const auto file = VantorPaths::findFile(path);
    if (!file) return Log::error("IGNORANDO encodificacao do arquivo: {} PORQUE ELE NAO EXISTE!", path);
    try {
        const auto written = Files::write(*file + std::string(suffix), cipher.Encrypt(readModel(path)));
        if (!written) throw std::runtime_error(written.error);
        Log::error("Codificou o arquivo: {}{}", path, suffix);
    } catch (const std::runtime_error& error) {
        Log::error("FALHOU a codificacao do arquivo: {} {}", path, error.what());
    }
}

} // namespace

Object& _3DSReader::Import3DS(const std::string& sFilename) { return importBytes(sFilename, readModel(sFilename)); }

Object& _3DSReader::Import3DS_C1(const std::string& sFilename) {
    // The deciphered string is a temporary that lives until the call returns, and the reader holds
    // its views of it no longer than that.
    return importBytes(sFilename, QenC1Enc.Decrypt(readModel(sFilename)));
}

Object& _3DSReader::Import3DS_C2(const std::string& sFilename) {
    return importBytes(sFilename, QenC2Enc.Decrypt(readModel(sFilename)));
}

Object& _3DSReader::importBytes(const std::string& rootName, std::string_view bytes) {
    if (bytes.empty()) throw std::runtime_error("the file is empty");
    // The id is read through a stream of its own, so the real one below still starts at byte 0.
    // Testing the size first gives short files this message and not one about a value past the
    // end.
    if (bytes.size() < ChunkStream::kHeaderBytes || ChunkStream(bytes).word() != kMain)
        throw std::runtime_error("not a 3DS file");
    // A material's name means something within its own file only.
    MaterialArray.clear();
    Object& root = Object::create(rootName);
    // Whatever ReadMain throws, the root goes, together with the children already added. The guard
    // is dismissed only once the whole file has been read.
    ScopeGuard discardIfFailed([&] { root.destroyNow(); });
    ChunkStream file(bytes);
    ReadMain(file, root);
    discardIfFailed.dismiss();
    return root;
}

void _3DSReader::SalvaModeloC1(const std::string& arquivoPraCoisar) {
    saveEnciphered(arquivoPraCoisar, QenC1Enc, QENCONTROL::sSufixoArquivoC1);
}

void _3DSReader::SalvaModeloC2(const std::string& arquivoPraCoisar) {
    saveEnciphered(arquivoPraCoisar, QenC2Enc, QENCONTROL::sSufixoArquivoC2);
}

// The pointer leads into MaterialArray and holds only until the array next grows or is cleared;
// applyMaterial uses it at once.
const SMaterialEntry* _3DSReader::GetMaterial(std::string_view name) {
    const auto found = std::ranges::find(MaterialArray, name, &SMaterialEntry::MaterialName);
    return found == MaterialArray.end() ? nullptr : &*found;
}

void _3DSReader::ReadMain(ChunkStream& fptr, Object& parent) {
    std::optional<ObjectBlock> block;
    int whole = 0;
    // Called before each new object and once after the loop. The count it keeps tells a cut file
    // with something to save from one with nothing.
    const auto finishBlock = [&] {
        if (block) addObject(std::move(*block), parent);
        whole += block.has_value();
        block.reset();
    };
    const auto current = [&]() -> ObjectBlock& {
        if (!block) throw std::runtime_error("mesh data comes before any object");
        return *block;
    };
    // The end of the file that its chunks declare; beyond the bytes there when the file is cut short.
    std::size_t declaredEnd = fptr.size();
    // A chunk that is entered has its sub-chunks read as if they followed it.
    for (int blocks = 0; !fptr.atEnd();) {
        // Too few bytes for a header are accepted only when some chunk has promised more than the
        // file holds. In a complete file of 1003 bytes whose chunks end at 1000, the last 3 are an
        // error.
        if (fptr.left() < ChunkStream::kHeaderBytes) {
            if (declaredEnd > fptr.size()) break;
            throw std::runtime_error(fmt::format("its last {} bytes are no chunk", fptr.left()));
        }
        const ChunkStream::Chunk chunk = fptr.header();
        declaredEnd = std::max<std::size_t>(declaredEnd, chunk.start + chunk.length);
        // Only what the file holds whole is read: an object that is cut short is left out with the rest.
        if (!fptr.holds(chunk) && chunk.id != kMain && chunk.id != kEditor) break;
        // These are the chunks that make an object, an entry or a material, so their number bounds
        // the memory a file can ask for.
        blocks += chunk.id == kObject || chunk.id == kMaterial || chunk.id == kFaceMaterial;
        if (blocks > kMostBlocks) throw std::runtime_error("the file has too many objects and materials");
        switch (chunk.id) {
        // Only the header of these containers has been consumed, so the next turn of the loop
        // reads their first sub-chunk.
        case kMain:
        case kEditor:
        case kTriangleMesh: break;
        case kValue:
        case kMeshVersion: fptr.number(4); break;
        case kObject:
            // The object before this one must be added first, as its block is overwritten on the
            // next line.
            finishBlock();
            block = ObjectBlock{fptr.ReadString()};
            break;
        case kVertices: ReadVertices(fptr, chunk, current()); break;
        case kFaces: ReadIndices(fptr, chunk, current()); break;
        case kTextureCoordinates: ReadUVS(fptr, chunk, current()); break;
        // Only the name is wanted; skip has already moved the main stream past the face numbers
        // that follow it.
        case kFaceMaterial: applyMaterial(fptr.skip(chunk).ReadString(), current()); break;
        // ReadMaterial reads to the end of its stream, so it gets one that ends where the material
        // does.
        case kMaterial: ReadMaterial(fptr.skip(chunk)); break;
        default: fptr.skip(chunk);
        }
    }
    // The last object has no successor to close it. After a cut, the block still open is a whole
    // object: the one cut short left the loop before its block was made.
    finishBlock();
    if (declaredEnd <= fptr.size()) return;
    const std::string cutShort = fmt::format("cut short at byte {} of {}", fptr.size(), declaredEnd);
    if (whole == 0) throw std::runtime_error("the file is " + cutShort);
    Log::warning("{}: {}; what comes before is kept ({} objects)", parent.name(), cutShort, whole);
}

// Takes the stream by value and moves its own position only; chunk starts here count from the
// material's first sub-chunk.
void _3DSReader::ReadMaterial(ChunkStream fptr) {
    SMaterialEntry entry;
    ChunkStream::Chunk map; // The map whose chunks are being read; only the colour map's picture is the colour.
    while (!fptr.atEnd()) {
        switch (const ChunkStream::Chunk chunk = fptr.header(); chunk.id) {
        case kMaterialName: entry.MaterialName = fptr.ReadString(); break;
        case kMapFile: {
            std::string file = fptr.ReadString();
            // Map chunks are entered, not skipped, so the file name turns up as if it followed
            // them. A colour map that starts at 40 with length 50 owns a name at 60, but not one
            // at 95.
            if (map.id == kTextureMap && chunk.start < map.start + map.length) entry.DiffuseName = std::move(file);
            break;
        }
        case kTextureMap:
        case kSpecularMap:
        case kOpacityMap:
        case kReflectionMap:
        case kBumpMap: map = chunk; break;
        default: fptr.skip(chunk);
        }
    }
    MaterialArray.push_back(std::move(entry));
}

} // namespace vantor
