// Put before the shaders that fill a whole target.
varying vec2 vUv;

#ifdef VERTEX
void main() {
    gl_Position = vec4(vertex.xy, 0.0, 1.0);
    vUv = vertex.xy * 0.5 + 0.5;
}
#else
uniform sampler2D mainMap;
uniform vec4 pixelSize; // Of mainMap.
uniform vec4 settings;
#endif
