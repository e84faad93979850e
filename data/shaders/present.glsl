// Scales the 3D view to the window and applies the camera's effects.
// settings: bloom strength, saturation, exposure, vignette.
#ifndef VERTEX
uniform sampler2D emissionMap; // The bloom.
uniform sampler2D shadowMap;   // The ambient occlusion.

vec3 scene(vec2 offset) { return texture2D(mainMap, vUv + offset * pixelSize.xy).rgb; }

#ifdef ANTIALIASED
// Finds the direction of an edge from three samples, then blends along it.
vec3 view() {
    vec3 middle = scene(vec2(0.0));
    float level = luma(middle);
    vec2 rising = vec2(luma(scene(vec2(0.6, 0.6))), luma(scene(vec2(-0.6, 0.6)))) - level;
    vec2 along = vec2(-(rising.x + rising.y), rising.x - rising.y);
    float contrast = max(abs(along.x), abs(along.y));
    along *= 0.9 / max(contrast, 1e-4);
    return mix(middle, (scene(along) + scene(-along)) * 0.5, clamp(contrast * 9.0 - 0.4, 0.0, 0.7));
}
#else
vec3 view() { return scene(vec2(0.0)); }
#endif

void main() {
    vec3 color = view();
#ifdef OCCLUDED
    color *= texture2D(shadowMap, vUv).r;
#endif
#ifdef BLOOM
    color += texture2D(emissionMap, vUv).rgb * settings.x;
#endif
#ifdef TONEMAPPED
    color = clamp(color * settings.z, 0.0, 1.0);
    color = mix(color, color * color * (3.0 - 2.0 * color), 0.25);
#endif
    vec2 fromMiddle = vUv - 0.5;
    color = mix(vec3(luma(color)), color, settings.y) * (1.0 - settings.w * dot(fromMiddle, fromMiddle));
    RESULT = vec4(color, 1.0);
}
#endif
