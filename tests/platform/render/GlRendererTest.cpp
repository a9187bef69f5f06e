// The OpenGL renderer, drawing offscreen: the floor shows its colour, casters shade the floor, outlines
// ring their meshes, and the interface's quads, fills and text land where they are placed.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <unistd.h>

#include "GlTestContext.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/SpriteLibrary.h"

using namespace Platform;

namespace {

constexpr int W = 270, H = 480;
const Color Floor{0.30f, 0.62f, 0.36f, 1.0f};
const Color Red{0.85f, 0.12f, 0.10f, 1.0f};
const Color Magenta{1.0f, 0.0f, 1.0f, 1.0f};

struct Rgb {
  int r, g, b;
  int luminance() const { return (r * 3 + g * 6 + b) / 10; }
};

class GlRendererTest : public ::testing::Test {
protected:
  void SetUp() override {
    VELMORA_REQUIRE_GL();
    renderer = std::make_unique<GlRenderer>(W, H);
    scene.hasCamera = true;
    scene.camera.view = glm::lookAt(Vector3(0, 9, -7), Vector3(0, 0, 0), Vector3(0, 1, 0));
    scene.camera.projection = glm::perspective(glm::radians(50.0f), float(W) / float(H), 0.3f, 100.0f);
    scene.camera.background = {0.1f, 0.1f, 0.15f, 1.0f};
    MeshItem floor;
    floor.mesh = MeshKind::Plane;
    floor.model = glm::scale(Matrix4(1.0f), Vector3(20, 1, 20));
    floor.color = Floor;
    floor.castShadow = false;
    scene.meshes.push_back(floor);
    MeshItem cube;
    cube.mesh = MeshKind::Cube;
    cube.model = glm::translate(Matrix4(1.0f), Vector3(0, 0.5f, 0));
    cube.color = Red;
    scene.meshes.push_back(cube);
  }

  void Draw() {
    renderer->BeginFrame();
    renderer->DrawScene(scene);
    renderer->DrawOverlay(overlay);
    renderer->EndFrame();
    renderer->ReadFrame(pixels);
  }

