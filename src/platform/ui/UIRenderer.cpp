/*
 * Draws quads with OpenGL, taking coverage from a one-channel texture and colour from a uniform.
 * draw and drawWorld save GL state, call begin, then hand each item to drawItem, which finds or
 * uploads its texture, refills the shared vertex buffer and picks the program for its fill. Shape
 * and text textures are cached with the number of the frame that last used them, and draw ends by
 * deleting stale ones. Building, drawing and normal destruction need the same GL context to be
 * current; abandon drops the ids without calling GL.
 */
#include "platform/ui/UIRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/scene/Log.h"
#include "platform/ui/TextBlock.h"

namespace px {
namespace {

// The version directive must precede any other code, so it follows the opening bracket directly.
// The fragment source below has none because buildProgram puts it in front, together with the FILL
// value.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uTransform;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

// Fill 1 is a bar from one side, fill 2 a pie: the angle is measured from the origin side
// (0 top, 1 right, 2 bottom, 3 left) in the fill's direction. One program a fill: a software GL
// runs both sides of a branch for every pixel, and a plain item (nearly all) would pay for the
// pie's arc tangent.
constexpr const char* kFragmentShader = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uMask;
uniform vec4 uColor;
uniform float uAmount;
uniform int uOrigin;
uniform int uClockwise;
const float TAU = 6.28318530718;
void main() {
#if FILL == 1
    float x = uOrigin == 1 ? 1.0 - vUv.x : vUv.x;
    if (x > uAmount) discard;
#elif FILL == 2
    vec2 d = vUv - 0.5;
    float a = atan(d.x, d.y) - float(uOrigin) * TAU / 4.0;
    if (uClockwise == 0) a = -a;
    if (mod(a, TAU) > uAmount * TAU) discard;
#endif
    fragColor = vec4(uColor.rgb, uColor.a * texture(uMask, vUv).r);
}
)";

// Textures not drawn for this many frames are let go.
constexpr uint64_t kKeepUnusedFrames = 120;
// A panel that grows or shrinks needs a shape mask at every size it passes (a few hundred KB
// each at 1080 x 1920): of the masks not drawn in the last frame only the latest this many
// bytes are kept.
constexpr size_t kKeepUnusedShapeBytes = size_t(1) << 20;

GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, GLsizei(log.size()), nullptr, log.data());
        logError("UIRenderer", "compile", "error", log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint uploadMask(const AlphaBitmap& bitmap) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are packed without padding. With GL's default alignment of 4, a row 5 bytes wide would
    // be read as 8, slanting the picture and reading past the end of the pixels.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, bitmap.width, bitmap.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    // The default minifying filter expects mipmaps, and none are made here. Clamping keeps one
    // edge of a mask from bleeding into the opposite one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Names a mask by what shapes its pixels. Radius and thickness count in quarter pixels, so radii
// 10.3 and 10.4 both give 41 and share the mask rendered first. Colour and fill are left out
// because they are uniforms, and one mask serves them all.
std::string shapeKey(const UIDrawItem& item) {
    return std::string(ShapeMask::name(item.shape)) + ":" + std::to_string(item.maskSize.x) + "x" +
           std::to_string(item.maskSize.y) + ":" + std::to_string(int(item.radius * 4)) + ":" +
           std::to_string(int(item.thickness * 4));
}

// The GL state the UI changes, put back after drawing so the renderer finds what it left.
struct SavedState {
    GLint viewport[4];
    GLboolean blend, depthTest, cullFace, scissor;
    GLint program, vertexArray, texture, depthFunc;
    // The depth write mask is not saved here: only drawWorld changes it, and it puts it back
    // itself.
    SavedState() {
        glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
        glGetIntegerv(GL_VIEWPORT, viewport);
        blend = glIsEnabled(GL_BLEND);
        depthTest = glIsEnabled(GL_DEPTH_TEST);
        cullFace = glIsEnabled(GL_CULL_FACE);
        scissor = glIsEnabled(GL_SCISSOR_TEST);
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    }
    ~SavedState() {
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        setEnabled(GL_BLEND, blend);
        setEnabled(GL_DEPTH_TEST, depthTest);
        setEnabled(GL_CULL_FACE, cullFace);
        setEnabled(GL_SCISSOR_TEST, scissor);
        glUseProgram(GLuint(program));
        glBindVertexArray(GLuint(vertexArray));
        glBindTexture(GL_TEXTURE_2D, GLuint(texture));
        glDepthFunc(GLenum(depthFunc));
    }
    static void setEnabled(GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); }
};
}  // namespace

