/*
 * Holds the GLSL bodies of a stage's passes as C++ strings. The survey stores a normal in xy and a
 * depth code in zw. The shade pass reads that and the shadow map, writes openness to the sky and
 * to the key light in xy, and hands the depth on in zw; the smoothing pass averages it, and the
 * surface shader enlarges it. That carried depth lets the last two tell one surface from another.
 * View space looks along +z, so a normal that faces the eye has a negative z, and the survey's
 * division by 1 - n.z fails only for one pointing straight away.
 */
#include "engine/draw/gpu/shaders.h"

namespace doors::glsl {

// Helpers that the other shaders call, so this text must come before theirs. The code is
// logarithmic, which keeps the relative error even: depths from 1/128 to 512 fill 0 to 1, and Pack
// clamps what lies beyond. It is split over two 8-bit channels, whole 255ths in the first and the
// remainder in the second. A depth of 1 gives 7 / 16 = 0.4375, or 111.5625 in 255ths, stored as
// 111 / 255 and 0.5625; Unpack adds them up again. SurveyedDepths::At undoes the same steps on the
// CPU, so curve and split must change in both. Fetch repeats the border texels, so taps may
// overshoot the image.
const char* const kDepthCode = R"(
float DepthCode(float z) { return (log2(z) + 7.0) / 16.0; }
float Depth(float code) { return exp2(code * 16.0 - 7.0); }
vec2 Pack(float code) {
    float scaled = clamp(code, 0.0, 1.0) * 255.0;
    return vec2(floor(scaled) / 255.0, fract(scaled));
}
float Unpack(vec4 texel) { return texel.z + texel.w / 255.0; }
vec4 Fetch(sampler2D source, ivec2 at, vec2 size) { return texelFetch(source, clamp(at, ivec2(0), ivec2(size) - 1), 0); }
)";

// The projection must put the view-space depth into clip w, because the survey and surface shaders
// recover depth as 1.0 / gl_FragCoord.w. The invariant qualifier makes programs built on this
// shader agree exactly on a vertex's position when given the same inputs, so passes that draw one
// mesh twice can compare depths without flicker. The normal leaves here unnormalized, since
// interpolation would shorten it anyway; the fragment shaders normalize it. Colour and finish may
// likewise stray out of range between the samples of an edge, which is why the surface shader
// clamps both. The locations are the contract with the vertex arrays.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 finish;
uniform mat4 toClip;
uniform mat3 normalToView;
uniform vec4 tint;
invariant gl_Position;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv, vFinish;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    vNormal = normalToView * normal;
    vColor = color * tint;
    vUv = uv;
    vFinish = finish;
}
)";

// Covers the view with one triangle, made from the vertex number alone, so it needs a draw of
// three vertices and no attributes. Numbers 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3); the
// long edge runs through (1, 1), so the whole square lies inside, with no diagonal seam along
// which pixels would be shaded twice. Nothing is passed on: a fragment shader used with it has to
// work from gl_FragCoord and its uniforms.
const char* const kCoverVertex = R"(
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0); }
)";

// For passes whose only product is depth, which the pipeline writes without any help from the
// fragment shader. It neither discards nor reads a picture, so a triangle drawn with it counts as
// solid over its whole area, whatever its colour or alpha.
const char* const kEmptyFragment = "void main() {}";

// The normal, projected stereographically, and the depth.
const char* const kSurveyFragment = R"(
in vec3 vNormal;
out vec4 result;

void main() {
    vec3 n = normalize(vNormal);
    result = vec4(n.xy / (1.0 - n.z) * (0.3 * 254.0 / 255.0) + 127.0 / 255.0, Pack(DepthCode(1.0 / gl_FragCoord.w)));
}
)";

// How open each point is to the sky, and to the key light. The nine pixels of each 3 x 3 block share out one set of
// samples, and kSmoothFragment gathers them again, which leaves no noise.
const char* const kShadeFragment = R"(
uniform sampler2D survey, shadowMap;
uniform vec2 size, lens;
// Into the light's space, in which the map is 0 to 1 across and depth has the same scale.
uniform mat4 toLight;
uniform float shadowTexel, shadowDepth;
out vec4 result;