  // Pixel at frame coordinates with the origin at the bottom left.
  Rgb At(int x, int y) const {
    const std::uint8_t* p = pixels.data() + (static_cast<std::size_t>(H - 1 - y) * W + static_cast<std::size_t>(x)) * 4;
    return {p[0], p[1], p[2]};
  }
  Vector2 Project(Vector3 world) const {
    Vector4 clip = scene.camera.projection * scene.camera.view * Vector4(world, 1.0f);
    Vector2 ndc = Vector2(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * W, (ndc.y * 0.5f + 0.5f) * H};
  }
  Rgb AtWorld(Vector3 world) const {
    Vector2 p = Project(world);
    return At(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  int Count(bool (*match)(Rgb)) const {
    int n = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) n += match(At(x, y)) ? 1 : 0;
    return n;
  }
  static void ExpectNear(Rgb got, Color want, float scale, int tolerance) {
    EXPECT_NEAR(got.r, want.r * scale * 255, tolerance);
    EXPECT_NEAR(got.g, want.g * scale * 255, tolerance);
    EXPECT_NEAR(got.b, want.b * scale * 255, tolerance);
  }

  std::unique_ptr<GlRenderer> renderer;
  SceneDrawList scene;
  OverlayDrawList overlay;
  std::vector<std::uint8_t> pixels;
};

TEST_F(GlRendererTest, SunlitFloorShowsItsColourAndTheFrameIsNotBlank) {
  Draw();
  // Open floor in full sun comes out within a few percent of its own colour.
  ExpectNear(AtWorld({3.0f, 0.0f, 2.0f}), Floor, 0.96f, 20);
  std::set<int> colours;
  for (int y = 0; y < H; y += 3)
    for (int x = 0; x < W; x += 3) {
      Rgb c = At(x, y);
      colours.insert(c.r << 16 | c.g << 8 | c.b);
    }
  EXPECT_GT(colours.size(), 20u);
  Rgb cube = AtWorld({0.0f, 1.0f, 0.0f});  // its top face
  EXPECT_GT(cube.r, 2 * cube.g);
  EXPECT_GT(cube.r, 150);
}

TEST_F(GlRendererTest, ACasterShadesTheFloorOnTheFarSideFromTheSun) {
  scene.lightDirection = glm::normalize(Vector3(-0.4f, -1.0f, -0.3f));
  Draw();
  // The cube's top corners fall on the floor shifted by (-0.4, -0.3): beside its -x face is in shadow.
  Rgb shaded = AtWorld({-0.75f, 0.0f, -0.3f});
  Rgb lit = AtWorld({0.9f, 0.0f, -0.3f});
  EXPECT_LT(shaded.luminance(), lit.luminance() * 7 / 10) << "shaded " << shaded.luminance() << " lit " << lit.luminance();
  // Turning the caster's shadow off lights the spot again.
  scene.meshes[1].castShadow = false;
  Draw();
  EXPECT_GT(AtWorld({-0.75f, 0.0f, -0.3f}).luminance(), lit.luminance() * 9 / 10);
}

TEST_F(GlRendererTest, OutlinesRingTheMeshWithoutCoveringIt) {
  auto magenta = [](Rgb c) { return c.r > 200 && c.b > 200 && c.g < 60; };
  Draw();
  EXPECT_EQ(Count(magenta), 0);
  scene.outlines.push_back({MeshKind::Cube, scene.meshes[1].model, Magenta, 24.0f});
  Draw();
  EXPECT_GT(Count(magenta), 40);
  Rgb top = AtWorld({0.0f, 1.0f, 0.0f});
  EXPECT_GT(top.r, 2 * top.g) << "the cube itself stays red";
}

TEST_F(GlRendererTest, WithoutACameraOnlyTheInterfaceIsDrawn) {
  scene.hasCamera = false;
  scene.camera.background = {0.0f, 0.0f, 1.0f, 1.0f};
  Draw();
  Rgb c = At(W / 2, H / 2);
  EXPECT_EQ(c.r, 0);
  EXPECT_EQ(c.b, 255);
}

OverlayQuad Quad(float x, float y, float w, float h, Color color) {
  OverlayQuad q;
  q.corners[0] = {x, y};
  q.corners[1] = {x + w, y};
  q.corners[2] = {x + w, y + h};
  q.corners[3] = {x, y + h};
  q.color = color;
  return q;
}

TEST_F(GlRendererTest, InterfaceQuadsAndFillsCoverWhatTheySay) {
  scene.hasCamera = false;
  scene.camera.background = {0, 0, 0, 1};
  overlay.AddQuad(Quad(0, 0, 50, 50, {1, 0, 0, 1}));
  // Half a radial sweep from the top, clockwise: the right half.
  OverlayQuad radial = Quad(100, 100, 100, 100, {0, 0, 1, 1});
  radial.fill = OverlayFill::Radial;
  radial.fillOrigin = 2;
  radial.fillAmount = 0.5f;
  overlay.AddQuad(radial);
  // A quarter from the left edge.
  OverlayQuad bar = Quad(0, 300, 200, 20, {0, 1, 0, 1});
  bar.fill = OverlayFill::Horizontal;
  bar.fillAmount = 0.25f;
  overlay.AddQuad(bar);
  // Counter-clockwise from the bottom, a quarter: the lower right quarter.
  OverlayQuad ccw = Quad(100, 360, 100, 100, {1, 1, 0, 1});
  ccw.fill = OverlayFill::Radial;
  ccw.fillOrigin = 0;
  ccw.clockwise = false;
  ccw.fillAmount = 0.25f;
  overlay.AddQuad(ccw);
  Draw();
  EXPECT_EQ(At(25, 25).r, 255);
  EXPECT_EQ(At(75, 25).r, 0);
  EXPECT_EQ(At(180, 150).b, 255);
  EXPECT_EQ(At(120, 150).b, 0);
  EXPECT_EQ(At(20, 310).g, 255);
  EXPECT_EQ(At(100, 310).g, 0);
  EXPECT_EQ(At(180, 380).r, 255);   // lower right
  EXPECT_EQ(At(120, 380).r, 0);     // lower left
  EXPECT_EQ(At(180, 440).r, 0);     // upper right
}

TEST_F(GlRendererTest, LaterInterfaceEntriesDrawOverEarlierOnes) {
  scene.hasCamera = false;
  overlay.AddQuad(Quad(0, 0, 100, 100, {1, 0, 0, 1}));
  overlay.AddQuad(Quad(50, 0, 100, 100, {0, 1, 0, 0.5f}));
  Draw();
  Rgb mixed = At(75, 50);
  EXPECT_NEAR(mixed.r, 128, 3);
  EXPECT_NEAR(mixed.g, 128, 3);
}

TEST_F(GlRendererTest, SpritesTintTheirShape) {
  scene.hasCamera = false;
  scene.camera.background = {0, 0, 0, 1};
  OverlayQuad q = Quad(20, 20, 200, 200, {0, 1, 1, 1});
  q.sprite = SpriteLibrary::Find("Circle");
  ASSERT_GE(q.sprite, 0);
  overlay.AddQuad(q);
  Draw();
  EXPECT_GT(At(120, 120).g, 250);  // centre of the disc
  EXPECT_EQ(At(120, 120).r, 0);
  EXPECT_EQ(At(25, 25).g, 0);      // the square's corner is outside the disc
}

TEST_F(GlRendererTest, TextIsDrawnInsideItsRectangle) {
  scene.hasCamera = false;
  scene.camera.background = {0, 0, 0, 1};
  const std::string label = "1.5K coins";
  OverlayText t;
  t.origin = {10, 200};
  t.size = {250, 60};
  t.pixelSize = 36;
  t.color = {1, 1, 1, 1};
  t.text = &label;
  overlay.AddText(t);
  Draw();
  int inside = 0, outside = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      bool bright = At(x, y).r > 128;
      bool inBox = x >= 8 && x <= 262 && y >= 195 && y <= 265;
      (inBox ? inside : outside) += bright ? 1 : 0;
    }
  EXPECT_GT(inside, 300);
  EXPECT_EQ(outside, 0);
  Vector2 size = renderer->MeasureText(label, 36, false);
  EXPECT_GT(size.x, 100.0f);
  EXPECT_LT(size.x, 250.0f);
}

TEST_F(GlRendererTest, CapturesWriteTheLastFrameAndSeparateViews) {
  Draw();
  auto dir = std::filesystem::temp_directory_path() / ("velmora-gl-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string frame = (dir / "frame.png").string(), view = (dir / "view.png").string();
  ASSERT_TRUE(renderer->Capture(frame));
  Bitmap image;
  ASSERT_TRUE(PngFile::Read(frame, image));
  ASSERT_EQ(image.width, W);
  ASSERT_EQ(image.height, H);
  // The PNG's top row is the frame's top row.
  EXPECT_TRUE(std::equal(image.rgba.begin(), image.rgba.end(), pixels.begin()));

  ASSERT_TRUE(renderer->CaptureView(scene, 64, 32, view));
  ASSERT_TRUE(PngFile::Read(view, image));
  EXPECT_EQ(image.width, 64);
  EXPECT_EQ(image.height, 32);
  // The view capture leaves the frame alone.
  std::vector<std::uint8_t> after;
  renderer->ReadFrame(after);
  EXPECT_EQ(after, pixels);
  EXPECT_FALSE(renderer->Capture((dir / "missing" / "x.png").string()));
  std::filesystem::remove_all(dir);
}

TEST_F(GlRendererTest, ResizingChangesTheFrame) {
  renderer->Resize(100, 60);
  EXPECT_EQ(renderer->width(), 100);
  renderer->Resize(0, 0);  // a minimised window: keeps the last size
  EXPECT_EQ(renderer->width(), 100);
  EXPECT_EQ(renderer->height(), 60);
  renderer->BeginFrame();
  renderer->DrawScene(scene);
  renderer->EndFrame();
  std::vector<std::uint8_t> frame;
  renderer->ReadFrame(frame);
  EXPECT_EQ(frame.size(), 100u * 60u * 4u);
}

// Presenting copies the finished frame onto the window's own framebuffer, the right way up and
// without changing a pixel. The offscreen context's 16 x 16 surface stands in for the window.
TEST_F(GlRendererTest, PresentingCopiesTheFrameOntoTheWindowPixelForPixel) {
  constexpr int Side = 16;
  GlRenderer presenting(Side, Side, true);
  scene.camera.projection = glm::perspective(glm::radians(50.0f), 1.0f, 0.3f, 100.0f);
  presenting.BeginFrame();
  presenting.DrawScene(scene);
  presenting.EndFrame();
  std::vector<std::uint8_t> frame;
  presenting.ReadFrame(frame);  // rows from the top

  std::vector<std::uint8_t> window(static_cast<std::size_t>(Side * Side * 4));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, Side, Side, GL_RGBA, GL_UNSIGNED_BYTE, window.data());  // rows from the bottom
  if (glGetError() != GL_NO_ERROR) GTEST_SKIP() << "the offscreen surface cannot be read back here";

  std::set<std::uint32_t> colours;
  for (int y = 0; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) {
      const std::uint8_t* want = frame.data() + (static_cast<std::size_t>(y) * Side + x) * 4;
      const std::uint8_t* got = window.data() + (static_cast<std::size_t>(Side - 1 - y) * Side + x) * 4;
      ASSERT_EQ(got[0], want[0]) << x << "," << y;
      ASSERT_EQ(got[1], want[1]) << x << "," << y;
      ASSERT_EQ(got[2], want[2]) << x << "," << y;
      colours.insert(std::uint32_t(want[0]) << 16 | std::uint32_t(want[1]) << 8 | want[2]);
    }
  }
  EXPECT_GT(colours.size(), 2u);  // sky, floor and cube: a picture whose orientation shows
}

}  // namespace