// Owns the GL objects. An id of 0 means not created: textureFor uploads on it, and the destructor
// skips it or passes it to GL, which ignores 0.
struct UIRenderer::Gpu {
    struct Texture {
        GLuint id = 0;
        uint64_t lastUsed = 0;
        // Set for shapes only, as the byte budget does not cover texts.
        size_t bytes = 0;
    };
    // One a fill method (None, Horizontal, Radial).
    struct Program {
        GLuint id = 0;
        GLint uTransform = -1, uColor = -1, uAmount = -1, uOrigin = -1, uClockwise = -1, uMask = -1;
    };
    static constexpr size_t kFills = 3;
    std::array<Program, kFills> programs{};
    const Program* current = nullptr;
    glm::mat4 transform{1.0f};
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint white = 0;
    std::unordered_map<std::string, Texture> shapes;
    std::unordered_map<uint64_t, Texture> texts;
    // Counts calls of begin, so a picture with both world and screen items advances it by two.
    uint64_t frame = 0;

    bool build();
    static bool buildProgram(Program& program, int fill);
    void use(const Program& program);
    GLuint textureFor(const UIDrawItem& item);
    void forgetUnused();
    void forgetOldShapesOverBudget();
    void drawItem(const UIDrawItem& item, bool world);
    void begin(const glm::ivec4& viewport, const glm::mat4& transform);
    ~Gpu();
};

bool UIRenderer::Gpu::buildProgram(Program& program, int fill) {
    const std::string fragment =
        "#version 330 core\n#define FILL " + std::to_string(fill) + "\n" + kFragmentShader;
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment.c_str());
    if (!vs || !fs) {
        if (vs)
            glDeleteShader(vs);
        if (fs)
            glDeleteShader(fs);
        return false;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // The program keeps attached shaders alive, so these are only marked here and go when the
    // program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        logError("UIRenderer", "link", "error", "the UI shaders do not link");
        glDeleteProgram(id);
        return false;
    }
    program.id = id;
    // A uniform the chosen FILL does not use, such as uAmount in a plain fill, gets location -1.
    // GL ignores writes to -1, so drawItem can set them all for any program.
    program.uTransform = glGetUniformLocation(id, "uTransform");
    program.uColor = glGetUniformLocation(id, "uColor");
    program.uAmount = glGetUniformLocation(id, "uAmount");
    program.uOrigin = glGetUniformLocation(id, "uOrigin");
    program.uClockwise = glGetUniformLocation(id, "uClockwise");
    program.uMask = glGetUniformLocation(id, "uMask");
    return true;
}

bool UIRenderer::Gpu::build() {
    // The index is both the FILL number compiled in and the slot drawItem finds by item.fill, so
    // the enum's order and the shader's cases must agree. After a failure the constructor destroys
    // the Gpu, which deletes the programs already made.
    for (size_t fill = 0; fill < kFills; ++fill)
        if (!buildProgram(programs[fill], int(fill)))
            return false;

    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Room for one quad: four vertices of five floats, x, y, z, u, v. That makes a stride of 20
    // bytes, with u at offset 12.
    glBufferData(GL_ARRAY_BUFFER, sizeof(float) * 20, nullptr, GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(float) * 5, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(float) * 5,
                          reinterpret_cast<const void*>(sizeof(float) * 3));
    glBindVertexArray(0);

    AlphaBitmap one{1, 1, {255}};
    white = uploadMask(one);
    return true;
}

