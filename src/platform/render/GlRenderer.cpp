/*
 * Turns a draw list into GL calls, one camera pass after another. For a pass it uploads the
 * instances of all groups into one buffer, picks the mesh program, renders the shadow map if a
 * light casts, clears the viewport, then draws opaque groups, blended groups and particles. The
 * frame's fog mode and tone choice are settled before the first pass and kept in members, as is
 * the current mesh program, which the group and shadow drawing read. Shader variants are compiled
 * when first needed and fall back to a simpler one on failure. init must have succeeded before
 * anything is drawn.
 */
#include "platform/render/GlRenderer.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/GlShaderSources.h"
#include "platform/render/Light.h"
#include "platform/render/ShadowView.h"
#include "platform/scene/Log.h"

namespace px {
namespace {
// One instance in the buffer: model matrix (16), normal matrix (9), colour (4), emission (4),
// highlight (2).
constexpr size_t kInstanceFloats = 35;
// 16 + 9 + 4 + 4 + 2 = 35 floats, so 140 bytes from one instance to the next.
constexpr GLsizei kInstanceStride = GLsizei(kInstanceFloats * sizeof(float));
// One particle corner: position (3), corner (2), colour (4); six corners a particle.
constexpr size_t kParticleFloats = 9;
// The shadow map covers a square of the camera's neighbourhood, centred this far along its
// view (the hero hangs about 15 units out), and the light's depth over this much of the scene.
constexpr int kShadowMapSize = 1024;
constexpr float kShadowFocus = 15.0f;
constexpr float kShadowHalfWidth = 12.0f;
constexpr float kShadowDepth = 80.0f;

// The order written here is the layout pointInstanceAttributes reads, so the two change together,
// along with kInstanceFloats. glm stores matrices column by column, which is how the vertex shader
// puts them together again.
void appendInstance(std::vector<float>& out, const DrawList::Instance& inst) {
    const float* m = glm::value_ptr(inst.model);
    out.insert(out.end(), m, m + 16);
    const float* n = glm::value_ptr(inst.normalMatrix);
    out.insert(out.end(), n, n + 9);
    out.insert(out.end(), {inst.color.r, inst.color.g, inst.color.b, inst.color.a});
    out.insert(out.end(), {inst.emission.r, inst.emission.g, inst.emission.b, inst.emission.a});
    out.insert(out.end(), {inst.specular.x, inst.specular.y});
}

// Points attributes 2 to 11 of the bound vertex array at a group's first instance, in whatever
// buffer is bound to GL_ARRAY_BUFFER. GL 3.3 has no base instance for a draw, so the start goes
// into the offsets: for first instance 3, emission begins at byte (3 * 35 + 29) * 4 = 536.
void pointInstanceAttributes(size_t firstInstance) {
    auto at = [firstInstance](size_t floatOffset) {
        return reinterpret_cast<void*>((firstInstance * kInstanceFloats + floatOffset) *
                                       sizeof(float));
    };
    // An attribute holds at most four floats, so a matrix takes one location per column: 2 to 5
    // for the model, then 6 to 8 for the normal matrix at floats 16, 19 and 22.
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, kInstanceStride, at(c * 4));
    for (GLuint c = 0; c < 3; ++c)
        glVertexAttribPointer(6 + c, 3, GL_FLOAT, GL_FALSE, kInstanceStride, at(16 + c * 3));
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, kInstanceStride, at(25));
    glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, kInstanceStride, at(29));
    glVertexAttribPointer(11, 2, GL_FLOAT, GL_FALSE, kInstanceStride, at(33));
}

// The result is more than a label: its number indexes the program arrays and becomes FOG_MODE in
// the shader source, so the enum's values must agree with the #if tests there.
shaders::FogProgram fogProgramOf(const DrawList::Fog& fog) {
    if (!fog.enabled)
        return shaders::FogProgram::Off;
    switch (fog.mode) {
        case FogMode::Linear:
            return shaders::FogProgram::Linear;
        case FogMode::Exponential:
            return shaders::FogProgram::Exponential;
        case FogMode::ExponentialSquared:
            return shaders::FogProgram::ExponentialSquared;
    }
    return shaders::FogProgram::Linear;
}
}  // namespace

