// Drawing the world.
#include "platform/backend/sdl2/WorldPass.h"

#include "platform/Engine.h"
#include "platform/animation/AnimationController.h"
#include "platform/backend/sdl2/ShaderProgram.h"
#include "platform/backend/sdl2/ShapeMeshes.h"
#include "platform/backend/sdl2/TextureCache.h"
#include "platform/components/RenderShape.h"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace paddock {
namespace {

// Light and haze are worked out per vertex: one sun with sky and ground ambient light, faded into the
// haze by the distance to the eye. The software rasteriser spends most of a frame in the fragment shader,
// so it does as little as it can: surfaces of the white texture only take the vertices' colour, the
// others read the picture and add the haze, and only two-sided surfaces (TWO_SIDED) pick a side's light.
//
// Drunk vision (the DRUNK programs): the view sways in slow waves, each vertex moved across the screen
// by where it lands, and the colour is warmed and darkened towards the edges. Done while drawing, it
// costs next to nothing, where a second full-window pass through an off-screen picture cost a software
// rasteriser more than the world itself.
const char* kDrunk = R"(
uniform float uTime;
vec4 sway(vec4 clip) {
    vec2 at = clip.xy / max(abs(clip.w), 0.001) * 0.5 + 0.5;
    vec2 by = vec2(sin(at.y * 6.0 + uTime * 1.7), cos(at.x * 5.0 + uTime * 1.3)) * 0.012;
    return vec4(clip.xy - by * 2.0 * clip.w, clip.zw);
}
)";

// Goes ahead of both the world's and the sky's fragment shader, so at the same pixel a surface and
// the sky get the same tint and darkening. It divides by uScreen, which therefore must not be zero
// in either direction.
const char* kDrunkColour = R"(
uniform vec2 uScreen;
vec3 drunkColour(vec3 c) {
    float edge = smoothstep(0.9, 0.3, distance(gl_FragCoord.xy / uScreen, vec2(0.5)));
    return c * vec3(1.05, 0.97, 0.9) * mix(0.7, 1.0, edge);
}
)";

// Inputs 3 to 6 are the four columns of aModel, which is why aColor starts at 7. The normal goes
// through the inverse transpose, as a plain multiply would tilt it on parts scaled unevenly.
// Textured variants hand the haze on as vFog instead of adding it here, because the picture is
// multiplied in later and would tint it.
const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec2 aUvScale;
uniform mat4 uViewProj;
uniform vec3 uSunDir; uniform vec3 uSun; uniform vec3 uSky; uniform vec3 uGround;
uniform vec3 uEye; uniform vec3 uFog; uniform vec2 uFogRange;
out vec4 vFront;
#ifdef TWO_SIDED
out vec3 vBack;
#endif
#ifdef TEXTURED
out float vFog; out vec2 vUv;
#endif
vec3 light(vec3 n) {
    return mix(uGround, uSky, n.y * 0.5 + 0.5) + uSun * max(dot(n, uSunDir), 0.0);
}
void main() {
    vec4 world = aModel * vec4(aPos, 1.0);
    vec3 n = normalize(transpose(inverse(mat3(aModel))) * aNormal);
    float fog = smoothstep(uFogRange.x, uFogRange.y, distance(world.xyz, uEye));
#ifdef TEXTURED
    vec3 haze = vec3(0.0); // added after the picture is read
    vFog = fog;
    vUv = aUv * aUvScale;
#else
    vec3 haze = uFog * fog;
#endif
    vFront = vec4(aColor.rgb * light(n) * (1.0 - fog) + haze, aColor.a);
#ifdef TWO_SIDED
    vBack = aColor.rgb * light(-n) * (1.0 - fog) + haze;
#endif
    gl_Position = uViewProj * world;
#ifdef DRUNK
    gl_Position = sway(gl_Position);
#endif
})";

// The order matters: the picture multiplies the lit colour and alpha first, then the haze is added
// untinted, and the drunk look comes last so that it covers the haze too. The inputs under each
// #ifdef must match the vertex shader's outputs under the same one, or the program will not link.
const char* kFragment = R"(
in vec4 vFront;
#ifdef TWO_SIDED
in vec3 vBack;
#endif
#ifdef TEXTURED
in float vFog; in vec2 vUv;
uniform sampler2D uTex; uniform vec3 uFog;
#endif
out vec4 outColor;
void main() {
#ifdef TWO_SIDED
    vec4 c = vec4(gl_FrontFacing ? vFront.rgb : vBack, vFront.a);
#else
    vec4 c = vFront;
#endif
#ifdef TEXTURED
    c *= texture(uTex, vUv);
    c.rgb += uFog * vFog;
#endif
#ifdef DRUNK
    c.rgb = drunkColour(c.rgb);
#endif
    outColor = c;
})";

