#pragma once
// Internal to the render module: the GLSL sources of its programs.
#include <string>

namespace px::shaders {

// Software GL (llvmpipe, the CI's and many laptops' GL) pays for every instruction of a
// fragment shader at every pixel: per-pixel lighting costs ten times a flat fill there, and
// even a branch not taken costs. So light is worked out per vertex (meshes are subdivided where
// a point light needs it), and each fog mode gets a program of its own whose fragment stage
// only finishes the fog the vertex stage began.
enum class FogProgram { Off = 0, Linear = 1, Exponential = 2, ExponentialSquared = 3 };
constexpr int kFogPrograms = 4;

// Lit or unlit meshes, drawn instanced: per-instance model and normal matrices, colours and
// highlight. shadows: the main light's share is darkened by the shadow map and the highlight
// is worked out per pixel (the standard look); without, the highlight is worked out at the
// vertices. tone: the colours pass the exposure and the tone curve.
// vertexFog: the fog worked out at the vertices and the pixels left their colour alone (the
// lighter look; without shadows or the tone curve).
std::string meshVertex(FogProgram fog, bool shadows = false, bool tone = false,
                       bool vertexFog = false);
std::string meshFragment(FogProgram fog, bool shadows = false, bool tone = false,
                         bool vertexFog = false);
std::string depthVertex();
std::string depthFragment();
// Particles: camera-facing quads made on the CPU, drawn as soft round spots.
std::string particleVertex(FogProgram fog);
std::string particleFragment(FogProgram fog);
// The gradient sky behind a camera's picture.
std::string skyVertex();
std::string skyFragment();

}  // namespace px::shaders
