// Presses a mesh flat on the ground, along the sun's rays.
uniform float groundLevel;

layout(location = 0) in vec3 position;

out vec2 shadePoint;

void main() {
  vec3 world = (toWorld * vec4(position, 1.0)).xyz;
  world.xz -= toSun.xz * max(world.y, 0.0) / toSun.y;
  world.y = groundLevel;
  shadePoint = ShadeMapPoint(world);
  gl_Position = toClip * vec4(world, 1.0);
}