// The programs are freed by their own destructors after this body, so the context must stay
// current until the members are gone too.
GlRenderer::~GlRenderer() {
    if (instanceBuffer_)
        glDeleteBuffers(1, &instanceBuffer_);
    if (particleBuffer_)
        glDeleteBuffers(1, &particleBuffer_);
    if (particleArray_)
        glDeleteVertexArrays(1, &particleArray_);
    if (skyArray_)
        glDeleteVertexArrays(1, &skyArray_);
}

// Vertex fog gives way to shadows and tone: asked for with shadows, it yields the plain shadowed
// set meshPrograms_[1][0].
GlRenderer::MeshPrograms& GlRenderer::programSet(bool shadows, bool tone, bool vertexFog) {
    return vertexFog && !shadows && !tone ? vertexFogPrograms_ : meshPrograms_[shadows][tone];
}

// built records that the set's sources once compiled. It stays true after meshProgramFor lets the
// fogless program go; whether that program exists now is told by made[0].
bool GlRenderer::buildMeshPrograms(bool shadows, bool tone, std::string& error, bool vertexFog) {
    MeshPrograms& set = programSet(shadows, tone, vertexFog);
    if (set.built)
        return true;
    const auto off = shaders::FogProgram::Off;
    if (!set.programs[0].build(shaders::meshVertex(off, shadows, tone, vertexFog).c_str(),
                               shaders::meshFragment(off, shadows, tone, vertexFog).c_str(), error))
        return false;
    set.made[0] = true;
    set.built = true;
    return true;
}

// Works by fog index within one set. If the first scene uses mode 2, program 2 is built and
// program 0 released; a later fogless scene finds made[0] false and builds it again. The pointer
// leads into the set's own array, so it stays good for the renderer's life and is never null.
GlProgram* GlRenderer::meshProgramFor(bool shadows, bool tone, int fog, bool vertexFog) {
    // Settled before the sources are written, so that a shadowed or toned set is not compiled with
    // VERTEX_FOG on.
    vertexFog = vertexFog && !shadows && !tone;
    MeshPrograms& set = programSet(shadows, tone, vertexFog);
    // A mode that failed before goes straight to the fogless program, without a compile and a log
    // line every frame.
    if (set.failed[fog])
        fog = 0;
    if (!set.made[fog]) {
        const auto mode = shaders::FogProgram(fog);
        std::string error;
        set.made[fog] = true;  // tried once, whatever comes of it
        if (!set.programs[fog].build(shaders::meshVertex(mode, shadows, tone, vertexFog).c_str(),
                                     shaders::meshFragment(mode, shadows, tone, vertexFog).c_str(),
                                     error)) {
            logError("GlRenderer", "meshProgram", "fog", fog, "error", error);
            set.failed[fog] = true;
        } else if (fog != 0 && !set.drawn[0]) {
            // The fogless one only proved the sources: made again if a fogless scene comes.
            set.programs[0].release();
            // Reached only once the other program has built, so the fallback is not thrown away
            // while it may still be needed. Once a fogless frame has been drawn, both are kept.
            set.made[0] = false;
        }
    }
    // One step deep at most: the call with fog 0 cannot come back here.
    if (set.failed[fog] && fog != 0)
        return meshProgramFor(shadows, tone, 0, vertexFog);
    set.drawn[fog] = true;
    return &set.programs[fog];
}

// Same scheme as meshProgramFor, but with a single set: the particle shaders take neither shadows,
// tone nor vertex fog.
GlProgram* GlRenderer::particleProgramFor(int fog) {
    if (particleFailed_[fog])
        fog = 0;
    if (!particleMade_[fog]) {
        const auto mode = shaders::FogProgram(fog);
        std::string error;
        particleMade_[fog] = true;
        if (!particlePrograms_[fog].build(shaders::particleVertex(mode).c_str(),
                                          shaders::particleFragment(mode).c_str(), error)) {
            logError("GlRenderer", "particleProgram", "fog", fog, "error", error);
            particleFailed_[fog] = true;
        } else if (fog != 0 && !particleDrawn_[0]) {
            particlePrograms_[0].release();
            particleMade_[0] = false;
        }
    }
    if (particleFailed_[fog] && fog != 0)
        return particleProgramFor(0);
    particleDrawn_[fog] = true;
    return &particlePrograms_[fog];
}

