uniform float alpha;
uniform vec4 ditherColor;

in vec4 lit;
out vec4 pixel;

float Bayer2(vec2 cell) { return fract(cell.x * 0.5 + cell.y * cell.y * 0.75); }

void main() {
  vec2 cell = mod(floor(gl_FragCoord.xy), 4.0);
  float threshold = Bayer2(cell) + Bayer2(floor(cell * 0.5)) * 0.25 + 1.0 / 32.0;
  if (alpha < threshold) discard;
  pixel = vec4(mix(lit.rgb, ditherColor.rgb, (1.0 - alpha) * ditherColor.a), 1.0);
}
