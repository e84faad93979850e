// Put before every shader. The sources keep to what both GLSL 1.50 and GLSL ES 1.00 accept.
#ifdef GL_ES
#ifdef ANTIALIASED
#extension GL_OES_standard_derivatives : enable
#endif
precision highp float;
#define RESULT gl_FragColor
#elif defined(VERTEX)
#define attribute in
#define varying out
#else
#define varying in
#define texture2D texture
out vec4 RESULT;
#endif

float luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

// The reflection map is a fisheye view of the sky that reaches some way below the horizon.
vec2 reflectionUv(vec3 direction) { return 0.5 + 0.25 * direction.xz / max(1.0 + direction.y, 0.4); }

// A depth in 0..1 as two bytes, since float targets are not available everywhere.
vec2 packDepth(float depth) {
    float scaled = clamp(depth, 0.0, 1.0) * 255.0;
    return vec2(floor(scaled) / 255.0, fract(scaled));
}
float unpackDepth(vec2 bytes) { return bytes.x + bytes.y / 255.0; }

#ifdef VERTEX
attribute vec4 vertex;
uniform mat4 world;
uniform mat4 viewProjection;

#ifdef SKINNED
attribute vec4 uv1; // First bone, second bone, the second's share.
uniform mat4 bones[24];
mat4 objectToWorld() {
    return world * (bones[int(uv1.x * 255.0 + 0.5)] * (1.0 - uv1.z) + bones[int(uv1.y * 255.0 + 0.5)] * uv1.z);
}
#else
mat4 objectToWorld() { return world; }
#endif
#endif