// The sky behind everything: deep blue overhead fading to the haze 60% of the way down, at the far
// depth so only pixels no surface covers are shaded.
const char* kSkyVertex = R"(
out vec3 vColor;
void main() {
    vec2 p = vec2(float(gl_VertexID & 1) * 2.0 - 1.0, (gl_VertexID & 2) != 0 ? -0.2 : 1.0);
    vColor = (gl_VertexID & 2) != 0 ? vec3(0.72, 0.84, 0.95) : vec3(0.33, 0.55, 0.86);
    gl_Position = vec4(p, 1.0, 1.0);
})";

// Takes no haze, since vColor already fades into it. Only the drunk variant changes the colour,
// through the same function as the world's surfaces.
const char* kSkyFragment = R"(
in vec3 vColor;
out vec4 outColor;
void main() {
    vec3 c = vColor;
#ifdef DRUNK
    c = drunkColour(c);
#endif
    outColor = vec4(c, 1.0);
})";

// Bits to be combined with |, so each new variant needs a free power of two.
constexpr unsigned kTextured = 1, kTwoSided = 2, kDrunkVision = 4; // program variants

// Builds both shader stages from one set of defines, which keeps their inputs and outputs in step.
// The version line has to come first, then the defines, then the drunk helpers, then the body that
// calls them, as GLSL needs a function declared before its use. A variant of 6 with the name
// "world (plain)" gives "world (plain) (two-sided) (drunk)".
std::unique_ptr<ShaderProgram> program(std::string name, const char* vertex, const char* fragment,
                                       unsigned variant) {
    std::string head = "#version 330 core\n", v, f;
    if (variant & kTextured) head += "#define TEXTURED 1\n";
    if (variant & kTwoSided) {
        head += "#define TWO_SIDED 1\n";
        name += " (two-sided)";
    }
    if (variant & kDrunkVision) {
        head += "#define DRUNK 1\n";
        v = kDrunk;
        f = kDrunkColour;
        name += " (drunk)";
    }
    v = head + v + vertex;
    f = head + f + fragment;
    return std::make_unique<ShaderProgram>(name.c_str(), v.c_str(), f.c_str());
}

std::string lower(std::string s) {
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF, which a signed char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Looks for the words anywhere in the lowercased state name, so "WalkForward" matches "walk". The
// words themselves must be lowercase to match at all. A null or disabled controller matches
// nothing.
bool stateHas(const AnimationController* a, std::initializer_list<const char*> words) {
    if (!a || !a->enabled()) return false;
    const std::string state = lower(a->stateOn(0));
    for (const char* w : words)
        if (state.find(w) != std::string::npos) return true;
    return false;
}

// Multiplied so that a point is scaled first, then rotated, then moved. A negative scale survives
// into the matrix, and collect() detects it by the determinant.
glm::mat4 objectMatrix(const SceneObject& o) {
    glm::mat4 m = glm::translate(glm::mat4(1), o.position());
    m *= glm::mat4_cast(o.rotation());
    return glm::scale(m, o.lossyScale());
}

} // namespace

// Builds all ten programs up front, five sober and five drunk, so switching the effect only picks
// another set. The first index is drunk or not, the second one-sided or two-sided. A GL context
// must be current.
WorldPass::WorldPass(TextureCache& pictures) : pictures_(pictures) {
    for (bool drunk : {false, true}) {
        Programs& p = programs_[drunk ? 1 : 0];
        const unsigned look = drunk ? kDrunkVision : 0;
        for (bool twoSided : {false, true}) {
            const unsigned sides = twoSided ? kTwoSided : 0;
            p.textured[twoSided ? 1 : 0] = program("world", kVertex, kFragment, kTextured | sides | look);
            p.plain[twoSided ? 1 : 0] = program("world (plain)", kVertex, kFragment, sides | look);
        }
        p.sky = program("sky", kSkyVertex, kSkyFragment, look);
    }
    // The sky has no vertex data, but a core profile context still refuses to draw without a
    // vertex array bound.
    glGenVertexArrays(1, &skyVao_);
}

// The GL context must still be current here, so this object has to go before the context does.
WorldPass::~WorldPass() {
    glDeleteVertexArrays(1, &skyVao_);
}

ViewSetup WorldPass::viewFor(Engine& engine, int width, int height) {
    return viewOf(engine.world(), width, height);
}

