#pragma once
// Internal to the render module (includes GL).
#include <epoxy/gl.h>

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/FrameStats.h"
#include "platform/render/GlMeshCache.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlShaderSources.h"
#include "platform/render/GlShadowMap.h"

namespace px {

// Draws draw lists with GL 3.3 core into the bound framebuffer. Needs a current context for
// its whole life.
class GlRenderer {
public:
    // The colour of the bars around the play area.
    static constexpr float kLetterboxGrey = 0.0f;

    GlRenderer() = default;
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Compiles the programs and makes the buffers; false with a message.
    bool init(std::string& error);
    // Draws each pass in its viewport over a target of targetSize pixels whose play area is
    // `area`; what no camera clears (the bars) is cleared to the letterbox colour first. Leaves
    // the viewport on `area`, depth test, blending and culling off, for whatever draws next
    // (the UI).
    FrameStats draw(const DrawList& list, glm::ivec2 targetSize, const PixelRect& area);
    // The main light's shadow map (the standard look); its programs and picture are made the
    // first time it is asked for, so a run without it pays nothing. False with a message when
    // GL cannot make them (the frames are then drawn without).
    bool setShadows(bool on, std::string& error);
    bool shadows() const { return shadows_; }
    // The lighter look's meshes: the fog worked out at the vertices, the pixels filled with
    // their colour alone (used where neither shadows nor the tone curve are drawn). False with
    // a message when its program cannot be made (drawn per pixel then).
    bool setVertexFog(bool on, std::string& error);
    bool vertexFog() const { return vertexFog_; }
    // Whether a list that asks for the tone curve gets it.
    void setToneCurveAllowed(bool allowed) { toneAllowed_ = allowed; }
    bool toneCurveAllowed() const { return toneAllowed_; }

private:
    void clearTarget(glm::ivec2 targetSize, const PixelRect& area, const DrawList& list);
    void drawPass(const DrawList& list, const DrawList::Pass& pass, FrameStats& stats);
    void clearPass(const DrawList::Pass& pass);
    // The gradient sky of a camera that asks for one, over its cleared viewport.
    void drawSky(const DrawList::Pass& pass);
    void setSceneUniforms(GlProgram& program, const DrawList& list, const DrawList::Pass& pass);
    // Writes the instances of every group into the instance buffer; returns each group's first.
    std::vector<size_t> uploadInstances(const DrawList::Pass& pass);
    void drawGroup(const DrawList::Group& group, size_t firstInstance, FrameStats& stats);
    void setBlend(BlendMode mode);
    void drawParticles(const DrawList& list, const DrawList::Pass& pass, FrameStats& stats);
    void finishState(const PixelRect& area);
    // The first directional light of the list (the scene's main light), or -1.
    static int shadowLightOf(const DrawList& list);
    // The first point light of the list (the hero's lamp), or -1.
    static int lampLightOf(const DrawList& list);
    // Draws the depth of the pass's opaque groups from the shadow light into the shadow map
    // and sets the mesh program's shadow uniforms; the target framebuffer is bound again after.
    void drawShadowPass(const DrawList& list, const DrawList::Pass& pass, int light,
                        const std::vector<size_t>& firsts, FrameStats& stats);

    // The mesh programs of one look: one per fog mode (see GlShaderSources.h). A scene uses
    // one fog mode, and a software GL keeps megabytes of compiled code for each program, so
    // only the fogless one is made with the set (it proves the sources; let go if another one
    // is drawn first) and each other one on the first frame that needs it.
    struct MeshPrograms {
        GlProgram programs[shaders::kFogPrograms];
        bool made[shaders::kFogPrograms] = {};
        bool failed[shaders::kFogPrograms] = {};
        bool drawn[shaders::kFogPrograms] = {};
        bool built = false;  // its fogless program is made
    };
    // Makes the fogless mesh program with or without shadows and the tone curve, unless made.
    bool buildMeshPrograms(bool shadows, bool tone, std::string& error, bool vertexFog = false);
    // The set of programs for these choices (vertex fog only without shadows and the tone).
    MeshPrograms& programSet(bool shadows, bool tone, bool vertexFog);
    // The set's program for the fog mode, made now if it was not; the fogless one (drawn
    // without fog rather than not at all) if it cannot be made, which is logged.
    GlProgram* meshProgramFor(bool shadows, bool tone, int fog, bool vertexFog = false);
    // The same for the particles' programs.
    GlProgram* particleProgramFor(int fog);
    // Whether this frame's meshes pass the tone curve: when the list asks and its programs can
    // be made (made the first time; a refusal is logged once and the frames drawn without).
    bool useToneCurve(bool wanted);

    // Indexed [shadows][tone]: the plain ones are made at init, the others when first asked.
    MeshPrograms meshPrograms_[2][2];
    // The lighter look's, made when it is turned on.
    MeshPrograms vertexFogPrograms_;
    bool vertexFog_ = false;
    // One per fog mode; the current pass's pair below.
    GlProgram particlePrograms_[shaders::kFogPrograms];
    bool particleMade_[shaders::kFogPrograms] = {};
    bool particleFailed_[shaders::kFogPrograms] = {};
    bool particleDrawn_[shaders::kFogPrograms] = {};
    GlProgram skyProgram_;
    GLuint skyArray_ = 0;
    GlProgram depthProgram_;
    GlShadowMap shadowMap_;
    bool shadows_ = false;
    GLint targetFramebuffer_ = 0;
    int fog_ = 0;
    bool tone_ = false;
    bool toneRefused_ = false;
    bool toneAllowed_ = true;
    GlProgram* meshProgram_ = nullptr;
    GlProgram* particleProgram_ = nullptr;
    GlMeshCache meshes_;
    GLuint instanceBuffer_ = 0;
    GLuint particleArray_ = 0;
    GLuint particleBuffer_ = 0;
    std::vector<float> instanceData_;
    std::vector<float> particleData_;
    bool reportedError_ = false;
};

}  // namespace px
