// Darkens creases. settings: the depth map's range in metres, the radius, its size on screen at 1 m, the strength.
#ifndef VERTEX
float depthAt(vec2 uv) { return unpackDepth(texture2D(mainMap, uv).rg) * settings.x; }

void main() {
    float depth = depthAt(vUv);
    vec2 reach = min(settings.z / depth, 0.05) * vec2(pixelSize.x / pixelSize.y, 1.0);
    float turn = fract(52.98 * fract(dot(gl_FragCoord.xy, vec2(0.0671, 0.00584)))) * 3.1416;
    float shade = 0.0;
    for (int i = 0; i < 4; ++i) {
        float angle = turn + float(i) * 0.7854;
        vec2 offset = vec2(cos(angle), sin(angle)) * reach * (0.4 + 0.2 * float(i));
        // Opposite samples cancel out on a flat surface, however it slopes.
        float between = 2.0 / (1.0 / depthAt(vUv + offset) + 1.0 / depthAt(vUv - offset));
        float rise = (depth - between) / settings.y;
        shade += clamp(rise * 3.0 - 0.05, 0.0, 1.0) * clamp(2.0 - rise * 1.5, 0.0, 1.0);
    }
    float nearness = clamp(5.0 - 6.0 * depth / settings.x, 0.0, 1.0);
    RESULT = vec4(vec3(1.0 - shade * 0.25 * settings.w * nearness), 1.0);
}
#endif