UIRenderer::Gpu::~Gpu() {
    for (auto& [key, t] : shapes)
        glDeleteTextures(1, &t.id);
    for (auto& [key, t] : texts)
        glDeleteTextures(1, &t.id);
    if (white)
        glDeleteTextures(1, &white);
    if (vertexBuffer)
        glDeleteBuffers(1, &vertexBuffer);
    if (vertexArray)
        glDeleteVertexArrays(1, &vertexArray);
    for (const Program& program : programs)
        if (program.id)
            glDeleteProgram(program.id);
}

GLuint UIRenderer::Gpu::textureFor(const UIDrawItem& item) {
    switch (item.kind) {
        case UIDrawItem::Kind::Solid:
            return white;
        case UIDrawItem::Kind::Shape: {
            // The lookup inserts an empty entry for a new key; its zero id then triggers the
            // rendering and upload.
            Texture& t = shapes[shapeKey(item)];
            if (!t.id) {
                t.id = uploadMask(ShapeMask::render(item.shape, item.maskSize.x, item.maskSize.y,
                                                    item.radius, item.thickness));
                t.bytes =
                    size_t(std::max(item.maskSize.x, 1)) * size_t(std::max(item.maskSize.y, 1));
            }
            t.lastUsed = frame;
            return t.id;
        }
        case UIDrawItem::Kind::Text: {
            if (!item.text)
                return 0;
            // Keyed by serial, not by address, because a new block may be allocated where a
            // deleted one was.
            Texture& t = texts[item.text->serial()];
            if (!t.id)
                t.id = uploadMask(item.text->bitmap());
            t.lastUsed = frame;
            return t.id;
        }
    }
    return white;
}