// A failure is final: toneRefused_ is not reset, so later frames skip the compile. Once the sets
// are built, the calls below return at once, which makes this cheap to ask every frame.
bool GlRenderer::useToneCurve(bool wanted) {
    if (!wanted || !toneAllowed_ || toneRefused_)
        return false;
    std::string error;
    // With shadows on, both toned sets are needed, since passes of one frame can differ: one
    // without opaque groups or a directional light is drawn with the unshadowed set.
    if (buildMeshPrograms(false, true, error) &&
        (!shadows_ || buildMeshPrograms(true, true, error)))
        return true;
    // Drawn as lit, unbent, rather than not at all.
    toneRefused_ = true;
    logError("GlRenderer", "toneCurve", "error", error);
    return false;
}

// All programs come before the buffers and arrays, so a failed compile leaves the object names at
// 0 and nothing for the destructor to delete.
bool GlRenderer::init(std::string& error) {
    if (!buildMeshPrograms(false, false, error))
        return false;
    const auto off = shaders::FogProgram::Off;
    if (!particlePrograms_[0].build(shaders::particleVertex(off).c_str(),
                                    shaders::particleFragment(off).c_str(), error))
        return false;
    particleMade_[0] = true;
    if (!skyProgram_.build(shaders::skyVertex().c_str(), shaders::skyFragment().c_str(), error))
        return false;
    glGenVertexArrays(1, &skyArray_);  // the sky's corners come from gl_VertexID alone
    glGenBuffers(1, &instanceBuffer_);
    glGenBuffers(1, &particleBuffer_);
    glGenVertexArrays(1, &particleArray_);
    // The vertex array remembers the buffer and layout, so the particle attributes are set once
    // here, while the instance attributes are pointed anew for each group.
    glBindVertexArray(particleArray_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    // 36 bytes a corner: position at byte 0, corner at 12, colour at 20. drawParticles writes its
    // floats in this order.
    const GLsizei stride = GLsizei(kParticleFloats * sizeof(float));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(5 * sizeof(float)));
    glBindVertexArray(0);
    return true;
}

// On failure the earlier setting stays. Only the fogless variant is compiled here; the one for the
// scene's fog mode follows at the first draw that uses it.
bool GlRenderer::setVertexFog(bool on, std::string& error) {
    if (on && !buildMeshPrograms(false, false, error, true))
        return false;
    vertexFog_ = on;
    return true;
}

// Turning shadows off keeps the map and programs, so turning them on again only flips the flag.
// The map is created last, so finding it ready means both program builds went through as well.
bool GlRenderer::setShadows(bool on, std::string& error) {
    if (!on || shadowMap_.ready()) {
        shadows_ = on;
        return true;
    }
    // Cleared first, so that a failure at any step below leaves frames drawn without shadows.
    shadows_ = false;
    if (!buildMeshPrograms(true, false, error))
        return false;
    if (!depthProgram_.build(shaders::depthVertex().c_str(), shaders::depthFragment().c_str(),
                             error))
        return false;
    if (!shadowMap_.create(kShadowMapSize, error))
        return false;
    shadows_ = true;
    return true;
}

// The index is also good inside the shader, because setSceneUniforms uploads the lights in the
// list's order. The same holds for shadowLightOf.
int GlRenderer::lampLightOf(const DrawList& list) {
    for (size_t i = 0; i < list.lights.size(); ++i)
        if (list.lights[i].type == LightType::Point)
            return int(i);
    return -1;
}

int GlRenderer::shadowLightOf(const DrawList& list) {
    for (size_t i = 0; i < list.lights.size(); ++i)
        if (list.lights[i].type == LightType::Directional)
            return int(i);
    return -1;
}

