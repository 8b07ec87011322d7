// Multiplies the ground, taking out just the sunlight that the scenery has left there.
uniform sampler2D shadeMap;

in vec2 shadePoint;
out vec4 pixel;

void main() {
  vec3 sun = sunColor * toSun.y * texture(shadeMap, shadePoint).r;
  pixel = vec4(skyColor / max(skyColor + sun, 1e-3), 1.0);
}
