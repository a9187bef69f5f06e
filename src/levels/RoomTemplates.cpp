#include "levels/RoomTemplates.h"

#include "levels/TemplateParts.h"
#include "platform/render/MeshRenderer.h"

namespace VelmoraLevels {

using Platform::Color;
using Platform::GameObject;
using Platform::MeshKind;
using Platform::Vector3;

namespace {

void Piece(GameObject& room, const char* name, MeshKind mesh, Color color, Vector3 center, Vector3 size, bool shadows = false) {
  TemplateParts::Shape(room, name, mesh, color, center, size).GetComponent<Platform::MeshRenderer>()->castShadows = shadows;
}

Color Shade(Color c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }

}  // namespace

GameObject& RoomTemplates::Build(Platform::Vector2 size, Color floorColor) {
  GameObject* room = GameObject::Create(Room);
  const float halfX = 0.5f * size.x, halfZ = 0.5f * size.y;
  const Color wall(0.93f, 0.86f, 0.74f, 1.0f);
  const Color trim(0.55f, 0.36f, 0.24f, 1.0f);

  // The ground round the restaurant, darker, so the view past the floor's edge is not empty.
  Piece(*room, "Ground", MeshKind::Plane, Shade(floorColor, 0.62f), Vector3(0.0f, -0.02f, 0.0f), Vector3(size.x * 5.0f, 1.0f, size.y * 3.0f));
  Piece(*room, "Doorstep", MeshKind::Plane, Shade(floorColor, 0.9f), Vector3(0.0f, -0.01f, -halfZ - 0.4f), Vector3(size.x, 1.0f, 0.8f));

  // The back wall: panelled below, windows of sky above, a shelf of jars between them.
  const float height = 3.2f;
  Piece(*room, "BackWall", MeshKind::Cube, wall, Vector3(0.0f, 0.5f * height, halfZ + 0.15f), Vector3(size.x + 0.6f, height, 0.3f));
  Piece(*room, "Panelling", MeshKind::Cube, trim, Vector3(0.0f, 0.55f, halfZ - 0.02f), Vector3(size.x, 1.1f, 0.06f));
  for (int i = 0; i < 3; ++i) {
    const float x = (static_cast<float>(i) - 1.0f) * size.x * 0.3f;
    Piece(*room, "Window", MeshKind::Cube, Color(0.62f, 0.82f, 0.95f, 1.0f), Vector3(x, 2.2f, halfZ - 0.02f), Vector3(2.2f, 1.2f, 0.05f));
    Piece(*room, "Frame", MeshKind::Cube, Color(1.0f, 0.98f, 0.94f, 1.0f), Vector3(x, 2.2f, halfZ - 0.01f), Vector3(2.4f, 1.4f, 0.03f));
  }
  Piece(*room, "Shelf", MeshKind::Cube, trim, Vector3(0.0f, 1.35f, halfZ - 0.15f), Vector3(size.x - 1.0f, 0.08f, 0.3f));
  static const Color jars[] = {{0.85f, 0.35f, 0.3f, 1.0f}, {0.95f, 0.75f, 0.3f, 1.0f}, {0.35f, 0.65f, 0.45f, 1.0f}};
  for (int i = 0; i < 9; ++i) {
    const float x = -0.5f * (size.x - 2.0f) + static_cast<float>(i) * (size.x - 2.0f) / 8.0f;
    Piece(*room, "Jar", MeshKind::Cylinder, jars[i % 3], Vector3(x, 1.52f, halfZ - 0.15f), Vector3(0.22f, 0.28f, 0.22f));
  }

  // Low side walls with a rail, so the floor reads as a room without hiding what stands near them.
  for (float side : {-1.0f, 1.0f}) {
    Piece(*room, "SideWall", MeshKind::Cube, wall, Vector3(side * (halfX + 0.15f), 0.4f, 0.0f), Vector3(0.3f, 0.8f, size.y + 0.3f));
    Piece(*room, "Rail", MeshKind::Cube, trim, Vector3(side * (halfX + 0.15f), 0.84f, 0.0f), Vector3(0.4f, 0.08f, size.y + 0.4f));
  }

  // The kitchen strip along the back wall in darker tiles, and a skirting border round the floor.
  const float kitchenDepth = size.y * 0.18f;
  Piece(*room, "KitchenFloor", MeshKind::Plane, Shade(floorColor, 0.82f), Vector3(0.0f, 0.004f, halfZ - 0.5f * kitchenDepth),
        Vector3(size.x, 1.0f, kitchenDepth));
  for (int i = 1; i < static_cast<int>(size.x); ++i) {
    Piece(*room, "Tile", MeshKind::Plane, Shade(floorColor, 0.74f), Vector3(-halfX + static_cast<float>(i), 0.006f, halfZ - 0.5f * kitchenDepth),
          Vector3(0.04f, 1.0f, kitchenDepth));
  }
  Piece(*room, "Border", MeshKind::Plane, Shade(floorColor, 0.9f), Vector3(0.0f, 0.003f, halfZ - kitchenDepth - 0.1f),
        Vector3(size.x, 1.0f, 0.2f));
  return *room;
}

}  // namespace VelmoraLevels
