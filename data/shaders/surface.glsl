// Every surface of the scene. World space is centred on the camera. Light is summed as the square of its
// displayed value. Opaque surfaces write how clear of haze they are into alpha, and the sky pass fills the rest.
#if LIGHTS > 0 || defined(SHADOWS)
#define PIXEL_LIT
#endif
#if LIGHTS > 0 || defined(GLOSSY) || defined(WATER)
#define PIXEL_GEOMETRY
#endif

uniform vec4 sunDirection; // Towards the sun; w is the strength of its shadows.
uniform vec4 sunColor;
uniform vec4 hazeColor;
uniform vec4 haze; // Fade start, 1 / fade length, 1 / far distance, the tint's strength.

varying vec4 vColor;
#ifdef EMISSION_MAP
varying vec3 vTint; // The vertices colour what glows too.
#endif
varying vec3 vUvRange; // Texture coordinates, and distance from the camera.
#ifdef PIXEL_LIT
varying vec4 vLight; // Ambient light, and how squarely the sun strikes.
#endif
#ifdef SHADOWS
varying vec3 vShadow;
#endif
#ifdef PIXEL_GEOMETRY
varying vec3 vPosition;
varying vec3 vNormal;
#endif

#ifdef VERTEX
attribute vec3 normal;
attribute vec2 uv0;
attribute vec4 colour;
uniform vec4 color;
uniform vec4 uvTransform;
uniform vec4 ambient[3]; // Sky, equator, ground. The first w is the least light that the surface gets.
uniform mat4 shadowMatrix;
uniform vec4 shadowTexel; // In texture space, and in metres.

void main() {
    mat4 toWorld = objectToWorld();
    vec4 position = toWorld * vertex;
    vec3 facing = normalize((toWorld * vec4(normal, 0.0)).xyz + 1e-9);
    gl_Position = viewProjection * position;
    vUvRange = vec3(uv0 * uvTransform.xy + uvTransform.zw, length(position.xyz));
    vColor = color * colour;
#ifdef EMISSION_MAP
    vTint = colour.rgb;
#endif

#ifndef UNLIT
    vec3 light = mix(ambient[1].rgb, facing.y > 0.0 ? ambient[0].rgb : ambient[2].rgb, 0.7 * abs(facing.y));
    light = max(light, ambient[0].w);
    float sunShare = max(dot(facing, sunDirection.xyz), 0.0);
#ifdef PIXEL_LIT
    vLight = vec4(light, sunShare);
#else
    vColor.rgb *= sqrt(light + sunColor.rgb * sunShare);
#endif
#endif
#ifdef SHADOWS
    vShadow = (shadowMatrix * (position + vec4(facing * shadowTexel.y * 2.0, 0.0))).xyz * 0.5 + 0.5;
#endif
#ifdef PIXEL_GEOMETRY
    vPosition = position.xyz;
    vNormal = facing;
#endif
}

#else
uniform sampler2D mainMap;
uniform sampler2D emissionMap;
uniform sampler2D reflectionMap;
uniform sampler2D shadowMap;
uniform vec4 emission;
uniform vec4 gloss; // Metallic, glossiness, the highlight's exponent.
uniform vec4 shadowTexel;
uniform vec4 waveScale;
uniform vec4 waveOffset;
uniform vec4 pixelSize;

#ifdef SHADOWS
float litAt(vec2 uv) { return step(vShadow.z - 0.0003, unpackDepth(texture2D(shadowMap, uv).rg)); }

float sunlight() {
    float texel = shadowTexel.x;
    vec2 grid = vShadow.xy / texel - 0.5;
    vec2 share = fract(grid);
    vec2 uv = (floor(grid) + 0.5) * texel;
    float low = mix(litAt(uv), litAt(uv + vec2(texel, 0.0)), share.x);
    float high = mix(litAt(uv + vec2(0.0, texel)), litAt(uv + texel), share.x);
    vec2 edge = abs(vShadow.xy - 0.5);
    float reach = clamp((0.5 - max(edge.x, edge.y)) * 12.0, 0.0, 1.0);
    return mix(1.0, mix(low, high, share.y), reach * sunDirection.w);
}
#else
float sunlight() { return 1.0; }
#endif

#if LIGHTS > 0
// Two lamps each. OGRE reads an array's size from this text and insists that all of it is used.
uniform vec4 lights[6];
uniform vec4 moreLights[6];

