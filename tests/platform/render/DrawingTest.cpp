/*
 * Draws small scenes into a window of 200 by 200 pixels and checks single pixels, or the
 * renderer's counts of draws and triangles, against values that follow from the geometry. The
 * fixture owns the main camera, and its helpers add flat cards and read a pixel back by drawing a
 * frame. Since each reading advances the engine, state that spans frames, such as camera turns,
 * textures being loaded and kept render targets, depends on the order of the calls in a test.
 */
#include "platform/geometry/MeshBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/Effects.h"
#include "platform/render/Environment.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "support/EngineTest.h"

#include <array>
#include <thread>

namespace vantor {
namespace {

constexpr int kSide = 200;
constexpr Color32 kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kBlack{0, 0, 0};

/// A camera at the origin that looks along +z with a square view of 90 degrees.
class Drawing : public EngineTest {
protected:
    explicit Drawing(bool virtualClock = true)
        : EngineTest(
              {.display = DisplayMode::OnDemand, .width = kSide, .height = kSide, .virtualClock = virtualClock}) {
        // At 90 degrees the view spans -z to z at a distance of z, so a share s of the window
        // looks at (2s - 1) * z there. The tests' pixel positions rest on this.
        camera.fieldOfView = 90;
        camera.background = Camera::Background::Color;
    }

    Renderer& addCard(Vec3 center, float half, MaterialPtr material) {
        MeshBuilder card;
        // The corners run clockwise as seen from -z, which is the side that gets drawn, so an
        // unturned card faces a camera at the origin.
        card.quad({-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0});
        Object& object = Object::create("card");
        object.setPosition(center);
        return addRenderer(object, card.finish(), std::move(material));
    }

    /// The pixel at a share of the window, from the bottom left.
    Color32 pixel(float x, float y) {
        Color32 seen;
        // The callback fills the colour during the step below, so two calls look at two different
        // frames. A share must stay under 1, as 1 would give pixel 200 where the last is 199.
        Graphics::capture([&](const Picture& frame) { seen = frame.at(int(x * kSide), int(y * kSide)); });
        engine.step();
        return seen;
    }

    static TexturePtr cornersTexture() {
        Picture picture(64, 64);
        // Row 0 is the bottom one: red lies lower left, green lower right, blue upper left and
        // white upper right.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                picture.at(x, y) = y < 32 ? (x < 32 ? kRed : kGreen) : (x < 32 ? kBlue : kWhite);
        return Texture::fromPicture(picture, {.mipmaps = false, .repeat = false});
    }

    Camera& camera = Object::create("camera").add<Camera>();
};

TEST_F(Drawing, PlusXIsRightAndTexturesAreNeitherMirroredNorUpsideDown) {
    Renderer& card = addCard({1, 0, 2}, 1, makeMaterial(Shader::Unlit, {}, cornersTexture()));
    EXPECT_EQ(pixel(0.3f, 0.5f), kBlack);
    // The card spans x = 0 to 2 at z = 2, the right half of the window. This share looks at (0.4,
    // -0.4), in the texture's lower left quarter.
    EXPECT_EQ(pixel(0.6f, 0.4f), kRed);
    EXPECT_EQ(pixel(0.9f, 0.4f), kGreen);
    EXPECT_EQ(pixel(0.6f, 0.6f), kBlue);

    card.object().setEuler({0, 180, 0});
    EXPECT_EQ(pixel(0.6f, 0.4f), kBlack) << "the back of a face is not drawn";
}

TEST_F(Drawing, OfALargeMeshOnlyTheClustersInViewAreDrawn) {
    MeshBuilder strip;
    for (int i = -100; i < 100; ++i) {
        const float left = float(i) * 2, right = left + 2;
        strip.quad({left, -1, 5}, {left, 1, 5}, {right, 1, 5}, {right, -1, 5});
    }
    const MeshPtr mesh = strip.finish();
    const auto sortedTriangles = [&] {
        std::vector<std::array<float, 9>> triangles;
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
            std::array<float, 9>& corners = triangles.emplace_back();
            // k / 3 picks the corner and k % 3 its axis. The triangles get sorted but the corners
            // within each keep their order, so a flipped winding would show up as a difference.
            for (int k = 0; k < 9; ++k) corners[k] = mesh->vertices[mesh->indices[i + k / 3]].position[k % 3];
        }
        std::ranges::sort(triangles);
        return triangles;
    };
    const auto before = sortedTriangles();
    mesh->divideIntoClusters(8);
    EXPECT_EQ(sortedTriangles(), before) << "the same triangles, in another order";
    // 400 triangles halve to 200, 100, 50, 25, then 12 or 13, then 6 or 7, and six halvings make
    // 64 clusters.
    ASSERT_EQ(mesh->clusters.size(), 64u) << "halved until no more than 8 each";
    EXPECT_EQ(mesh->clusters.back().firstIndex + mesh->clusters.back().indexCount, mesh->indices.size());
    std::uint32_t nextNew = 0;
    for (const std::uint32_t index : mesh->indices) {
        // An index is either one seen before or exactly the next new one. Ending at the vertex
        // count then shows that no vertex is left unused.
        ASSERT_LE(index, nextNew) << "the vertices are numbered in the order that the triangles use them";
        nextNew = std::max(nextNew, index + 1);
    }
    EXPECT_EQ(nextNew, mesh->vertices.size());