const int kSkyTaps = 10, kSearchTaps = 5, kShadowTaps = 7;
const mat2 kGoldenTurn = mat2(-0.7373688, 0.6754903, -0.6754903, -0.7373688);
const float kSkyReach = 0.075, kLightSpread = 0.055, kWidestPenumbra = 0.016;

vec3 PointAt(vec2 pixel, vec4 texel) { return vec3((pixel / size * 2.0 - 1.0) * lens, 1.0) * Depth(Unpack(texel)); }

float OpenToSky(vec3 p, vec3 n, vec2 way, float share) {
    float reach = kSkyReach * 2.0 * lens.y * p.z, hidden = 0.0;
    for (int i = 0; i < kSkyTaps; ++i) {
        float along = (float(i) + share) / float(kSkyTaps);
        vec2 pixel = floor(gl_FragCoord.xy + way * (1.5 + along * along * kSkyReach * size.y));
        vec3 v = PointAt(clamp(pixel + 0.5, vec2(0.5), size - 0.5), Fetch(survey, ivec2(pixel), size)) - p;
        float square = dot(v, v) + 1e-10;
        // What is far in front hides nothing, or it would wear a dark halo.
        float near = clamp(1.0 - square / (reach * reach * 1.7), 0.0, 1.0);
        hidden += max((dot(v, n) - 0.0006 * p.z) * inversesqrt(square) - 0.12, 0.0) * near;
        way = kGoldenTurn * way;
    }
    return 1.0 - hidden * (2.8 / float(kSkyTaps));
}

// How far above the surface's own plane the shadow map lies, at an offset.
float Cover(vec3 p, vec2 slope, vec2 offset) {
    return p.z + dot(slope, offset) - textureLod(shadowMap, p.xy + offset, 0.0).r * shadowDepth;
}

// Shadows are crisp where things touch, and soften with distance.
float OpenToKey(vec3 point, vec3 normal, vec2 way, float share) {
    vec3 n = normalize(mat3(toLight) * normal);
    vec3 p = (toLight * vec4(point, 1.0)).xyz + n * (1.5 * shadowTexel);
    vec2 slope = n.xy / max(-n.z, 0.2);
    float slack = shadowTexel * (0.7 + 0.5 * length(slope));

    float gap = 0.0, blockers = 1e-4;
    for (int i = 0; i < kSearchTaps; ++i) {
        float radius = (float(i) + share) / float(kSearchTaps) * kWidestPenumbra;
        float cover = Cover(p, slope, way * radius);
        float blocks = step(slack + radius * 0.6, cover);
        gap += cover * blocks;
        blockers += blocks;
        way = kGoldenTurn * way;
    }
    float penumbra = clamp(gap / blockers * kLightSpread, 1.5 * shadowTexel, kWidestPenumbra), open = 0.0;
    for (int i = 0; i < kShadowTaps; ++i) {
        float radius = sqrt((float(i) + share) / float(kShadowTaps)) * penumbra;
        open += step(Cover(p, slope, way * radius), slack + radius * 0.3);
        way = kGoldenTurn * way;
    }
    vec2 off = abs(p.xy - 0.5);
    return mix(open / float(kShadowTaps), 1.0, smoothstep(0.47, 0.5, max(off.x, off.y)));
}

void main() {
    vec4 texel = texelFetch(survey, ivec2(gl_FragCoord.xy), 0);
    vec2 flatNormal = (texel.xy - 127.0 / 255.0) / (0.3 * 254.0 / 255.0);
    float square = dot(flatNormal, flatNormal);
    vec3 n = vec3(2.0 * flatNormal, square - 1.0) / (square + 1.0), p = PointAt(gl_FragCoord.xy, texel);

    vec2 cell = floor(mod(gl_FragCoord.xy, 3.0));
    float turn = (cell.x * 3.0 + cell.y) * (6.2831853 * 4.0 / 9.0), share = (cell.y * 3.0 + cell.x + 0.5) / 9.0;
    vec2 way = vec2(cos(turn), sin(turn));
    // Halved, so that a sample that overshoots still counts in the mean.
    result = vec4(OpenToSky(p, n, way, share) * 0.5 + 0.5, OpenToKey(p, n, way, share), texel.zw);
}
)";

// The mean of the 3 x 3 neighbours that lie on the same surface.
const char* const kSmoothFragment = R"(
uniform sampler2D shade;
uniform vec2 size;
out vec4 result;

