#include "engine/draw/gpu/shaders.h"

namespace doors::glsl {

const char* const kFlatVertex = R"(
layout(location = 0) in vec2 pixel;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 depth;
uniform vec2 screen;
out vec2 vUv, vDepth;
out vec4 vColor;

void main() {
    gl_Position = vec4((pixel / screen * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
    vUv = uv;
    vColor = color;
    vDepth = depth;
}
)";

// x is the share of the colour that is kept, y that of the light. Over premultiplied colours as well as straight.
const char* const kGradeCode = R"(
uniform vec2 grade;

vec4 Graded(vec4 color) {
    float grey = dot(color.rgb, vec3(0.2126, 0.7152, 0.0722));
    return vec4(mix(vec3(grey), color.rgb, grade.x) * grade.y, color.a);
}
)";

const char* const kGradedStageFragment = R"(
uniform sampler2D picture;
in vec2 vUv;
out vec4 result;

void main() { result = Graded(texture(picture, vUv)); }
)";

// The bias keeps a picture crisp when it is shown small.
const char* const kPanelFragment = R"(
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
out vec4 result;

void main() { result = texture(picture, vUv, -0.6) * vColor; }
)";

// A sprite fades where it nears a surface, and is hidden behind it.
const char* const kSpriteFragment = R"(
uniform sampler2D picture, survey;
uniform vec4 viewport;
uniform float softDot;
in vec2 vUv, vDepth;
in vec4 vColor;
out vec4 result;

void main() {
    float behind = Depth(Unpack(texture(survey, (gl_FragCoord.xy - viewport.xy) / viewport.zw)));
    float inside = max(1.0 - 4.0 * dot(vUv - 0.5, vUv - 0.5), 0.0);
    float shown = clamp((behind - vDepth.x) / vDepth.y + 1.0, 0.0, 1.0) * mix(1.0, inside * inside, softDot);
    result = Graded(texture(picture, vUv, -0.6) * vColor * shown);
}
)";

// A keyhole that closes on the middle of the view. vUv is 1 long at the view's corners.
const char* const kWipeFragment = R"(
uniform float open;
in vec2 vUv;
in vec4 vColor;
out vec4 result;

void main() {
    float radius = open * (0.35 + 0.75 * open);
    vec2 p = vec2(abs(vUv.x), vUv.y + radius * 0.7 * (1.0 - open));
    float head = length(p) - radius;
    float slot = max(max(p.x - 0.3 * radius - 0.2 * p.y, -p.y), p.y - 2.4 * radius);
    float outside = min(head, slot);
    float shadow = 0.3 * smoothstep(-0.05, 0.0, outside);
    result = vColor * max(smoothstep(-0.005, 0.0, outside), shadow);
}
)";

}  // namespace doors::glsl
