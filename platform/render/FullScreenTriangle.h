#pragma once
// The vertex shader of passes that cover the whole target: one triangle made from the vertex index
// (draw 3 vertices with an empty vertex array), wider than the target so every pixel is inside.
namespace Platform {

inline constexpr const char* FullScreenTriangleVertex = R"(#version 330 core
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

}  // namespace Platform
