#include "platform/render/GlShaderSources.h"

namespace px::shaders {
namespace {
std::string header(FogProgram fog, bool shadows = false, bool tone = false,
                   bool vertexFog = false) {
    return "#version 330 core\n#define FOG_MODE " + std::to_string(int(fog)) +
           "\n#define SHADOWS " + (shadows ? "1" : "0") + "\n#define TONE " + (tone ? "1" : "0") +
           "\n#define VERTEX_FOG " + (vertexFog ? "1" : "0") + "\n";
}

// Fog thickens with the depth along the camera's view (planar fog). That depth is linear across
// a triangle, so the vertex stage works out the fog's argument and the fragment stage only
// clamps or exponentiates it, exactly, at the cost of one value per pixel.
// uFogParams: start, end, density. Linear fog with no span between start and end is a wall at
// the end depth.
const char* const kFogVertex = R"(
uniform vec3 uFogParams;
uniform vec3 uCameraForward;
float fogArgument(vec3 fromCamera) {
    float depth = dot(fromCamera, uCameraForward);
#if FOG_MODE == 1
    float span = uFogParams.y - uFogParams.x;
    return span > 0.0 ? (uFogParams.y - depth) / span : (uFogParams.y - depth) * 1e4;
#elif FOG_MODE == 2 || FOG_MODE == 3
    return uFogParams.z * depth;
#else
    return 0.0;
#endif
}
)";

// The fraction of the surface colour left, from the interpolated argument. Added light fades
// into the dark, not into the fog's colour.
const char* const kFogFragment = R"(
uniform vec3 uFogColor;
vec3 applyFog(vec3 colour, float argument, bool additive) {
#if FOG_MODE == 0
    return colour;
#else
#if FOG_MODE == 1
    float f = clamp(argument, 0.0, 1.0);
#elif FOG_MODE == 2
    float f = exp(-argument);
#else
    float f = exp(-argument * argument);
#endif
    return additive ? colour * f : mix(uFogColor, colour, f);
#endif
}
)";

// The lights, read by the vertex stage and, for the highlight of the standard look, by the
// fragment stage.
const char* const kLights = R"(
const int kMaxLights = 8;
uniform vec3 uCameraPosition;
uniform int uLightCount;
uniform vec4 uLightVector[kMaxLights];  // w 0: direction towards the light; w 1: position
uniform vec4 uLightColor[kMaxLights];   // rgb: colour times intensity; a: range
// The direction from p towards light i, and the share of it that reaches p (a point light
// fades out smoothly at its range).
vec3 towardsLight(int i, vec3 p, out float reach) {
    reach = 1.0;
    if (uLightVector[i].w < 0.5)
        return uLightVector[i].xyz;
    vec3 toLight = uLightVector[i].xyz - p;
    float d = length(toLight);
    float k = clamp(1.0 - (d * d) / (uLightColor[i].a * uLightColor[i].a), 0.0, 1.0);
    reach = k * k;
    return toLight / max(d, 1e-4);
}
// The highlight of a light at l on a surface turned to n, seen from v (Blinn's half vector);
// none on a face the light does not reach.
float highlight(vec3 n, vec3 l, vec3 v, float shininess) {
    float facing = dot(n, l);
    float h = max(dot(n, normalize(l + v)), 0.0);
    return facing > 0.0 ? pow(h, shininess) : 0.0;
}
)";