    addRenderer(Object::create("strip"), mesh, makeMaterial(Shader::Unlit, Color::hex(0xff0000)));
    EXPECT_EQ(pixel(0.5f, 0.5f), kRed);
    EXPECT_EQ(pixel(0.01f, 0.5f), kRed) << "at the edge of the view";
    EXPECT_EQ(pixel(0.99f, 0.5f), kRed);
    // At z = 5 the view is 10 wide and meets six quads, or 12 triangles. The limit leaves room for
    // clusters that reach past its edges.
    EXPECT_LT(Graphics::stats().triangles, 40) << "of 400";
    mesh->changed();
    EXPECT_TRUE(mesh->clusters.empty()) << "a mesh that changes is drawn whole";
    EXPECT_EQ(pixel(0.5f, 0.5f), kRed);
    EXPECT_GE(Graphics::stats().triangles, 400);
}

TEST_F(Drawing, WhatLiesWhollyInsideACamerasHollowIsLeftOut) {
    Object& carrier = Object::create("carrier");
    carrier.setPosition({0, 0, 10});
    carrier.setEuler({0, 90, 0});
    camera.hollowOf = carrier;
    // The boxes are corner pairs in the carrier's own space. After its turn the first covers z = 9
    // to 11, and the second z = 7 to 13 but just 0.5 to either side in x and y.
    camera.hollow = {{{-1, -1, -1}, {1, 1, 1}}, {{-3, -0.5f, -0.5f}, {3, 0.5f, 0.5f}}};
    addCard({0, 0, 20}, 10, makeMaterial(Shader::Unlit, Color::hex(0x00ff00)));
    Renderer& inside = addCard({0, 0, 9.5f}, 0.5f, makeMaterial(Shader::Unlit, Color::hex(0xff0000)));
    EXPECT_EQ(pixel(0.5f, 0.5f), kGreen) << "inside the first box";
    // The carrier's turn lays the second box along the view.
    inside.object().setPosition({0, 0, 8});
    inside.object().setLocalScale({0.8f, 0.8f, 1});
    EXPECT_EQ(pixel(0.5f, 0.5f), kGreen) << "inside the second box";
    // The card now reaches 2 to either side in x, beyond both boxes, and is drawn whole, even the
    // part that lies inside.
    inside.object().setLocalScale({4, 0.8f, 1});
    EXPECT_EQ(pixel(0.5f, 0.5f), kRed) << "partly outside both";
    camera.hollowOf = {};
    inside.object().setLocalScale({1, 1, 1});
    inside.object().setPosition({0, 0, 9.5f});
    EXPECT_EQ(pixel(0.5f, 0.5f), kRed) << "without a hollow";
}

TEST_F(Drawing, ARendererLeftOutByACameraShowsOnlyWhileItGlows) {
    addCard({0, 0, 20}, 10, makeMaterial(Shader::Unlit, Color::hex(0x00ff00)));
    Renderer& furniture = addCard({0, 0, 5}, 1, makeMaterial(Shader::Lit, Color::black()));
    // The card's colour is black, so the white seen later comes from its emission alone.
    camera.leftOutUnlit = {furniture};
    EXPECT_EQ(pixel(0.5f, 0.5f), kGreen);
    furniture.material().emissionColor = Color::white();
    furniture.material().emissionScale = 1.5f;
    EXPECT_EQ(pixel(0.5f, 0.5f), kWhite) << "lit";
}

TEST_F(Drawing, ARepaintedPictureShowsItsNewPixels) {
    const auto solid = [](int side, Color32 color) {
        Picture picture(side, side);
        std::ranges::fill(picture.pixels, color);
        return picture;
    };
    for (const bool mipmaps : {false, true}) {
        const TexturePtr texture = Texture::fromPicture(solid(64, kRed), {.mipmaps = mipmaps});
        Renderer& card = addCard({0, 0, 2}, 1, makeMaterial(Shader::Unlit, {}, texture));
        EXPECT_EQ(pixel(0.5f, 0.5f), kRed);
        // The material keeps the same texture, which has already been drawn, so the new pixels
        // must replace the ones in use.
        texture->setPicture(solid(64, kGreen));
        EXPECT_EQ(pixel(0.5f, 0.5f), kGreen) << "the same size, mipmaps " << mipmaps;
        texture->setPicture(solid(32, kBlue));
        EXPECT_EQ(pixel(0.5f, 0.5f), kBlue) << "a new size, mipmaps " << mipmaps;
        card.object().destroyNow();
    }
}

/// The game's own clock, on which a file's picture is made ready beside the frames.
class DrawingOnTheWallClock : public Drawing {
protected:
    DrawingOnTheWallClock() : Drawing(false) {}
};

TEST_F(DrawingOnTheWallClock, AFilesPictureShowsClearWhiteUntilItIsReady) {
    const TempFolder folder;
    Picture red(64, 64);
    std::ranges::fill(red.pixels, kRed);
    const std::string file = folder.write("red.png", red.encodePng());
    addCard({-1, 0, 2}, 1, makeMaterial(Shader::Unlit, {}, Texture::fromFile(file)));
    addCard({1, 0, 2}, 1, makeMaterial(Shader::Cutout, {}, Texture::fromFile(file)));

    Picture first;
    // Both cards are read from one captured frame. Reading them with two calls of pixel would take
    // two frames, and the picture might be ready by the second.
    Graphics::capture([&](const Picture& frame) { first = frame; });
    engine.step();
    EXPECT_EQ(first.at(kSide / 4, kSide / 2), kWhite) << "the first frame does not wait for the picture";
    EXPECT_EQ(first.at(kSide * 3 / 4, kSide / 2), kBlack) << "a cutout shows nothing of it meanwhile";
    Color32 seen = kWhite;
    // Stops at the first colour other than white. The sleeps give the picture at least a second to
    // arrive before the test fails.
    for (int frame = 0; frame < 1000 && seen == kWhite; ++frame) {
        seen = pixel(0.25f, 0.5f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(seen, kRed);
    EXPECT_NE(pixel(0.75f, 0.5f), kBlack);
}

TEST_F(DrawingOnTheWallClock, APictureNeededAtOnceShowsInTheFirstFrame) {
    const TempFolder folder;
    Picture red(64, 64);
    std::ranges::fill(red.pixels, kRed);
    const TexturePtr texture = Texture::fromFile(folder.write("red.png", red.encodePng()));
    texture->needAtOnce();
    addCard({0, 0, 2}, 1, makeMaterial(Shader::Unlit, {}, texture));
    EXPECT_EQ(pixel(0.5f, 0.5f), kRed);
    EXPECT_EQ(Graphics::stats().texturesOnTheWay, 0);
}

TEST_F(Drawing, AMirrorCameraFlipsItsPictureAndItsTargetKeepsIt) {
    // Turned round, the card shows its drawn side to the mirror camera, which looks along -z, and
    // fills its view. Unflipped, its lower left would be red; flipped, it is green.
    addCard({0, 0, -1}, 1, makeMaterial(Shader::Unlit, {}, cornersTexture())).object().setEuler({0, 180, 0});
    auto& mirror = Object::create("mirror").add<Camera>();
    mirror.object().setEuler({0, 180, 0});
    mirror.fieldOfView = 90;
    mirror.mirrored = true;
    mirror.target = Texture::renderTarget(64, 64);
    addCard({0, 0, 1}, 1, makeMaterial(Shader::Unlit, {}, mirror.target));

    EXPECT_EQ(pixel(0.25f, 0.25f), kGreen);
    mirror.setEnabled(false);
    // An unflipped picture has white here. Blue shows that the target still holds the flipped one
    // after its camera was switched off.
    EXPECT_EQ(pixel(0.75f, 0.75f), kBlue);
}

// On a software rasteriser the mirrors take turns, and give way for a frame to a picture drawn now and then.
TEST_F(Drawing, MirrorsTakeTurnsAndGiveWayToAnotherPicture) {
    engine.step(true); // Opens the display.
    if (!Graphics::isSoftware()) GTEST_SKIP() << "a graphics card draws every picture in every frame";
    std::string drawn; // In the last frame, by the first letters of the cameras.
    std::vector<Camera*> pictures;
    for (const auto& [name, mirrored] : {std::pair("left", true), {"right", true}, {"map", false}}) {
        auto& camera = Object::create(name).add<Camera>();
        camera.mirrored = mirrored;
        camera.target = Texture::renderTarget(16, 16);
        camera.beforeRender = [&drawn, letter = name[0]] { drawn += letter; };
        pictures.push_back(&camera);
    }
    // Each frame lists the cameras that are switched on in it.
    const auto play = [&](const std::vector<std::string>& frames) {
        std::vector<std::string> seen;
        for (const std::string& on : frames) {
            // A camera is on when its first letter stands in the frame's string, so the names must
            // begin with different letters.
            for (Camera* camera : pictures) camera->setEnabled(on.find(camera->object().name()[0]) != on.npos);
            drawn.clear();
            engine.step(true);
            seen.push_back(drawn);
        }
        return seen;
    };
    using Frames = std::vector<std::string>;
    // Turns carry over from one call of play to the next, so the calls can't be reordered. In the
    // fifth frame left is due but the map is drawn, and left follows in the sixth. The seventh and
    // eighth do the same with right.
    EXPECT_EQ(play({"lrm", "lr", "lr", "lr", "lrm", "lr", "lrm", "lr"}),
              (Frames{"lm", "r", "l", "r", "m", "l", "m", "r"}))
        << "the turn stays with the mirror that was due, which gives way only once it has a picture";
    EXPECT_EQ(play({"lrm", "lrm", "lrm"}), (Frames{"m", "lm", "m"})) << "never twice running";
    // Right gave way in the last frame of the call before, so it is drawn first here although no
    // camera is on. It then gives way to the map and is made up for once more.
    EXPECT_EQ(play({"", "rm", ""}), (Frames{"r", "m", "r"}))
        << "a mirror that is on only with the map is drawn in the next frame";
    EXPECT_EQ(play({"", "", ""}), (Frames{"", "", ""}));
}

// On a software rasteriser, a frame that nobody captures shows a camera's picture from the next frame on.
TEST_F(Drawing, APictureDrawnInAFrameThatIsNotCapturedReachesItsTarget) {
    addCard({0, 0, -1}, 1, makeMaterial(Shader::Unlit, {}, cornersTexture())).object().setEuler({0, 180, 0});
    auto& mirror = Object::create("mirror").add<Camera>();
    mirror.object().setEuler({0, 180, 0});
    mirror.fieldOfView = 90;
    mirror.target = Texture::renderTarget(64, 64);
    Object& screen = addCard({0, 0, 1}, 1, makeMaterial(Shader::Unlit, {}, mirror.target)).object();

    // Shown only once the picture has been drawn, as a map in the corner is.
    screen.setActive(false);
    engine.step(true);
    // Switched off before the captured frame, so what the screen shows must come from the
    // uncaptured one.
    mirror.setEnabled(false);
    screen.setActive(true);
    EXPECT_EQ(pixel(0.25f, 0.25f), kRed);
    EXPECT_EQ(pixel(0.75f, 0.25f), kGreen);
}

TEST_F(Drawing, DimAndLitEmissionDifferInTheDark) {
    environment().ambientMode = Environment::Ambient::Flat;
    environment().ambientSky = Color::black();
    Material& lamp = addCard({0, 0, 1}, 1, makeMaterial(Shader::Lit)).material();
    // With black ambient light and no lamp in the scene, what is seen is the emission colour times
    // this scale. Black stays black, and white is cut off at full brightness.
    lamp.emissionScale = 1.5f;
    EXPECT_EQ(pixel(0.5f, 0.5f), kBlack);
    lamp.emissionColor = Color::grey();
    EXPECT_NEAR(pixel(0.5f, 0.5f).r, 130, 40);
    lamp.emissionColor = Color::white();
    EXPECT_EQ(pixel(0.5f, 0.5f), kWhite);
}

TEST_F(Drawing, SunShadowsAndSpotlightsFallWhereTheyShould) {
    environment().ambientMode = Environment::Ambient::Flat;
    environment().ambientSky = Color::grey(0.2f);
    addCard({0, 0, 10}, 10, makeMaterial(Shader::Lit));
    addCard({0, 5, 5}, 1, makeMaterial(Shader::Lit));
    auto& sun = Object::create("sun").add<Light>();
    sun.type = Light::Type::Directional;
    sun.shadows = Light::Shadows::Soft;
    // The light falls one unit for each unit forward, so the card at height 5 and z = 5 shades the
    // wall's centre at z = 10. The share 0.7 looks at x = 4, clear of a shadow that reaches 1 to
    // either side.
    sun.object().setEuler({45, 0, 0});
    EXPECT_LT(pixel(0.5f, 0.5f).r, 60);
    EXPECT_GT(pixel(0.7f, 0.5f).r, 180);

    sun.setEnabled(false);
    auto& spot = Object::create("spot").add<Light>();
    spot.type = Light::Type::Spot;
    spot.range = 30;
    EXPECT_GT(pixel(0.5f, 0.5f).r, 150);
    // x = 4 at a distance of 10 is about 22 degrees off the beam and outside its cone, which
    // leaves the ambient 0.2, about 51 of 255.
    EXPECT_LT(pixel(0.7f, 0.5f).r, 60);
}

TEST_F(Drawing, WhatCannotBeSeenIsNotDrawnNorCastsAShadow) {
    auto& sun = Object::create("sun").add<Light>();
    sun.type = Light::Type::Directional;
    sun.shadows = Light::Shadows::Soft;
    sun.object().setEuler({45, 0, 0});
    addCard({0, 0, 10}, 10, makeMaterial(Shader::Lit));
    const auto draws = [&] {
        pixel(0.5f, 0.5f);
        return Graphics::stats().draws;
    };
    draws(); // The first frame also paints the reflections.
    const int bare = draws();

    struct Case {
        const char* what;
        Vec3 center;
        float half;
        Shader shader;
        int draws; ///< Into the view and into the shadows.
    };
    // At z = 9 a pixel covers 0.09, more than the speck's width of 0.02. At z = 1 it covers 0.01,
    // so there the speck is two pixels wide and gets drawn.
    const Case cases[] = {
        {"a speck far off", {0, 0, 9}, 0.01f, Shader::Lit, 0},
        {"the same speck near, whose shadow would be under a texel", {0, 0, 1}, 0.01f, Shader::Lit, 1},
        {"a card near", {0, 0, 1}, 0.2f, Shader::Lit, 2},
        {"a glowing speck far off", {0, 0, 9}, 0.01f, Shader::Additive, 1},
        {"a card aside, whose shadow falls away from the view", {-20, 0, 0}, 1, Shader::Lit, 0},
        {"a card behind and above, whose shadow falls into the view", {0, 10, -1}, 1, Shader::Lit, 1},
    };
    for (const Case& c : cases) {
        Object& card = addCard(c.center, c.half, makeMaterial(c.shader)).object();
        EXPECT_EQ(draws() - bare, c.draws) << c.what;
        card.destroyNow();
    }

    addCard({0, 10, -1}, 1, makeMaterial(Shader::Lit));
    // From y = 10 at z = -1 the shadow drops by 11 on its way to the wall and covers y = -2 to 0.
    // The share 0.46 looks at -0.8, inside it, and 0.6 at 2, outside.
    EXPECT_LT(pixel(0.5f, 0.46f).r, 150) << "a shadow from out of view";
    EXPECT_GT(pixel(0.5f, 0.6f).r, 200);
}

// Terrain widens and narrows the ranges of its trees and grass as the camera moves.
TEST_F(Drawing, ARenderersDistanceRangeCanChangeAfterItIsDrawn) {
    Renderer& card = addCard({0, 0, 10}, 1, makeMaterial(Shader::Unlit));
    const auto draws = [&] {
        pixel(0.5f, 0.5f);
        return Graphics::stats().draws;
    };
    draws(); // The first frame also paints the reflections.
    const int shown = draws();
    // The card stands 10 away, so this range drops its one draw and the wider one below brings it
    // back.
    card.setDistanceRange(0, 5);
    EXPECT_EQ(draws(), shown - 1);
    card.setDistanceRange(0, 50);
    EXPECT_EQ(draws(), shown);
}

TEST_F(Drawing, SceneryFadesIntoTheSkyAtTheViewDistance) {
    camera.background = Camera::Background::Sky;
    camera.farClip = 100;
    environment().skybox = makeMaterial(Shader::Skybox, Color::hex(0x0000ff));
    Object& wall = addCard({0, 0, 2}, 1, makeMaterial(Shader::Unlit, Color::hex(0xff0000))).object();
    EXPECT_GT(pixel(0.5f, 0.5f).r, 240);
    EXPECT_EQ(pixel(0.1f, 0.9f), kBlue);
    wall.setPosition({0, 0, 84});
    // At 84 of 100 the fade leaves roughly 30 percent of the red. The card is still over two
    // pixels wide here, enough to cover the centre pixel.
    EXPECT_NEAR(pixel(0.5f, 0.5f).r, 75, 50);
    wall.setPosition({0, 0, 99});
    EXPECT_LT(pixel(0.5f, 0.5f).r, 5);
}

TEST_F(Drawing, EveryEffectDrawsAndTheUiStaysSharpAboveThem) {
    addCard({0, 0, 1}, 1, makeMaterial(Shader::Unlit, Color::hex(0xc00000)));
    Object& eye = camera.object();
    eye.add<PostProcessing>();
    eye.add<Bloom>();
    eye.add<AmbientOcclusion>();
    eye.add<ReflectionProbe>();
    eye.add<ColorCorrection>().saturation = 0;
    Graphics::setRenderScale(0.25f);
    Graphics::setOverlaySource([](std::vector<OverlayBatch>& batches) {
        // The triangle covers the whole clip rectangle, so the green ends at x = 101 by clipping.
        // At a quarter of the resolution, pixels 100 and 101, which are read below, would fall
        // into one block and could not differ this sharply.
        batches.push_back({{},
                           Rect{{0, 0}, {101, 50}},
                           {{{0, 0}, {}, kGreen}, {{0, 400}, {}, kGreen}, {{400, 0}, {}, kGreen}},
                           {0, 1, 2}});
    });
    EXPECT_EQ(pixel(0.502f, 0.1f), kGreen);
    const Color32 beside = pixel(0.507f, 0.1f);
    EXPECT_EQ(beside.r, beside.g);
    // Without saturation the card's red of 192 turns into a grey of about 0.3 * 192 = 58.
    EXPECT_NEAR(beside.r, 58, 15);
    EXPECT_FALSE(log.has("Graphics:"));
}

} // namespace
} // namespace vantor