// fog_ and tone_ must be set before the passes, which read them to choose their programs.
FrameStats GlRenderer::draw(const DrawList& list, glm::ivec2 targetSize, const PixelRect& area) {
    FrameStats stats;
    meshes_.dropUnused();
    int fog = int(fogProgramOf(list.fog));
    fog_ = fog;
    tone_ = useToneCurve(list.toneCurve);
    // The shadow pass draws into its map and binds the target again after.
    if (shadows_)
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &targetFramebuffer_);
    meshProgram_ = meshProgramFor(false, tone_, fog, vertexFog_);
    clearTarget(targetSize, area, list);
    for (const DrawList::Pass& pass : list.passes) {
        drawPass(list, pass, stats);
        // Hands the pass to GL at once: a software GL rasterises it on its own threads while
        // this one works out the next pass's vertices.
        glFlush();
    }
    finishState(area);
    // One check for the whole frame. reportedError_ stays set, so an error that returns every
    // frame is logged once.
    GLenum problem = glGetError();
    if (problem != GL_NO_ERROR && !reportedError_) {
        reportedError_ = true;
        logError("GlRenderer", "draw", "glError", problem);
    }
    return stats;
}

// On a 1920 by 1080 target, an area of 1440 by 1080 at x 240 leaves bars, so the target is cleared
// here. The clear is skipped only when the area fills the target and the first pass clears colour
// over all of it.
void GlRenderer::clearTarget(glm::ivec2 targetSize, const PixelRect& area, const DrawList& list) {
    // Usually the first camera clears the whole play area, and with no bars that is the whole
    // target: clearing it twice costs a software GL a full pass over every pixel.
    bool areaIsTarget = area == PixelRect{0, 0, targetSize.x, targetSize.y};
    bool firstPassClears = !list.passes.empty() && list.passes[0].clear == CameraClear::Color &&
                           list.passes[0].viewport == area;
    if (areaIsTarget && firstPassClears)
        return;
    // glClear obeys the scissor box and the depth mask but not the viewport, so the first must be
    // off and depth writes on for the whole target to be cleared.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, targetSize.x, targetSize.y);
    glDepthMask(GL_TRUE);
    glClearColor(kLetterboxGrey, kLetterboxGrey, kLetterboxGrey, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The scissor is what keeps the clears inside this camera's rectangle. It stays on for the pass's
// draws, until a later shadow pass or finishState turns it off. A clear mode other than colour or
// depth leaves both buffers as they are.
void GlRenderer::clearPass(const DrawList::Pass& pass) {
    const PixelRect& v = pass.viewport;
    glViewport(v.x, v.y, v.width, v.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(v.x, v.y, v.width, v.height);
    // Blended groups or particles of the pass before leave depth writes off, and the depth clear
    // would then do nothing.
    glDepthMask(GL_TRUE);
    // The horizon's alpha is both switch and strength: at 0 the shader's mix would give the plain
    // clear colour everywhere, so an ordinary clear does the same job.
    if (pass.clear == CameraClear::Color && pass.skyHorizon.a > 0.0f) {
        // The sky covers every pixel, so only depth needs clearing.
        glClear(GL_DEPTH_BUFFER_BIT);
        drawSky(pass);
    } else if (pass.clear == CameraClear::Color) {
        glClearColor(pass.clearColor.r, pass.clearColor.g, pass.clearColor.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (pass.clear == CameraClear::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
}

// The vertex shader makes corners (-1, -1), (3, -1) and (-1, 3), one triangle that covers the
// viewport. The horizon's weight is its alpha times (1 - height) squared: with alpha 1, full at
// the bottom, a quarter halfway up, none at the top.
void GlRenderer::drawSky(const DrawList::Pass& pass) {
    skyProgram_.use();
    glUniform3f(skyProgram_.uniform("uSky"), pass.clearColor.r, pass.clearColor.g,
                pass.clearColor.b);
    glUniform4fv(skyProgram_.uniform("uHorizon"), 1, glm::value_ptr(pass.skyHorizon));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // The triangle turns counter-clockwise, while drawGroup makes clockwise the front for
    // unmirrored groups, so with culling left on it could vanish.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // The core profile refuses to draw without a bound vertex array, even one with no attributes.
    glBindVertexArray(skyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

// The order matters. Instances are uploaded first because the shadow pass draws from the same
// buffer, and the program is chosen before it because that pass sets uniforms on it. Clearing
// comes after, since the shadow pass changes the viewport and scissor that clearPass sets.
void GlRenderer::drawPass(const DrawList& list, const DrawList::Pass& pass, FrameStats& stats) {
    ++stats.passes;
    std::vector<size_t> firsts = uploadInstances(pass);
    // -1 when shadows are off, nothing opaque is there to cast, or no directional light exists;
    // the pass then uses the unshadowed programs.
    int light = shadows_ && !pass.opaque.empty() ? shadowLightOf(list) : -1;
    // The toned programs of the standard look are made when shadows come on after the tone.
    bool tone = tone_ && (light < 0 || meshPrograms_[1][1].built);
    meshProgram_ = meshProgramFor(light >= 0, tone, fog_, vertexFog_);
    if (light >= 0)
        drawShadowPass(list, pass, light, firsts, stats);
    clearPass(pass);

    meshProgram_->use();
    setSceneUniforms(*meshProgram_, list, pass);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Runs on through both loops, matching uploadInstances, which numbers the opaque groups first
    // and the blended ones after them.
    size_t g = 0;
    setBlend(BlendMode::Opaque);
    for (const DrawList::Group& group : pass.opaque)
        drawGroup(group, firsts[g++], stats);
    // Drawn in the list's order; nothing here sorts them by depth.
    for (const DrawList::Group& group : pass.blended) {
        setBlend(group.blend);
        drawGroup(group, firsts[g++], stats);
    }
    drawParticles(list, pass, stats);
}

void GlRenderer::drawShadowPass(const DrawList& list, const DrawList::Pass& pass, int light,
                                const std::vector<size_t>& firsts, FrameStats& stats) {
    // The view matrix's third row is the camera's backward axis in world space, so its negative
    // looks forward. An identity view at the origin gives (0, 0, -1) and a map centred on (0, 0,
    // -15).
    glm::vec3 forward = -glm::vec3(pass.view[0][2], pass.view[1][2], pass.view[2][2]);
    glm::vec3 centre = pass.position + forward * kShadowFocus;
    ShadowView frame(list.lights[size_t(light)].direction, kShadowHalfWidth, kShadowDepth,
                     shadowMap_.size());
    glm::mat4 lightViewProjection = frame.viewProjection(centre);

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowMap_.framebuffer());
    // A scissor box left by an earlier pass would cut both the clear and the casters.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, shadowMap_.size(), shadowMap_.size());
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Both faces cast, so thin plates and the hero's open boxes leave no holes; the offset keeps
    // a surface from shadowing itself.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depths away from the light by twice the slope plus four of the smallest depth
    // steps. The mesh shaders also look up 0.08 units off the surface and 0.001 nearer in depth,
    // so tune the three together: too little speckles lit faces, too much detaches shadows from
    // their casters.
    glPolygonOffset(2.0f, 4.0f);
    depthProgram_.use();
    glUniformMatrix4fv(depthProgram_.uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(lightViewProjection));
    size_t g = 0;
    // Only opaque groups cast. They come first in the buffer, so counting firsts from 0 is right
    // here.
    for (const DrawList::Group& group : pass.opaque) {
        const MeshData::Submesh& sub = group.mesh->submeshes[size_t(group.submesh)];
        const GlMeshCache::Entry& entry = meshes_.get(group.mesh);
        glBindVertexArray(entry.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        pointInstanceAttributes(firsts[g++]);
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(sub.indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(size_t(sub.firstIndex) * sizeof(uint32_t)),
                                GLsizei(group.instances.size()));
        // Instances and triangles are left out, so the statistics count each of them once, in
        // drawGroup.
        ++stats.drawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(targetFramebuffer_));

    // From the light's clip space to the map's texture coordinates and depth.
    glm::mat4 toTexture = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) *
                          glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    // Scaling by a half and then moving by a half takes -1 to 0, 0 to 0.5 and 1 to 1 on each axis.
    glm::mat4 shadowMatrix = toTexture * lightViewProjection;
    // glUniform writes to the program in use, which is still the depth program here. The values
    // stay with the mesh program when drawPass binds it again.
    meshProgram_->use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
    glUniform1i(meshProgram_->uniform("uShadowMap"), 0);
    glUniform1f(meshProgram_->uniform("uShadowTexel"), 1.0f / float(shadowMap_.size()));
    glUniform1i(meshProgram_->uniform("uShadowLight"), light);
    // With -1 the fragment shader leaves out the lamp's highlight.
    glUniform1i(meshProgram_->uniform("uLampLight"), lampLightOf(list));
    glUniformMatrix4fv(meshProgram_->uniform("uShadowMatrix"), 1, GL_FALSE,
                       glm::value_ptr(shadowMatrix));
}

// Serves mesh and particle programs alike: a uniform the program lacks has location -1 and is
// ignored. The program must already be in use.
void GlRenderer::setSceneUniforms(GlProgram& program, const DrawList& list,
                                  const DrawList::Pass& pass) {
    glm::mat4 viewProjection = pass.projection * pass.view;
    glUniformMatrix4fv(program.uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniform3fv(program.uniform("uCameraPosition"), 1, glm::value_ptr(pass.position));
    glm::vec3 forward = -glm::vec3(pass.view[0][2], pass.view[1][2], pass.view[2][2]);
    glUniform3fv(program.uniform("uCameraForward"), 1, glm::value_ptr(forward));
    glUniform3fv(program.uniform("uAmbient"), 1, glm::value_ptr(list.ambient));
    glUniform1f(program.uniform("uAmbientGround"), list.ambientGround);
    glUniform1f(program.uniform("uExposure"), list.exposure);
    glUniform3fv(program.uniform("uFogColor"), 1, glm::value_ptr(list.fog.color));
    // For linear fog from 10 to 50, a surface at depth 30 keeps (50 - 30) / 40 = half its colour.
    glUniform3f(program.uniform("uFogParams"), list.fog.start, list.fog.end, list.fog.density);

    // The fourth component tells the shader which kind it reads: 1 for a position, 0 for a
    // direction, negated to point towards the light. The colour's fourth is the range: at distance
    // 5 of range 10, (1 - 25 / 100) squared lets about 0.56 of a point light through.
    std::vector<glm::vec4> vectors, colours;
    for (const DrawList::LightInfo& light : list.lights) {
        if (light.type == LightType::Point)
            vectors.emplace_back(light.position, 1.0f);
        else
            vectors.emplace_back(-light.direction, 0.0f);
        colours.emplace_back(light.color, light.range);
    }
    glUniform1i(program.uniform("uLightCount"), GLint(vectors.size()));
    if (!vectors.empty()) {
        glUniform4fv(program.uniform("uLightVector[0]"), GLsizei(vectors.size()),
                     glm::value_ptr(vectors[0]));
        glUniform4fv(program.uniform("uLightColor[0]"), GLsizei(colours.size()),
                     glm::value_ptr(colours[0]));
    }
}

// Opaque groups of 3 and 2 instances and a blended one of 4 give firsts 0, 3, 5 and a buffer of 9
// * 35 = 315 floats. The groups must be drawn in this same order.
std::vector<size_t> GlRenderer::uploadInstances(const DrawList::Pass& pass) {
    instanceData_.clear();
    std::vector<size_t> firsts;
    size_t count = 0;
    for (const auto* groups : {&pass.opaque, &pass.blended})
        for (const DrawList::Group& group : *groups) {
            firsts.push_back(count);
            for (const DrawList::Instance& inst : group.instances)
                appendInstance(instanceData_, inst);
            count += group.instances.size();
        }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A fresh store each pass: GL need not wait for the draws that read the old one.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceData_.size() * sizeof(float)), nullptr,
                 GL_STREAM_DRAW);
    if (!instanceData_.empty())
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(instanceData_.size() * sizeof(float)),
                        instanceData_.data());
    return firsts;
}

// Expects meshProgram_ in use and the blend state already set by the caller.
void GlRenderer::drawGroup(const DrawList::Group& group, size_t firstInstance, FrameStats& stats) {
    const MeshData::Submesh& sub = group.mesh->submeshes[size_t(group.submesh)];
    const GlMeshCache::Entry& entry = meshes_.get(group.mesh);
    glBindVertexArray(entry.vertexArray);
    // Binding a vertex array does not bring back its array buffer, and the attribute pointers take
    // whichever buffer is bound when they are set.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    pointInstanceAttributes(firstInstance);
    glUniform1i(meshProgram_->uniform("uLit"), group.lit ? 1 : 0);
    glUniform1i(meshProgram_->uniform("uAdditive"), group.blend == BlendMode::Additive ? 1 : 0);
    // Our meshes turn their fronts by the right-hand rule in a world seen through a Z flip,
    // so on screen fronts turn clockwise; mirrored copies turn the other way.
    glFrontFace(group.mirrored ? GL_CCW : GL_CW);
    // The index start is given in bytes: first index 300 is byte 1200.
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(sub.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(size_t(sub.firstIndex) * sizeof(uint32_t)),
                            GLsizei(group.instances.size()));
    ++stats.drawCalls;
    stats.instances += int(group.instances.size());
    // Widened before multiplying, so many instances of a large mesh do not overflow an int. 36
    // indices drawn 50 times count as 600 triangles.
    stats.triangles += (long long)(sub.indexCount / 3) * (long long)group.instances.size();
}

// Blended surfaces are still tested against depth but do not write it, so one drawn early does not
// hide another drawn later behind it.
void GlRenderer::setBlend(BlendMode mode) {
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        return;
    }
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    if (mode == BlendMode::Additive)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void GlRenderer::drawParticles(const DrawList& list, const DrawList::Pass& pass,
                               FrameStats& stats) {
    // Leaves before particleProgramFor, so a scene without particles does not compile a fogged
    // particle program.
    if (pass.particles.empty())
        return;
    particleProgram_ = particleProgramFor(fog_);
    particleProgram_->use();
    setSceneUniforms(*particleProgram_, list, pass);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(particleArray_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    // Two triangles to a square. The fragment shader reads the same corner values, drops what lies
    // more than 1 from the centre and fades the alpha towards the rim, which makes the sprite
    // round.
    const glm::vec2 corners[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (const DrawList::Particles& system : pass.particles) {
        particleData_.clear();
        for (const DrawList::Sprite& s : system.sprites) {
            float half = s.size * 0.5f;
            for (const glm::vec2& c : corners) {
                // Built along the camera's right and up, so the square faces the view. Size 2
                // gives half 1, and corner (1, -1) lands at position + right - up.
                glm::vec3 p = s.position + (pass.right * c.x + pass.up * c.y) * half;
                particleData_.insert(particleData_.end(), {p.x, p.y, p.z, c.x, c.y, s.color.r,
                                                           s.color.g, s.color.b, s.color.a});
            }
        }
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(particleData_.size() * sizeof(float)),
                     particleData_.data(), GL_STREAM_DRAW);
        // Opaque falls back to alpha blending, because the soft rim exists only in the alpha.
        setBlend(system.blend == BlendMode::Additive ? BlendMode::Additive : BlendMode::Alpha);
        glUniform1i(particleProgram_->uniform("uAdditive"),
                    system.blend == BlendMode::Additive ? 1 : 0);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(system.sprites.size() * 6));
        ++stats.drawCalls;
        stats.particles += int(system.sprites.size());
    }
}

// Depth writes come back on because the last blended draw may have left them off, which would make
// a later depth clear do nothing. The last program stays in use.
void GlRenderer::finishState(const PixelRect& area) {
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glViewport(area.x, area.y, area.width, area.height);
}

}  // namespace px
