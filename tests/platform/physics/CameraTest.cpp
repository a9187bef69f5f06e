// Camera: screen and world placement both ways, picking through the screen, and which camera is main.
#include <cmath>

#include "PhysicsTestSupport.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Camera.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Screen.h"

using namespace Platform;
using PhysicsTest::PhysicsFixture;

namespace {

class CameraTest : public PhysicsFixture {
protected:
  // A camera above the floor looking down at it at 60 degrees, as a restaurant floor is seen.
  Camera* MakeCamera(const std::string& name = "camera", bool tagMain = true) {
    GameObject* go = GameObject::Create(name);
    if (tagMain) go->SetTag(Camera::MainCameraTag);
    go->transform().SetPosition({1, 12, -7});
    go->transform().SetRotation(glm::angleAxis(glm::radians(60.0f), Vector3(1, 0, 0)));
    return go->AddComponent<Camera>();
  }
};

TEST_F(CameraTest, WorldToScreenAndBackRoundTrip) {
  for (bool ortho : {false, true}) {
    Camera* camera = MakeCamera();
    camera->orthographic = ortho;
    const Vector3 points[] = {{0, 0, 0}, {3, 0, 4}, {-2.5f, 1, 6}, {1, 0.5f, -3}, {4, 2, 10}};
    for (const Vector3& p : points) {
      SCOPED_TRACE(testing::Message() << (ortho ? "orthographic " : "perspective ") << p.x << "," << p.y << "," << p.z);
      const Vector3 screen = camera->WorldToScreenPoint(p);
      EXPECT_GT(screen.z, 0.0f);
      const Vector3 back = camera->ScreenToWorldPoint(screen);
      EXPECT_NEAR(back.x, p.x, 1e-3f);
      EXPECT_NEAR(back.y, p.y, 1e-3f);
      EXPECT_NEAR(back.z, p.z, 1e-3f);
      // The ray through the screen point passes through the world point.
      const Ray ray = camera->ScreenPointToRay(screen);
      const Vector3 toPoint = p - ray.origin;
      const Vector3 offRay = toPoint - ray.direction * glm::dot(toPoint, ray.direction);
      EXPECT_LT(glm::length(offRay), 1e-3f);
      EXPECT_GT(glm::dot(toPoint, ray.direction), 0.0f);
    }
    Destroy(&camera->gameObject());
    Frames(1);
  }
}

TEST_F(CameraTest, ScreenLayoutMatchesTheView) {
  Camera* camera = MakeCamera();
  camera->transform().SetPosition({0, 0, 0});
  camera->transform().SetRotation(Quaternion(1, 0, 0, 0));  // looking along +z
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  // On the forward axis: the middle of the screen, z = the distance.
  Vector3 s = camera->WorldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(s.x, w / 2, 1e-2f);
  EXPECT_NEAR(s.y, h / 2, 1e-2f);
  EXPECT_NEAR(s.z, 10.0f, 1e-4f);
  // At the top edge of a 60 degree vertical view: y = height; right is +x, origin bottom left.
  const float top = 10.0f * std::tan(glm::radians(30.0f));
  s = camera->WorldToScreenPoint({0, top, 10});
  EXPECT_NEAR(s.y, h, 1e-1f);
  s = camera->WorldToScreenPoint({1, -1, 10});
  EXPECT_GT(s.x, w / 2);
  EXPECT_LT(s.y, h / 2);
  // The ray through the bottom-left corner starts on the near plane.
  const Ray corner = camera->ScreenPointToRay({0, 0, 0});
  EXPECT_NEAR(corner.origin.z, camera->nearClipPlane, 1e-5f);
  EXPECT_LT(corner.direction.x, 0.0f);
  EXPECT_LT(corner.direction.y, 0.0f);
  EXPECT_NEAR(glm::length(corner.direction), 1.0f, 1e-5f);
}

TEST_F(CameraTest, WiderScreenWidensTheViewAcross) {
  Camera* camera = MakeCamera();
  camera->transform().SetPosition({0, 0, 0});
  camera->transform().SetRotation(Quaternion(1, 0, 0, 0));
  const Vector3 p(3, 0, 10);
  const float portraitX = camera->WorldToViewportPoint(p).x;
  Screen::SetSize(1920, 1080);
  const float landscapeX = camera->WorldToViewportPoint(p).x;
  EXPECT_GT(portraitX, landscapeX);  // the same point sits nearer the middle on the wider screen
  EXPECT_NEAR(landscapeX - 0.5f, (portraitX - 0.5f) * (1080.0f / 1920.0f) * (1080.0f / 1920.0f), 1e-4f);
}

TEST_F(CameraTest, TargetTextureSetsThePixelSize) {
  Camera* camera = MakeCamera();
  EXPECT_EQ(camera->pixelWidth(), Screen::width());
  camera->targetTexture = std::make_shared<RenderTexture>(RenderTexture{512, 256});
  EXPECT_EQ(camera->pixelWidth(), 512);
  EXPECT_EQ(camera->pixelHeight(), 256);
  EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
  const Vector3 s = camera->WorldToScreenPoint(camera->transform().position() + camera->transform().forward() * 5.0f);
  EXPECT_NEAR(s.x, 256.0f, 1e-2f);
  EXPECT_NEAR(s.y, 128.0f, 1e-2f);
}

TEST_F(CameraTest, TappingAnObjectOnScreenHitsItsCollider) {
  Camera* camera = MakeCamera();
  GameObject* chair = GameObject::Create("chair");
  chair->transform().SetPosition({2, 0.5f, 3});
  auto* collider = chair->AddComponent<BoxCollider>(Vector3(1, 1, 1));
  GameObject* floor = GameObject::Create("floor");
  floor->transform().SetPosition({0, -0.05f, 0});
  floor->AddComponent<BoxCollider>(Vector3(40, 0.1f, 40));

  const auto& hits = Physics::RaycastAll(camera->ScreenPointToRay(camera->WorldToScreenPoint(chair->transform().position())));
  ASSERT_EQ(hits.size(), 2u);  // the chair and the floor behind it
  const RaycastHit& chairHit = hits[0].collider == collider ? hits[0] : hits[1];
  const RaycastHit& floorHit = hits[0].collider == collider ? hits[1] : hits[0];
  EXPECT_EQ(chairHit.collider, collider);
  EXPECT_LT(chairHit.distance, floorHit.distance);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraElseTheFirstEnabled) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* plain = MakeCamera("plain", false);
  EXPECT_EQ(Camera::main(), plain);
  Camera* tagged = MakeCamera("tagged", true);
  Camera* tagged2 = MakeCamera("tagged2", true);
  EXPECT_EQ(Camera::main(), tagged);
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::main(), tagged2);
  tagged2->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), plain);
  tagged2->gameObject().SetActive(true);
  Destroy(&tagged2->gameObject());  // gone at once
  EXPECT_EQ(Camera::main(), plain);
  Frames(1);
  EXPECT_EQ(Camera::allCamerasCount(), 1);
}

}  // namespace
