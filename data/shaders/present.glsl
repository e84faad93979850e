// Scales the 3D view to the window and applies the camera's effects.
// settings: bloom strength, saturation, exposure, vignette.
#ifndef VERTEX
uniform sampler2D emissionMap; // The bloom.
uniform sampler2D shadowMap;   // The ambient occlusion.

vec3 scene(vec2 offset) { return texture2D(mainMap, vUv + offset * pixelSize.xy).rgb; }

#ifdef ANTIALIASED
// Blends along an edge. Its direction comes from the neighbouring pixels, since every sample costs a software
// rasteriser most of a millisecond.
vec3 view() {
    vec3 middle = scene(vec2(0.0));
    float level = luma(middle);
    vec2 along = vec2(-dFdy(level), dFdx(level));
    float contrast = max(abs(along.x), abs(along.y));
    along *= 1.1 / max(contrast, 1e-4);
    return mix(middle, (scene(along) + scene(-along)) * 0.5, clamp(contrast * 14.0 - 0.3, 0.0, 0.67));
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