void UIRenderer::Gpu::forgetUnused() {
    auto sweep = [this](auto& cache) {
        for (auto it = cache.begin(); it != cache.end();) {
            // A texture last used in frame 10 goes at frame 131, the first with a difference above
            // 120.
            if (frame - it->second.lastUsed > kKeepUnusedFrames) {
                glDeleteTextures(1, &it->second.id);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    };
    sweep(shapes);
    sweep(texts);
    forgetOldShapesOverBudget();
}

void UIRenderer::Gpu::forgetOldShapesOverBudget() {
    std::vector<std::pair<uint64_t, std::string>> unused;  // last used, key
    size_t unusedBytes = 0;
    for (const auto& [key, t] : shapes)
        if (t.lastUsed + 1 < frame) {  // not in this frame's screen or world drawing
            unused.emplace_back(t.lastUsed, key);
            unusedBytes += t.bytes;
        }
    if (unusedBytes <= kKeepUnusedShapeBytes)
        return;
    // Pairs sort by last use first, so the oldest go first. With three unused masks of 600000
    // bytes, the total of 1800000 exceeds the limit of 1048576; two are deleted and the newest
    // stays.
    std::sort(unused.begin(), unused.end());
    for (const auto& [lastUsed, key] : unused) {
        if (unusedBytes <= kKeepUnusedShapeBytes)
            break;
        // Always found: the keys were copied from this map and each is erased once.
        auto it = shapes.find(key);
        unusedBytes -= it->second.bytes;
        glDeleteTextures(1, &it->second.id);
        shapes.erase(it);
    }
}

void UIRenderer::Gpu::begin(const glm::ivec4& viewport, const glm::mat4& transform) {
    ++frame;
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    // Mirrored elements and world quads seen from behind wind the other way, and culling would
    // drop them.
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that a see-through quad does not thin the target: 0.5 over an
    // opaque pixel gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    this->transform = transform;
    // Clearing current makes use bind the program and send the new transform even if the last
    // frame ended on the same one. The transform must be stored before that, as use uploads it
    // only when the program changes.
    current = nullptr;
    use(programs[0]);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray);
}

void UIRenderer::Gpu::use(const Program& program) {
    if (current == &program)
        return;
    current = &program;
    glUseProgram(program.id);
    glUniformMatrix4fv(program.uTransform, 1, GL_FALSE, &transform[0][0]);
    glUniform1i(program.uMask, 0);
}

void UIRenderer::Gpu::drawItem(const UIDrawItem& item, bool world) {
    GLuint texture = textureFor(item);
    if (!texture)
        return;
    // In the order of the item's corners, from the lower left. GL puts the first uploaded row at v
    // = 0, so a bitmap's first row is drawn at the bottom.
    static constexpr std::array<glm::vec2, 4> kUv = {glm::vec2(0, 0), glm::vec2(1, 0),
                                                     glm::vec2(1, 1), glm::vec2(0, 1)};
    std::array<float, 20> vertices{};
    for (size_t i = 0; i < 4; ++i) {
        glm::vec3 p = world ? item.worldCorners[i] : glm::vec3(item.corners[i], 0.0f);
        vertices[i * 5 + 0] = p.x;
        vertices[i * 5 + 1] = p.y;
        vertices[i * 5 + 2] = p.z;
        vertices[i * 5 + 3] = kUv[i].x;
        vertices[i * 5 + 4] = kUv[i].y;
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(vertices), vertices.data());
    const Program& program = programs[std::min(size_t(item.fill), kFills - 1)];
    use(program);
    glUniform4f(program.uColor, item.color.r, item.color.g, item.color.b, item.color.a);
    glUniform1f(program.uAmount, item.fillAmount);
    glUniform1i(program.uOrigin, item.fillOrigin);
    glUniform1i(program.uClockwise, item.fillClockwise ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The fan makes triangles 0-1-2 and 0-2-3, so the corners must run round the quad's edge.
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
}

UIRenderer::UIRenderer() : gpu_(std::make_unique<Gpu>()) {
    if (!gpu_->build())
        gpu_.reset();
}

// Defined here because unique_ptr needs the complete Gpu to delete it.
UIRenderer::~UIRenderer() = default;

bool UIRenderer::ready() const {
    return gpu_ != nullptr;
}

void UIRenderer::abandon() {
    if (!gpu_)
        return;
    // With the maps empty and the ids zero, the Gpu destructor run by reset has nothing to delete.
    // Otherwise it could delete objects of the now current context that happen to have the same
    // numbers.
    gpu_->shapes.clear();
    gpu_->texts.clear();
    gpu_->white = gpu_->vertexBuffer = gpu_->vertexArray = 0;
    gpu_->programs = {};
    gpu_.reset();
}

size_t UIRenderer::textureCount() const {
    return gpu_ ? gpu_->shapes.size() + gpu_->texts.size() : 0;
}

void UIRenderer::draw(const std::vector<UIDrawItem>& items, const glm::ivec4& viewport,
                      const glm::vec2& playSize) {
    if (!gpu_ || playSize.x <= 0 || playSize.y <= 0)
        return;
    SavedState saved;
    // Play-area pixels to clip space.
    glm::mat4 toClip(1.0f);
    // Scales to a range of 2 and shifts by -1: with a width of 1080, x = 0 becomes -1, 540 becomes
    // 0 and 1080 becomes 1.
    toClip[0][0] = 2.0f / playSize.x;
    toClip[1][1] = 2.0f / playSize.y;
    toClip[3] = glm::vec4(-1.0f, -1.0f, 0.0f, 1.0f);
    gpu_->begin(viewport, toClip);
    // Screen quads cover each other purely by their order in the list.
    glDisable(GL_DEPTH_TEST);
    for (const UIDrawItem& item : items)
        gpu_->drawItem(item, false);
    // Comes after the items, when the textures just drawn already carry this frame's number and
    // stay.
    gpu_->forgetUnused();
}

void UIRenderer::drawWorld(const std::vector<UIDrawItem>& items, const glm::ivec4& viewport,
                           const glm::mat4& viewProjection) {
    if (!gpu_ || items.empty())
        return;
    SavedState saved;
    GLboolean depthWrites = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    gpu_->begin(viewport, viewProjection);
    // Items are tested against the depth already in the target, so nearer geometry hides them.
    // They write no depth themselves, or the transparent parts of one quad would block quads drawn
    // later behind it.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    for (const UIDrawItem& item : items)
        gpu_->drawItem(item, true);
    glDepthMask(depthWrites);
}

}  // namespace px