float Gentler(float a, float b) { return abs(a) < abs(b) ? a : b; }

void main() {
    vec4 taps[9];
    for (int i = 0; i < 9; ++i) taps[i] = Fetch(shade, ivec2(gl_FragCoord.xy) + ivec2(i % 3 - 1, i / 3 - 1), size);
    float here = Unpack(taps[4]);
    vec2 slope = vec2(Gentler(Unpack(taps[5]) - here, here - Unpack(taps[3])),
                      Gentler(Unpack(taps[7]) - here, here - Unpack(taps[1])));
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 9; ++i) {
        float off = abs(Unpack(taps[i]) - here - dot(slope, vec2(i % 3 - 1, i / 3 - 1)));
        sum += vec3(taps[i].xy, 1.0) * clamp(1.3 - off * 1100.0, 0.0, 1.0);
    }
    result = vec4(sum.x / sum.z * 2.0 - 1.0, sum.y / sum.z, taps[4].zw);
}
)";

// PICTURE and BLENDED select the variants. Pictures are premultiplied: a texel (0.5, 0, 0, 0.5)
// becomes (1, 0.5, 0.5) over white when seeThrough is 0, and (1, 0, 0) at alpha 0.5 when it is 1.
// Squaring the paint makes it roughly linear for lighting, and the closing sqrt undoes that; Tone
// comes between, taking 0.65 to itself and 1.35 or more to 1. BLENDED multiplies by alpha last, so
// its output is premultiplied too. In Openness, 1.02 instead of 1 keeps all four weights above
// zero, so the opaque sum can be divided by. A progress of 1 leaves the surface whole, and lower
// values eat it away.
const char* const kSurfaceFragment = R"(
uniform sampler2D shade, picture;
uniform vec2 size, shadeSize, lens;
uniform vec3 up, sky, ground, toKey, key, toFill, fill, emission;
uniform float occlusion, vignette, seeThrough, pictureBias, progress;
// Water: the colour that it takes toward the horizon, and in w whether it is water at all.
uniform vec4 water;
uniform int lampCount;
// Position and 1 / range squared; colour.
uniform vec4 lampPlaces[4], lampColors[4];
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv, vFinish;
out vec4 result;

// Found from the pixel and its depth rather than passed on from the vertices, which would take memory for every
// triangle.
vec3 Position() {
    float z = 1.0 / gl_FragCoord.w;
    return vec3((gl_FragCoord.xy / size * 2.0 - 1.0) * lens * z, z);
}

// Enlarges the half-size shade from those of the four nearest texels that lie on this surface.
vec2 Openness(vec3 position) {
    float here = DepthCode(position.z);
    vec2 scale = shadeSize / size, at = gl_FragCoord.xy * scale - 0.5, corner = floor(at), part = at - corner;
    vec2 slope = vec2(dFdx(here), dFdy(here)) / scale;
#ifdef BLENDED
    // Glass is not in the survey, and is left unshaded; a decal takes the shade of what it lies on.
    vec3 sum = vec3(0.02);
#else
    vec3 sum = vec3(0.0);
#endif
    for (int i = 0; i < 4; ++i) {
        vec2 offset = vec2(i % 2, i / 2);
        vec4 texel = Fetch(shade, ivec2(corner + offset), shadeSize);
        float off = (Unpack(texel) - here - dot(slope, offset - part)) * 4000.0;
        vec2 near = 1.02 - abs(offset - part);
        sum += vec3(texel.xy, 1.0) * (near.x * near.y / (1.0 + off * off));
    }
    return sum.xy / sum.z;
}

float Hash(vec2 cell) { return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453); }

float Smooth(vec2 at) {
    vec2 cell = floor(at), part = at - cell;
    part = part * part * (3.0 - 2.0 * part);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), part.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + vec2(1)), part.x),
               part.y);
}

// Where a dissolving surface goes first: its rim, frayed by noise, so that it burns inward. From 0 to 1.
float Burn(vec2 uv) {
    vec2 off = abs(uv - 0.5) * 2.0;
    return 0.42 * max(off.x, off.y) + 0.38 * Smooth(uv * 5.0) + 0.2 * Smooth(uv * 17.0);
}

