// settings: the step in texture space, and the brightness below which nothing passes.
#ifndef VERTEX
vec3 tap(float steps) { return max(texture2D(mainMap, vUv + settings.xy * steps).rgb - settings.z, 0.0); }

void main() {
    vec3 sum = tap(0.0) * 0.227 + (tap(1.385) + tap(-1.385)) * 0.316 + (tap(3.231) + tap(-3.231)) * 0.0705;
    RESULT = vec4(sum / (1.0 - settings.z), 1.0);
}
#endif