// The world drawn at half size under the interface: the floor, the cube and the shade keep their
// colours where they are, and the interface keeps its own size, edge for edge.
TEST_F(GlRendererTest, AWorldDrawnAtHalfSizeKeepsItsPictureAndTheInterfaceItsEdges) {
  VELMORA_REQUIRE_GL();
  scene.lightDirection = glm::normalize(Vector3(-0.4f, -1.0f, -0.3f));
  overlay.AddQuad(Quad(31, 41, 17, 13, {1, 1, 1, 1}));
  Draw();
  const Rgb floorFull = AtWorld({3.0f, 0.0f, 2.0f}), cubeFull = AtWorld({0.0f, 1.0f, 0.0f});
  const Rgb shadeFull = AtWorld({-0.75f, 0.0f, -0.3f});
  renderer->SetWorldScale(0.5f);
  EXPECT_EQ(renderer->worldScale(), 0.5f);
  Draw();
  for (const auto& [full, half] : {std::pair{floorFull, AtWorld({3.0f, 0.0f, 2.0f})}, std::pair{cubeFull, AtWorld({0.0f, 1.0f, 0.0f})},
                                   std::pair{shadeFull, AtWorld({-0.75f, 0.0f, -0.3f})}}) {
    EXPECT_NEAR(half.r, full.r, 12);
    EXPECT_NEAR(half.g, full.g, 12);
    EXPECT_NEAR(half.b, full.b, 12);
  }
  // The quad covers exactly x 31..47, y 41..53, as at full size.
  EXPECT_EQ(At(31, 41).g, 255);
  EXPECT_EQ(At(47, 53).g, 255);
  EXPECT_NE(At(30, 45).g, 255);
  EXPECT_NE(At(48, 45).g, 255);
  EXPECT_NE(At(40, 54).g, 255);
  renderer->SetWorldScale(4.0f);  // kept within 0.25 to 1
  EXPECT_EQ(renderer->worldScale(), 1.0f);
}