const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec3 aNormalMatrix0;
layout(location = 7) in vec3 aNormalMatrix1;
layout(location = 8) in vec3 aNormalMatrix2;
layout(location = 9) in vec4 aColor;
layout(location = 10) in vec4 aEmission;
layout(location = 11) in vec2 aSpecular;  // strength, shininess
uniform mat4 uViewProjection;
uniform int uLit;
uniform vec3 uAmbient;
uniform float uAmbientGround;
out vec4 vColor;
#if VERTEX_FOG
// The lighter look fogs each vertex and leaves the pixels only their colour to fill: exact
// while a triangle lies within the fog's range, a little off across the few that cross its
// start or end.
uniform int uAdditive;
#else
out float vFog;
#endif
#if SHADOWS
// The main light's share is kept apart, for the fragment stage to take away where the shadow
// map says something stands between the light and the surface. The highlights of the main light
// and of the lamp (the first point light) are worked out per pixel, where a pipe's narrow band
// of light does not step from vertex to vertex; the fainter lights' at the vertices (a software
// GL paid twice the frame for every light's per pixel).
uniform int uShadowLight;
uniform int uLampLight;
uniform mat4 uShadowMatrix;
out vec3 vDirect;
out vec4 vShadowCoord;
out vec3 vWorld;
out vec3 vNormal;
flat out vec2 vSpecular;
#endif
void main() {
    vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
    vec3 colour = aColor.rgb;
#if SHADOWS
    vDirect = vec3(0.0);
    vShadowCoord = uShadowMatrix * world;
    vWorld = world.xyz;
    vNormal = vec3(0.0, 1.0, 0.0);
    vSpecular = uLit == 1 ? aSpecular : vec2(0.0, 1.0);
#endif
    if (uLit == 1) {
        vec3 n = normalize(mat3(aNormalMatrix0, aNormalMatrix1, aNormalMatrix2) * aNormal);
        vec3 light = uAmbient * mix(uAmbientGround, 1.0, n.y * 0.5 + 0.5);
        vec3 shine = vec3(0.0);
        vec3 v = normalize(uCameraPosition - world.xyz);
#if SHADOWS
        vNormal = n;
        // Looked up a little off the surface, so a lit face never shadows itself (acne).
        vShadowCoord = uShadowMatrix * vec4(world.xyz + n * 0.08, 1.0);
#endif
        for (int i = 0; i < uLightCount; ++i) {
            float reach;
            vec3 l = towardsLight(i, world.xyz, reach);
            vec3 share = uLightColor[i].rgb * max(dot(n, l), 0.0) * reach;
#if SHADOWS
            if (i == uShadowLight) {
                vDirect = aColor.rgb * share;
                continue;
            }
            if (i == uLampLight) {
                light += share;
                continue;
            }
#endif
            // At the vertices (all of the lighter look's): a broad sheen for no pixel work.
            if (aSpecular.x > 0.0)
                shine += uLightColor[i].rgb * highlight(n, l, v, aSpecular.y) * reach;
            light += share;
        }
        colour = colour * light + shine * aSpecular.x;
    }
    vColor = vec4(colour + aEmission.rgb, aColor.a);
#if VERTEX_FOG
    vColor.rgb = applyFog(vColor.rgb, fogArgument(world.xyz - uCameraPosition), uAdditive == 1);
#else
    vFog = fogArgument(world.xyz - uCameraPosition);
#endif
    gl_Position = uViewProjection * world;
}
)";

// The tone curve: exposure, then a filmic shoulder on the brightest channel. Up to the knee a
// colour stays as lit; from there to 2 the brightest channel rolls off smoothly to 1 (bright
// parts keep their shading instead of clipping to a flat fill) and the other channels are
// scaled with it, so a colour keeps its hue: a curve per channel would pull a warm window or a
// flame towards grey-white. The exposure comes before the fog and the shoulder after it: a far
// lamp is far brighter than 1 before the fog takes most of it, and bending it first would leave
// a grey speck; and the fog's colour, like the sky it meets, stays as the skin has it.
const char* const kToneCurve = R"(
#if TONE
uniform float uExposure;
const float kKnee = 0.75;
const float kShoulder = 5.0;  // the knee plus this many times (1 - knee) reaches white: 2.0
vec3 exposed(vec3 colour) {
    return colour * uExposure;
}
vec3 shoulder(vec3 colour) {
    float peak = max(max(colour.r, colour.g), colour.b);
    float t = clamp((peak - kKnee) / (kShoulder * (1.0 - kKnee)), 0.0, 1.0);
    float u = 1.0 - t;
    float u2 = u * u;
    float bent = 1.0 - (1.0 - kKnee) * u2 * u2 * u;  // (1 - t)^5 without a pow
    return colour * (peak > kKnee ? bent / peak : 1.0);
}
#else
vec3 exposed(vec3 colour) {
    return colour;
}
vec3 shoulder(vec3 colour) {
    return colour;
}
#endif
)";

