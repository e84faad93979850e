// Depth for the shadow map and for ambient occlusion.
varying vec3 vUvDepth;

#ifdef VERTEX
attribute vec2 uv0;
uniform vec4 depthPlane; // Gives 0..1 from a position.

void main() {
    vec4 position = objectToWorld() * vertex;
    gl_Position = viewProjection * position;
    vUvDepth = vec3(uv0, dot(depthPlane, position));
}

#else
uniform sampler2D mainMap;

void main() {
#ifdef CUTOUT
    if (texture2D(mainMap, vUvDepth.xy).a < 0.45) discard;
#endif
    RESULT = vec4(packDepth(vUvDepth.z), 0.0, 1.0);
}
#endif