// Over its frame budget the renderer draws the world at half size; well within it, at full size again.
TEST_F(GlRendererTest, AFrameBudgetHalvesTheWorldWhileFramesAreSlowAndRestoresItWhenTheyAreFast) {
  VELMORA_REQUIRE_GL();
  renderer->SetFrameBudget(1e-9);  // every frame is over it
  for (int i = 0; i < 3 && renderer->worldScale() == 1.0f; ++i) Draw();
  EXPECT_EQ(renderer->worldScale(), 0.5f);
  renderer->SetFrameBudget(1e6);  // every frame is well within it
  for (int i = 0; i < 3 && renderer->worldScale() < 1.0f; ++i) Draw();
  EXPECT_EQ(renderer->worldScale(), 1.0f);
}

// The still part of the world kept as a picture: a frame drawn over it, with a moving caster whose
// shadow falls on the still floor, a still caster whose shadow falls on a moving mesh, and the moving
// meshes themselves, is the frame drawn in full, up to rounding.
TEST_F(GlRendererTest, AFrameOverTheKeptStillPictureMatchesTheFrameDrawnInFull) {
  scene.lightDirection = glm::normalize(Vector3(-0.4f, -1.0f, -0.3f));
  MeshItem wall;  // still, shading the moving ball beside it
  wall.mesh = MeshKind::Cube;
  wall.model = glm::scale(glm::translate(Matrix4(1.0f), Vector3(2.2f, 1.0f, 1.5f)), Vector3(0.4f, 2.0f, 2.0f));
  wall.color = {0.7f, 0.7f, 0.75f, 1.0f};
  scene.meshes.push_back(wall);
  MeshItem ball;  // moving, in the wall's shadow
  ball.mesh = MeshKind::Sphere;
  ball.color = {0.2f, 0.4f, 0.9f, 1.0f};
  scene.meshes.push_back(ball);

  struct Case {
    Vector3 cube, ball;
  };
  const Case frames[] = {{{0.0f, 0.5f, 0.0f}, {1.6f, 0.5f, 1.8f}}, {{-1.0f, 0.5f, -1.0f}, {1.5f, 0.4f, 2.0f}}};
  std::vector<std::uint8_t> full;
  for (const Case& frame : frames) {
    scene.meshes[1].model = glm::translate(Matrix4(1.0f), frame.cube);
    scene.meshes[3].model = glm::translate(Matrix4(1.0f), frame.ball);
    for (MeshItem& m : scene.meshes) m.still = false;
    Draw();
    full = pixels;
    scene.meshes[0].still = scene.meshes[2].still = true;  // the floor and the wall
    scene.stillVersion = 1;
    Draw();
    int differing = 0, worst = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      const int d = std::abs(int(pixels[i]) - int(full[i]));
      worst = std::max(worst, d);
      differing += d > 6 ? 1 : 0;
    }
    EXPECT_LT(differing, 40) << "worst difference " << worst;
    // The moving cube's shadow is on the still floor, as in the full frame.
    Rgb shaded = AtWorld(frame.cube + Vector3(-0.75f, -0.5f, -0.3f));
    Rgb open = AtWorld(frame.cube + Vector3(0.9f, -0.5f, -0.3f));
    EXPECT_LT(shaded.luminance(), open.luminance() * 7 / 10);
  }
}

