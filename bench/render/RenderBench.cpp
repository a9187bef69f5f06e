// Drawing costs, offscreen at the phone's full 1080 x 1920 on whatever OpenGL the machine offers
// (Mesa's software rasteriser on a machine without a GPU):
//   BM_OffscreenFrame  one frame of a restaurant-sized scene (a floor, walls, tables, a belt of
//                      dishes, figures of several primitives, outlines, interface panels and labels);
//                      argument 0: without the figures (a few thousand triangles), 1: with them
//   BM_CapturePng      writing the 1080 x 1920 frame to a PNG file
//   BM_StartToFirstFrame  a new context, renderer (shaders, meshes, font) and the first frame drawn
// Each timing ends with glFinish, so the rasteriser's work is counted. Set VELMORA_BENCH_PNG to a
// path to also write the benchmark frame there.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/render/GlRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/SpriteLibrary.h"

using namespace Platform;

namespace {

constexpr int W = 1080, H = 1920;

MeshItem Item(MeshKind kind, Vector3 position, Vector3 scale, Color color) {
  MeshItem m;
  m.mesh = kind;
  m.model = glm::scale(glm::translate(Matrix4(1.0f), position), scale);
  m.color = color;
  return m;
}

// A floor with walls, 12 tables with chairs, a belt of 24 dishes, and (if asked) 20 figures of five
// parts each.
void BuildScene(SceneDrawList& scene, bool figures = true) {
  scene.hasCamera = true;
  // The engine's cameras look along +z and mirror the world, as Camera::worldToCameraMatrix does.
  Matrix4 cameraToWorld = glm::translate(Matrix4(1.0f), Vector3(0, 14, -11)) *
                          glm::mat4_cast(glm::angleAxis(glm::radians(52.0f), Vector3(1, 0, 0)));
  scene.camera.view = glm::scale(Matrix4(1.0f), Vector3(1, 1, -1)) * glm::inverse(cameraToWorld);
  scene.camera.projection = glm::perspective(glm::radians(60.0f), float(W) / float(H), 0.3f, 100.0f);
  scene.camera.position = Vector3(0, 14, -11);
  scene.meshes.push_back(Item(MeshKind::Plane, {0, 0, 0}, {12, 1, 20}, {0.85f, 0.76f, 0.62f, 1}));
  scene.meshes.back().castShadow = false;
  scene.meshes.push_back(Item(MeshKind::Cube, {0, 1, 10}, {12, 2, 0.3f}, {0.93f, 0.88f, 0.80f, 1}));
  scene.meshes.push_back(Item(MeshKind::Cube, {-6, 1, 0}, {0.3f, 2, 20}, {0.93f, 0.88f, 0.80f, 1}));
  scene.meshes.push_back(Item(MeshKind::Cube, {6, 1, 0}, {0.3f, 2, 20}, {0.93f, 0.88f, 0.80f, 1}));
  for (int i = 0; i < 12; ++i) {
    float x = (i % 2 ? 3.0f : -3.0f), z = -6.0f + static_cast<float>(i / 2) * 2.2f;
    scene.meshes.push_back(Item(MeshKind::Cylinder, {x, 0.4f, z}, {1.2f, 0.08f, 1.2f}, {0.6f, 0.42f, 0.3f, 1}));
    scene.meshes.push_back(Item(MeshKind::Cylinder, {x, 0.2f, z}, {0.15f, 0.4f, 0.15f}, {0.4f, 0.3f, 0.2f, 1}));
    scene.meshes.push_back(Item(MeshKind::Cube, {x + 0.9f, 0.25f, z}, {0.45f, 0.5f, 0.45f}, {0.3f, 0.5f, 0.8f, 1}));
  }
  for (int i = 0; i < 24; ++i) {
    float a = 6.2831853f * static_cast<float>(i) / 24.0f;
    Vector3 p(1.2f * std::cos(a), 0.55f, 5.0f * std::sin(a));
    scene.meshes.push_back(Item(MeshKind::Cylinder, p, {0.5f, 0.05f, 0.5f}, {0.95f, 0.95f, 0.95f, 1}));
    MeshKind dish = i % 3 == 0 ? MeshKind::Sphere : i % 3 == 1 ? MeshKind::Torus : MeshKind::Cone;
    scene.meshes.push_back(Item(dish, p + Vector3(0, 0.15f, 0), Vector3(0.3f), {0.9f, 0.5f + 0.02f * i, 0.2f, 1}));
  }
  for (int i = 0; i < (figures ? 20 : 0); ++i) {
    Vector3 base(-5.0f + 0.5f * static_cast<float>(i), 0, -8.0f + 0.3f * static_cast<float>(i % 5));
    Color shirt(0.2f + 0.04f * i, 0.7f - 0.03f * i, 0.5f, 1);
    scene.meshes.push_back(Item(MeshKind::Capsule, base + Vector3(0, 0.6f, 0), {0.5f, 1.2f, 0.5f}, shirt));
    scene.meshes.push_back(Item(MeshKind::Sphere, base + Vector3(0, 1.35f, 0), Vector3(0.35f), {0.95f, 0.8f, 0.65f, 1}));
    scene.meshes.push_back(Item(MeshKind::Sphere, base + Vector3(-0.18f, 0.75f, 0), Vector3(0.15f), shirt));
    scene.meshes.push_back(Item(MeshKind::Sphere, base + Vector3(0.18f, 0.75f, 0), Vector3(0.15f), shirt));
    scene.meshes.push_back(Item(MeshKind::Cylinder, base + Vector3(0, 1.6f, 0), {0.3f, 0.25f, 0.3f}, {1, 1, 1, 1}));
    if (i % 6 == 0) scene.outlines.push_back({MeshKind::Capsule, scene.meshes[scene.meshes.size() - 5].model, {1, 0.85f, 0.2f, 1}, 6});
  }
}

struct Overlay {
  OverlayDrawList list;
  std::string coins = "12.5K", level = "Level 3", button = "Upgrade";
  void Build() {
    auto quad = [&](float x, float y, float w, float h, Color c, const char* sprite) {
      OverlayQuad q;
      q.corners[0] = {x, y};
      q.corners[1] = {x + w, y};
      q.corners[2] = {x + w, y + h};
      q.corners[3] = {x, y + h};
      q.color = c;
      q.sprite = sprite ? SpriteLibrary::Find(sprite) : -1;
      list.AddQuad(q);
    };
    auto text = [&](float x, float y, float w, float h, float size, const std::string& s) {
      OverlayText t;
      t.origin = {x, y};
      t.size = {w, h};
      t.pixelSize = size;
      t.text = &s;
      list.AddText(t);
    };
    quad(40, 1760, 420, 120, {0, 0, 0, 0.45f}, "RoundedRect");
    quad(60, 1780, 80, 80, {1, 0.8f, 0.1f, 1}, "Circle");
    text(160, 1770, 280, 100, 64, coins);
    quad(620, 1760, 420, 120, {0, 0, 0, 0.45f}, "RoundedRect");
    text(620, 1760, 420, 120, 56, level);
    quad(340, 80, 400, 140, {0.2f, 0.7f, 0.3f, 1}, "RoundedRect");
    text(340, 80, 400, 140, 60, button);
    for (int i = 0; i < 8; ++i) quad(100.0f + 110 * i, 900, 90, 90, {1, 1, 1, 0.9f}, "Ring");
  }
};

std::unique_ptr<OffscreenContext> MakeContext() {
  std::string error;
  auto context = OffscreenContext::Create(error);
  if (!context) std::fprintf(stderr, "no offscreen OpenGL: %s\n", error.c_str());
  return context;
}

void BM_OffscreenFrame(benchmark::State& state) {
  auto context = MakeContext();
  if (!context) {
    state.SkipWithError("no offscreen OpenGL context");
    return;
  }
  GlRenderer renderer(W, H);
  SceneDrawList scene;
  BuildScene(scene, state.range(0) != 0);
  Overlay overlay;
  overlay.Build();
  auto frame = [&] {
    renderer.BeginFrame();
    renderer.DrawScene(scene);
    renderer.DrawOverlay(overlay.list);
    renderer.EndFrame();
    glFinish();
  };
  frame();  // warm-up: first use of every shader, texture and glyph
  for (auto _ : state) frame();
  state.counters["triangles"] = renderer.trianglesLastFrame();
  if (const char* png = std::getenv("VELMORA_BENCH_PNG")) renderer.Capture(png);
  state.SetLabel(context->description());
}
BENCHMARK(BM_OffscreenFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_CapturePng(benchmark::State& state) {
  auto context = MakeContext();
  if (!context) {
    state.SkipWithError("no offscreen OpenGL context");
    return;
  }
  GlRenderer renderer(W, H);
  SceneDrawList scene;
  BuildScene(scene);
  renderer.BeginFrame();
  renderer.DrawScene(scene);
  renderer.EndFrame();
  const std::string path = "/tmp/velmora-bench-capture.png";
  for (auto _ : state) {
    if (!renderer.Capture(path)) state.SkipWithError("cannot write the PNG");
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_CapturePng)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_StartToFirstFrame(benchmark::State& state) {
  SceneDrawList scene;
  BuildScene(scene);
  Overlay overlay;
  overlay.Build();
  for (auto _ : state) {
    auto context = MakeContext();
    if (!context) {
      state.SkipWithError("no offscreen OpenGL context");
      return;
    }
    GlRenderer renderer(W, H);
    renderer.BeginFrame();
    renderer.DrawScene(scene);
    renderer.DrawOverlay(overlay.list);
    renderer.EndFrame();
    glFinish();
  }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