void WorldPass::collect(Engine& engine) {
    for (auto& [key, list] : batches_)
        list.clear();
    const float time = static_cast<float>(engine.time().time());
    const float dt = engine.time().unscaledDeltaTime();
    std::map<const SceneObject*, Vec3> positions;
    engine.world().forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        const auto parts = o.getComponents<RenderShape>();
        if (parts.empty()) return;
        const AnimationController* animator = o.getComponent<AnimationController>();
        const Vec3 here = o.position();
        positions[&o] = here;
        float speed = 0;
        if (auto it = lastPositions_.find(&o); it != lastPositions_.end() && dt > 0)
            speed = glm::length(here - it->second) / dt;
        const bool walking = speed > 0.3f || stateHas(animator, {"walk", "run", "trot", "gallop", "move"});
        const bool eating = stateHas(animator, {"eat", "drink", "graze"});
        float& phase = stride_[&o];
        if (walking) phase += std::max(dt, 1.0f / 240) * std::clamp(2.5f + speed, 4.0f, 14.0f);
        const glm::mat4 base = objectMatrix(o);
        for (const RenderShape* part : parts) {
            if (!part->enabled()) continue;
            glm::mat4 m = glm::translate(base, part->center) * glm::mat4_cast(quatFromEuler(part->rotation));
            if (part->motion == PartMotion::LegA || part->motion == PartMotion::LegB) {
                const float swing =
                    walking ? std::sin(phase + (part->motion == PartMotion::LegB ? 3.14159f : 0)) * 0.5f : 0;
                const float top = part->size.y / 2;
                m = glm::translate(m, Vec3{0, top, 0}) * glm::rotate(glm::mat4(1), swing, kRight) *
                    glm::translate(glm::mat4(1), Vec3{0, -top, 0});
            } else if (part->motion == PartMotion::Head && eating) {
                const float dip = 0.6f + 0.1f * std::sin(time * 6);
                m = glm::translate(m, Vec3{0, -0.5f * dip, 0.1f * dip}) *
                    glm::rotate(glm::mat4(1), dip, kRight);
            }
            m = glm::scale(m, shapeScale(part->shape, part->size));
            ShapeInstance inst;
            std::memcpy(inst.model, glm::value_ptr(m), sizeof inst.model);
            inst.color[0] = part->color.r;
            inst.color[1] = part->color.g;
            inst.color[2] = part->color.b;
            inst.color[3] = part->color.a;
            // Materials repeat every two metres; pictures on objects (a sign) cover them once.
            const unsigned texture = pictures_.picture(part->picture);
            const bool tiled = pictures_.tiles(texture) &&
                               (part->shape == ShapeKind::Plane || part->shape == ShapeKind::Box);
            const Vec3 s = part->size * o.lossyScale();
            inst.uvScale[0] = tiled ? std::max(s.x, 0.5f) / 2 : 1;
            inst.uvScale[1] = tiled ? std::max(part->shape == ShapeKind::Plane ? s.z : s.y, 0.5f) / 2 : 1;
            const bool seeThrough = part->color.a < 0.999f;
            const bool twoSided = seeThrough || glm::determinant(glm::mat3(m)) < 0;
            const BatchKey key{part->shape, texture, seeThrough, twoSided};
            batches_[key].push_back(inst);
        }
    });
    lastPositions_ = std::move(positions);
    for (auto it = stride_.begin(); it != stride_.end();)
        it = lastPositions_.contains(it->first) ? std::next(it) : stride_.erase(it);
}