// A held world (a paused screen) keeps the picture of its first frame under a live interface, whatever
// the lists say after; let go, the world is drawn from its list again.
TEST_F(GlRendererTest, AHeldWorldKeepsItsFirstPictureUnderALiveInterface) {
  const Vector3 cubeTop{0.0f, 1.0f, 0.0f};
  renderer->HoldWorld(true);
  Draw();
  EXPECT_GT(AtWorld(cubeTop).r, 150);
  scene.meshes[1].color = {0.1f, 0.2f, 0.9f, 1.0f};  // the cube turns blue, but the world is held
  OverlayQuad quad;
  quad.corners[0] = {0, 0};
  quad.corners[1] = {40, 0};
  quad.corners[2] = {40, 40};
  quad.corners[3] = {0, 40};
  quad.color = Magenta;
  overlay.AddQuad(quad);
  Draw();
  EXPECT_GT(AtWorld(cubeTop).r, 150) << "still the red cube of the held picture";
  const Rgb corner = At(20, 20);
  EXPECT_GT(corner.r, 200);
  EXPECT_GT(corner.b, 200);
  renderer->HoldWorld(false);
  Draw();
  EXPECT_GT(AtWorld(cubeTop).b, 2 * AtWorld(cubeTop).r) << "the world drawn from its list again";
}

