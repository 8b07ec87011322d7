layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 3) in vec4 color;

out vec4 lit;

void main() {
  vec3 facing = normalToWorld * normal;
  facing /= max(length(facing), 1e-6);
  vec4 surface = color * tint;
  lit = vec4(surface.rgb * (Ambient(facing) + Sunlight(facing)), 1.0) * surface.a;
  gl_Position = toClip * (toWorld * vec4(position, 1.0));
}
