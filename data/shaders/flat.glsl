// A texture times vertex colours: the UI, and the sky's dome.
varying vec4 vColor;
varying vec2 vUv;

#ifdef VERTEX
attribute vec2 uv0;
attribute vec4 colour;
uniform vec4 color;

void main() {
    gl_Position = viewProjection * vertex;
    vColor = color * colour;
    vUv = uv0;
}

#else
uniform sampler2D mainMap;

void main() {
#ifdef TEXTURED
    RESULT = texture2D(mainMap, vUv) * vColor;
#else
    RESULT = vColor;
#endif
}
#endif