// The frame's triangle counter against the GL's own count of the triangles it was given: a frame in
// full and one over the kept still picture, each with round shapes of every cut, an outline, sprites,
// particles and interface text, the sun's maps included.
TEST_F(GlRendererTest, TheFrameCountsEveryTriangleItSubmits) {
  scene.lightDirection = glm::normalize(Vector3(-0.4f, -1.0f, -0.3f));
  const struct {
    MeshKind kind;
    Vector3 at;
    float size;
  } shapes[] = {{MeshKind::Sphere, {1.5f, 0.5f, 1.0f}, 1.0f},   {MeshKind::Capsule, {-1.5f, 0.5f, 1.0f}, 3.0f},
                {MeshKind::Torus, {1.5f, 0.1f, -1.0f}, 0.6f},   {MeshKind::Cylinder, {-1.5f, 0.2f, -1.0f}, 0.1f},
                {MeshKind::Cone, {0.0f, 0.3f, 2.0f}, 0.05f}};
  for (const auto& shape : shapes) {
    MeshItem m;
    m.mesh = shape.kind;
    m.model = glm::scale(glm::translate(Matrix4(1.0f), shape.at), Vector3(shape.size));
    scene.meshes.push_back(m);
  }
  OutlineItem outline;
  outline.model = scene.meshes[1].model;
  scene.outlines.push_back(outline);
  SpriteItem sprite;
  sprite.model = glm::translate(Matrix4(1.0f), Vector3(0.0f, 0.05f, -2.0f));
  scene.sprites.push_back(sprite);
  scene.particles.push_back({{0.0f, 1.0f, 0.0f}, 0.3f, {1.0f, 1.0f, 1.0f, 1.0f}});
  scene.particles.push_back({{0.5f, 1.0f, 0.0f}, 0.3f, {1.0f, 1.0f, 1.0f, 1.0f}});
  const std::string label = "42 coins";
  OverlayText text;
  text.origin = {10, 10};
  text.size = {200, 40};
  text.pixelSize = 24;
  text.color = {1, 1, 1, 1};
  text.text = &label;
  overlay.AddText(text);

  GLuint query = 0;
  glGenQueries(1, &query);
  for (bool stillFloor : {false, true, true}) {  // in full, then the still picture drawn, then kept
    scene.meshes[0].still = stillFloor;
    scene.stillVersion = stillFloor ? 1 : 0;
    glBeginQuery(GL_PRIMITIVES_GENERATED, query);
    Draw();
    glEndQuery(GL_PRIMITIVES_GENERATED);
    GLuint generated = 0;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &generated);
    EXPECT_EQ(renderer->trianglesLastFrame(), static_cast<int>(generated)) << "still floor " << stillFloor;
    EXPECT_GT(renderer->shadowTrianglesLastFrame(), 0);
    EXPECT_LT(renderer->shadowTrianglesLastFrame(), renderer->trianglesLastFrame());
  }
  glDeleteQueries(1, &query);
}

// Faces turned away are left out of closed shapes; a shape whose placement mirrors it (a negative scale)
// winds the other way round and must still show its outside, lit and casting its shadow.
TEST_F(GlRendererTest, AShapeMirroredByItsPlacementStillShowsAndCasts) {
  scene.lightDirection = glm::normalize(Vector3(-0.4f, -1.0f, -0.3f));
  for (float flip : {1.0f, -1.0f}) {
    scene.meshes[1].model = glm::scale(glm::translate(Matrix4(1.0f), Vector3(0, 0.5f, 0)), Vector3(flip, 1.0f, 1.0f));
    Draw();
    const Rgb top = AtWorld({0.0f, 1.0f, 0.0f});
    EXPECT_GT(top.r, 150) << "flip " << flip;
    EXPECT_GT(top.r, 2 * top.g) << "flip " << flip;
    EXPECT_LT(AtWorld({-0.75f, 0.0f, -0.3f}).luminance(), AtWorld({0.9f, 0.0f, -0.3f}).luminance() * 7 / 10) << "flip " << flip;
  }
}