// Leaves all but the brightest light as it is, and eases that into white.
vec3 Tone(vec3 light) {
    vec3 over = clamp(light, 0.65, 1.35) - 0.65;
    return min(light, 1.35) - over * over / 1.4;
}

void main() {
    float burn = progress < 1.0 ? Burn(vUv) : 0.0;
    if (burn > progress) discard;
    vec4 paint = clamp(vColor, 0.0, 1.0);
#ifdef PICTURE
    vec4 texel = texture(picture, vUv, pictureBias);
    paint *= mix(vec4(texel.rgb + 1.0 - texel.a, 1.0), vec4(texel.rgb / max(texel.a, 0.004), texel.a), seeThrough);
#endif
    vec3 position = Position();
    vec3 albedo = paint.rgb * paint.rgb, n = normalize(vNormal), toEye = -normalize(position);
    vec2 finish = clamp(vFinish, 0.0, 1.0), open = Openness(position);
    float gloss = finish.x, hidden = (1.0 - open.x) * occlusion;

    // What light reaches a shadow or a corner has bounced, so these deepen in colour and do not turn grey.
    vec3 ambient = mix(ground, sky, dot(n, up) * 0.5 + 0.5) + fill * max(dot(n, toFill), 0.0);
    float facing = clamp(dot(n, toKey) * 1.06 - 0.06, 0.0, 1.0);
    vec3 hue = albedo / (max(albedo.r, max(albedo.g, albedo.b)) + 0.001);
    float dark = 0.24 * (1.0 - open.y * min(facing * 2.0, 1.0)) + 0.5 * hidden;
    vec3 light = ambient * (1.0 - hidden * 0.85) * (1.0 + dark * (hue - 0.85));
    vec3 direct = key * (open.y * (1.0 - 0.35 * hidden));
    light += direct * facing;
    for (int i = 0; i < lampCount; ++i) {
        vec3 toLamp = lampPlaces[i].xyz - position;
        float square = dot(toLamp, toLamp) + 1e-8, reach = square * lampPlaces[i].w, left = max(1.0 - reach, 0.0);
        float toward = max(dot(n, toLamp) * inversesqrt(square) * 0.75 + 0.25, 0.0);
        light += lampColors[i].rgb * (toward * left * left / (1.0 + 4.0 * reach) * (1.0 - 0.5 * hidden));
    }

    float miss = 1.0 - max(dot(n, normalize(toKey + toEye)), 0.0);
    float spot = 1.0 / (1.0 + miss * (5.0 + 60.0 * gloss * gloss));
    spot *= spot;
    float rim = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    vec3 shine = direct * (spot * spot * min(facing * 4.0, 1.0) * (0.025 + gloss * (0.3 + 0.9 * gloss)));
    shine += sky * (rim * rim * rim * (1.0 - hidden)) * (albedo * 0.22 + 0.2 * gloss);

    vec3 lit = mix(albedo * light + shine, albedo * (1.35 - 0.75 * rim), finish.y) + emission;
    // Water mirrors the sky more the flatter it is seen; near the horizon it is nearly all reflection.
    if (water.w > 0.0) lit = mix(lit, water.rgb, 0.15 + 0.85 * pow(rim, 3.0)) + shine;
    // The edge of a dissolve glows like embers, and chars just inside it.
    float ember = progress < 1.0 ? smoothstep(progress - 0.07, progress, burn) : 0.0;
    lit = mix(lit, lit * 0.25, smoothstep(progress - 0.14, progress - 0.05, burn) * (progress < 1.0 ? 1.0 : 0.0));
    lit += vec3(1.6, 0.55, 0.08) * ember;
    vec2 fromCenter = gl_FragCoord.xy / size * 2.0 - 1.0;
    lit *= 1.0 - vignette * 0.5 * dot(fromCenter, fromCenter);
#ifdef BLENDED
    // However clear it is, glass shows its highlights, and thickens toward its outline.
    float glint = min(shine.g + 0.75 * gloss * rim * rim, 1.0);
    float alpha = paint.a + (1.0 - paint.a) * min(paint.a * 6.0, 1.0) * glint * seeThrough;
    result = vec4(sqrt(Tone(lit)), 1.0) * alpha;
#else
    result = vec4(sqrt(Tone(lit)), 1.0);
#endif
}
)";

}  // namespace doors::glsl