// Uniforms belong to a program, so this runs for each program about to be used. Not every variant
// declares every name (the sky has no uViewProj), so uniform() has to give such names a location
// that GL ignores, which is -1.
void WorldPass::setUp(const ShaderProgram& program, const ViewSetup& v, const Look& look) {
    program.use();
    const glm::mat4 viewProj = v.projection * v.view;
    glUniformMatrix4fv(program.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    // Points towards the sun and must have length 1, as the shader takes its dot product with the
    // normal as the strength of the light.
    const Vec3 sunDir = glm::normalize(Vec3{0.4f, 0.85f, 0.3f});
    glUniform3f(program.uniform("uSunDir"), sunDir.x, sunDir.y, sunDir.z);
    glUniform3f(program.uniform("uSun"), 0.85f, 0.8f, 0.7f);
    glUniform3f(program.uniform("uSky"), 0.45f, 0.52f, 0.62f);
    glUniform3f(program.uniform("uGround"), 0.25f, 0.22f, 0.18f);
    // The same colour as the lower edge of the sky, so distant surfaces melt into it. Change both
    // together.
    glUniform3f(program.uniform("uFog"), 0.72f, 0.84f, 0.95f);
    // No haze up to 60 units from the eye, half at 140, nothing but haze from 220.
    glUniform2f(program.uniform("uFogRange"), 60.0f, 220.0f);
    glUniform3f(program.uniform("uEye"), v.eye.x, v.eye.y, v.eye.z);
    glUniform1i(program.uniform("uTex"), 0);
    glUniform1f(program.uniform("uTime"), look.seconds);
    glUniform2f(program.uniform("uScreen"), static_cast<float>(std::max(look.width, 1)),
                static_cast<float>(std::max(look.height, 1)));
}

// Collects, sorts, then draws in two passes with the sky between them. The parts and the view must
// both be ready before sorting, since the ranks come from them.
void WorldPass::draw(Engine& engine, int width, int height) {
    drawCalls_ = 0;
    collect(engine);
    const ViewSetup v = viewFor(engine, width, height);
    const Look look{width, height, static_cast<float>(engine.time().time())};
    const Programs& programs = programs_[engine.cameraEffect().drunk() ? 1 : 0];
    // Solid parts nearest first, so the depth test turns away the hidden pixels before they are shaded:
    // within a batch, and batches by their nearest part; then the ground planes, smallest first, as a
    // path lies on the field it crosses.
    auto distanceSq = [&v](const ShapeInstance& i) {
        // The squared distance is enough for comparing and saves a square root. It is measured to
        // the part's origin, not to its nearest surface.
        const Vec3 d{i.model[12] - v.eye.x, i.model[13] - v.eye.y, i.model[14] - v.eye.z};
        return glm::dot(d, d);
    };
    auto area = [](const ShapeInstance& i) {
        return glm::length(Vec3{i.model[0], i.model[1], i.model[2]}) *
               glm::length(Vec3{i.model[8], i.model[9], i.model[10]});
    };
    // Points into batches_, so that map must not lose entries until the drawing is done.
    struct Ranked {
        bool ground;
        float rank;
        const std::pair<const BatchKey, std::vector<ShapeInstance>>* batch;
    };
    std::vector<Ranked> order;
    for (auto& batch : batches_) {
        auto& [key, list] = batch;
        // Keys from earlier frames may have nothing to draw now, and front() below needs at least
        // one element.
        if (list.empty()) continue;
        const bool ground = !key.seeThrough && key.shape == ShapeKind::Plane;
        if (!key.seeThrough)
            std::sort(list.begin(), list.end(), [&](const ShapeInstance& a, const ShapeInstance& b) {
                return ground ? area(a) < area(b) : distanceSq(a) < distanceSq(b);
            });
        const float rank = key.seeThrough ? 0 : ground ? area(list.front()) : distanceSq(list.front());
        order.push_back({ground, rank, &batch});
    }
    // Ground batches go after all others. Distances and areas are never compared with each other,
    // because ranks only count between batches of the same kind.
    std::stable_sort(order.begin(), order.end(), [](const Ranked& a, const Ranked& b) {
        return a.ground != b.ground ? b.ground : a.rank < b.rank;
    });
    for (int sides = 0; sides < 2; ++sides) {
        setUp(*programs.textured[sides], v, look);
        setUp(*programs.plain[sides], v, look);
    }
    setUp(*programs.sky, v, look);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
    for (bool seeThrough : {false, true}) {
        if (seeThrough) {
            // The last solid batch may have left GL_LESS set, under which the sky at depth 1 would
            // fail against a depth buffer cleared to 1.
            glDepthFunc(GL_LEQUAL);
            drawSky(*programs.sky);
        }
        // See-through parts are tested against the solid ones but write no depth, so they do not
        // cut each other out. This must follow drawSky(), which changes the mask itself.
        glDepthMask(seeThrough ? GL_FALSE : GL_TRUE);
        for (const Ranked& ranked : order) {
            const auto& [key, list] = *ranked.batch;
            if (key.seeThrough != seeThrough) continue;
            // A path of area 20 is drawn before a field of area 2500; where their depths are
            // equal, the field fails GL_LESS and the path stays visible.
            glDepthFunc(ranked.ground ? GL_LESS : GL_LEQUAL); // a plane drawn first stays on top
            // Blending only where something shows through: see-through parts and pictures with holes.
            if (seeThrough || !pictures_.opaque(key.texture)) {
                glEnable(GL_BLEND);
            } else {
                glDisable(GL_BLEND);
            }
            // The closed shapes' inner faces are hidden behind their outer ones: left out unshaded.
            // Planes are not culled but lit from above: they are the ground.
            if (key.twoSided || key.shape == ShapeKind::Plane) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
            }
            const int sides = key.twoSided ? 1 : 0;
            (key.texture == pictures_.white() ? programs.plain : programs.textured)[sides]->use();
            glBindTexture(GL_TEXTURE_2D, key.texture);
            shapes_.draw(key.shape, list);
            ++drawCalls_;
        }
    }
    // Resets what the batches changed, whichever came last. The depth mask matters beyond this
    // pass: clearing the depth buffer obeys it, so leaving it off would keep old depths in the
    // next frame.
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

// Leaves blending and depth writes off and its own program and vertex array bound; the loop in
// draw() sets its own state again for each batch.
void WorldPass::drawSky(const ShaderProgram& sky) {
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    sky.use();
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++drawCalls_;
}

} // namespace paddock
