#version 300 es
// Comes before every shader. Colours stay as they are written: nothing is converted to linear
// light, so a model's palette is what shows in full sun.
precision highp float;

uniform mat4 toClip;
uniform mat4 toWorld;
uniform mat3 normalToWorld;
uniform vec4 tint;

uniform vec3 skyColor;
uniform vec3 equatorColor;
uniform vec3 groundColor;
uniform vec3 sunColor;
uniform vec3 toSun;
uniform vec4 shadePlacement;

// A zero normal marks a surface that glows: it has its full colour, whatever the light.
vec3 Ambient(vec3 normal) {
  vec3 around = mix(equatorColor, normal.y > 0.0 ? skyColor : groundColor, abs(normal.y));
  return normal == vec3(0.0) ? vec3(1.0) : around;
}

vec3 Sunlight(vec3 normal) { return sunColor * max(dot(normal, toSun), 0.0); }

vec2 ShadeMapPoint(vec3 world) { return world.xz * shadePlacement.xy + shadePlacement.zw; }
