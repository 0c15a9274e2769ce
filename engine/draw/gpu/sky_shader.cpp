#include "engine/draw/gpu/shaders.h"

namespace doors::glsl {

// The sky behind the meshes, from the way that each pixel looks. Colours come in linear.
const char* const kSkyFragment = R"(
uniform vec2 size, lens;
uniform vec3 up, zenith, horizon, ground, sun, toSun;
uniform mat3 toWorld;
uniform float sunSize, stars;
out vec4 result;

float Hash(vec3 cell) { return fract(sin(dot(cell, vec3(127.1, 311.7, 74.7))) * 43758.5453); }

void main() {
    vec3 look = normalize(vec3((gl_FragCoord.xy / size * 2.0 - 1.0) * lens, 1.0));
    float height = dot(look, up);
    vec3 color = height >= 0.0 ? mix(horizon, zenith, pow(clamp(height, 0.0, 1.0), 0.55))
                               : mix(horizon, ground, smoothstep(0.0, 0.12, -height));
    // A disc with a soft rim, and a wide glow round it.
    float apart = acos(clamp(dot(look, toSun), -1.0, 1.0)), radius = radians(sunSize) * 0.5;
    float disc = 1.0 - smoothstep(radius * 0.85, radius, apart);
    color = mix(color, sun, max(disc, 0.35 * exp(-apart / (radius * 3.0))) * step(0.0, height));
    // Stars are fixed in the world, one at most to a cell, and fade toward the horizon.
    if (stars > 0.0 && height > 0.0) {
        vec3 world = toWorld * look * 180.0, cell = floor(world);
        float chance = Hash(cell), spot = length(world - cell - 0.5);
        color += vec3(0.9, 0.9, 1.0) * step(1.0 - 0.08 * stars, chance) * (1.0 - smoothstep(0.08, 0.2, spot)) *
                 smoothstep(0.0, 0.25, height);
    }
    result = vec4(sqrt(color), 1.0);
}
)";

}  // namespace doors::glsl
