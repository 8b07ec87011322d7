uniform sampler2D shadeMap;

in vec3 skyLit;
flat in vec3 sunOverSky;
in vec2 shadePoint;
out vec4 pixel;

void main() {
  vec2 open = texture(shadeMap, shadePoint).rg;
  pixel = vec4(skyLit * (1.0 + sunOverSky * open.r) * mix(0.55, 1.0, open.g), 1.0);
}
