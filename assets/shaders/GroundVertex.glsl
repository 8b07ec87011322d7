// The ground is scenery, which is in world space already.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 3) in vec4 color;

out vec3 skyLit;
flat out vec3 sunOverSky;
out vec2 shadePoint;

void main() {
  vec3 ambient = max(Ambient(normal), 1e-3);
  skyLit = color.rgb * ambient;
  sunOverSky = Sunlight(normal) / ambient;
  shadePoint = ShadeMapPoint(position);
  gl_Position = toClip * vec4(position, 1.0);
}
