// Fills the reflection map: all of it from the sky's panorama, or one side from a view of the scene.
#ifndef VERTEX
uniform mat4 viewProjection;
uniform vec4 color;

void main() {
    vec2 plane = (vUv - 0.5) * 4.0;
    float squared = dot(plane, plane);
    vec3 direction = vec3(2.0 * plane.x, 1.0 - squared, 2.0 * plane.y) / (1.0 + squared);
#ifdef PLANAR
    vec4 seen = viewProjection * vec4(direction, 0.0);
    if (max(abs(seen.x), abs(seen.y)) >= seen.w) discard;
    RESULT = vec4(texture2D(mainMap, seen.xy / seen.w * 0.5 + 0.5).rgb, 1.0);
#else
    // The layout of Panorama.h.
    float height = max(direction.y, -0.1);
    vec2 uv = vec2(atan(direction.x, direction.z) / 6.2831853, (height + 0.1) / (height + 0.7) * 1.5454);
    float ground = smoothstep(0.0, 0.2, -direction.y);
    vec3 sky = texture2D(mainMap, vec2(fract(uv.x), clamp(uv.y, 0.01, 0.99))).rgb * color.rgb;
    RESULT = vec4(mix(sky, vec3(luma(sky) * 0.6), ground), 1.0);
#endif
}
#endif