const char* const kMeshFragment = R"(
in vec4 vColor;
out vec4 fragColor;
#if VERTEX_FOG
void main() {
    fragColor = vColor;
}
#else
uniform int uAdditive;
in float vFog;
#if SHADOWS
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform int uShadowLight;
uniform int uLampLight;
in vec3 vDirect;
in vec4 vShadowCoord;
in vec3 vWorld;
in vec3 vNormal;
flat in vec2 vSpecular;
// Four filtered lookups a texel apart (each one blends four texels): a soft edge three texels
// wide for four fetches, which a software GL can afford where nine were too many.
float lightLeft() {
    vec3 c = vShadowCoord.xyz / vShadowCoord.w;
    float sum = 0.0;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            sum += texture(uShadowMap,
                           vec3(c.xy + (vec2(x, y) - 0.5) * uShadowTexel, c.z - 0.001));
    return sum * 0.25;
}
// The main light's highlight where it is not shadowed, and the lamp's.
vec3 shine(float left) {
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uCameraPosition - vWorld);
    float reach;
    vec3 l = towardsLight(uShadowLight, vWorld, reach);
    vec3 sum = uLightColor[uShadowLight].rgb * highlight(n, l, v, vSpecular.y) * left;
    if (uLampLight >= 0) {
        l = towardsLight(uLampLight, vWorld, reach);
        sum += uLightColor[uLampLight].rgb * highlight(n, l, v, vSpecular.y) * reach;
    }
    return sum * vSpecular.x;
}
#endif
void main() {
    vec3 colour = vColor.rgb;
#if SHADOWS
    float left = lightLeft();
    colour += vDirect * left;
    if (vSpecular.x > 0.0)
        colour += shine(left);
#endif
    fragColor = vec4(shoulder(applyFog(exposed(colour), vFog, uAdditive == 1)), vColor.a);
}
#endif
)";

const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec2 vCorner;
out vec4 vColor;
out float vFog;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    vFog = fogArgument(aPosition - uCameraPosition);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kParticleFragment = R"(
uniform int uAdditive;
in vec2 vCorner;
in vec4 vColor;
in float vFog;
out vec4 fragColor;
void main() {
    float r = dot(vCorner, vCorner);
    if (r > 1.0) discard;
    fragColor = vec4(applyFog(vColor.rgb, vFog, uAdditive == 1), vColor.a * (1.0 - r));
}
)";
// The gradient sky: one triangle over the whole viewport, from the horizon's colour at the
// bottom to the sky's at the top, behind everything (it writes no depth).
const char* const kSkyVertex = R"(
#version 330 core
out float vHeight;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vHeight = corner.y * 0.5 + 0.5;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
#version 330 core
uniform vec3 uSky;
uniform vec4 uHorizon;
in float vHeight;
out vec4 fragColor;
void main() {
    float t = clamp(vHeight, 0.0, 1.0);
    fragColor = vec4(mix(uSky, uHorizon.rgb, uHorizon.a * (1.0 - t) * (1.0 - t)), 1.0);
}
)";
// The shadow pass: the depth of what casts, seen from the main light.
const char* const kDepthVertex = R"(
#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
}
)";

const char* const kDepthFragment = R"(
#version 330 core
void main() {}
)";
}  // namespace

std::string depthVertex() {
    return kDepthVertex;
}
std::string depthFragment() {
    return kDepthFragment;
}

std::string skyVertex() {
    return kSkyVertex;
}
std::string skyFragment() {
    return kSkyFragment;
}

std::string meshVertex(FogProgram fog, bool shadows, bool tone, bool vertexFog) {
    std::string fogFunction = vertexFog ? kFogFragment : "";
    return header(fog, shadows, tone, vertexFog) + kFogVertex + fogFunction + kLights + kMeshVertex;
}
std::string meshFragment(FogProgram fog, bool shadows, bool tone, bool vertexFog) {
    if (vertexFog)
        return header(fog, shadows, tone, vertexFog) + kMeshFragment;
    std::string lights = shadows ? kLights : "";
    return header(fog, shadows, tone) + kFogFragment + lights + kToneCurve + kMeshFragment;
}
std::string particleVertex(FogProgram fog) {
    return header(fog) + kFogVertex + kParticleVertex;
}
std::string particleFragment(FogProgram fog) {
    return header(fog) + kFogFragment + kParticleFragment;
}

}  // namespace px::shaders