// place: position, 1 / range^2. aim: direction, the cone's cosine. tint: colour, the sharpness of the cone's edge.
vec3 lamp(vec3 facing, vec4 place, vec4 aim, vec4 tint) {
    vec3 toLamp = place.xyz - vPosition;
    float squared = dot(toLamp, toLamp);
    toLamp *= inversesqrt(squared + 1e-6);
    float reach = squared * place.w;
    float falloff = max(1.0 - reach, 0.0) / (1.0 + 6.0 * reach);
    float cone = clamp((-dot(toLamp, aim.xyz) - aim.w) * tint.w, 0.0, 1.0);
    // Wrapped round, or a headlamp would barely light the road that it grazes.
    float strike = clamp(dot(facing, toLamp) * 0.65 + 0.35, 0.0, 1.0);
    return tint.rgb * (falloff * cone * cone * strike);
}

vec3 lamplight(vec3 facing) {
    vec3 sum = lamp(facing, lights[0], lights[1], lights[2]) + lamp(facing, lights[3], lights[4], lights[5]);
#if LIGHTS > 2
    sum += lamp(facing, moreLights[0], moreLights[1], moreLights[2]);
    sum += lamp(facing, moreLights[3], moreLights[4], moreLights[5]);
#endif
    return sum / (1.0 + 0.7 * sum);
}
#endif

void main() {
#if defined(TEXTURED) && !defined(WATER)
    vec4 texel = texture2D(mainMap, vUvRange.xy);
#else
    vec4 texel = vec4(1.0);
#endif
    vec4 surface = texel * vColor;
#ifdef CUTOUT
    if (surface.a < 0.45) discard;
#endif
#ifdef PIXEL_GEOMETRY
    vec3 facing = normalize(vNormal);
#endif

    float sun = sunlight();
#ifdef PIXEL_LIT
    vec3 light = vLight.rgb + sunColor.rgb * (vLight.w * sun);
#if LIGHTS > 0
    light += lamplight(facing);
#endif
    surface.rgb *= sqrt(light);
#endif

#ifdef WATER
    vec4 waves = vPosition.xzxz * waveScale + waveOffset;
    vec2 ripple = texture2D(mainMap, waves.xy).rg + texture2D(mainMap, waves.zw).rg - 1.0;
    facing = normalize(vec3(ripple.x * 0.35, 1.0, ripple.y * 0.35));
#endif
#if defined(GLOSSY) || defined(WATER)
    vec3 view = normalize(vPosition);
    vec3 bounce = reflect(view, facing);
    float grazing = 1.0 - abs(dot(view, facing));
    grazing *= grazing;
#ifdef PLANAR
    vec3 mirrored = texture2D(reflectionMap, gl_FragCoord.xy * pixelSize.xy + ripple * 0.04).rgb;
#elif defined(WATER)
    vec3 mirrored = texture2D(reflectionMap, reflectionUv(normalize(vec3(bounce.x, abs(bounce.y) + 0.2, bounce.z)))).rgb;
#else
    vec3 mirrored = texture2D(reflectionMap, reflectionUv(bounce)).rgb;
#endif
    float shine = gloss.y * gloss.y * (0.12 + 0.5 * grazing * grazing);
    float highlight = pow(max(dot(bounce, sunDirection.xyz), 0.0), gloss.z) * gloss.y * gloss.y * sun;
    surface.rgb = mix(surface.rgb, surface.rgb * (0.35 + mirrored), gloss.x * 0.8);
#ifdef BLENDED
    // A reflection shows on clear glass too.
    float cover = surface.a + shine * (1.0 - surface.a);
    surface = vec4(mix(surface.rgb, mirrored, shine / max(cover, 1e-4)), cover);
#else
    surface.rgb = mix(surface.rgb, mirrored, shine);
#endif
    surface.rgb += sunColor.rgb * highlight * 0.7;
#endif

#if defined(EMISSION_MAP)
    surface.rgb += emission.rgb * vTint * texture2D(emissionMap, vUvRange.xy).rgb;
#else
    surface.rgb += emission.rgb * texel.rgb;
#endif

    float fade = clamp((vUvRange.z - haze.x) * haze.y, 0.0, 1.0);
    float clearness = 1.0 - fade * fade * (3.0 - 2.0 * fade);
#ifdef ADDED
    RESULT = vec4(surface.rgb * surface.a * clearness, 0.0);
#else
    surface.rgb = mix(surface.rgb, hazeColor.rgb, min(vUvRange.z * haze.z, 1.0) * haze.w);
#ifdef BLENDED
    RESULT = vec4(surface.rgb, surface.a * clearness);
#else
    RESULT = vec4(surface.rgb, clearness);
#endif
#endif
}
#endif
