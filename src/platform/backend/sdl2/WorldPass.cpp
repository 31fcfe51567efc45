// Drawing the world.
#include "platform/backend/sdl2/WorldPass.h"

#include "platform/Engine.h"
#include "platform/animation/AnimationController.h"
#include "platform/backend/sdl2/ShaderProgram.h"
#include "platform/backend/sdl2/ShapeMeshes.h"
#include "platform/backend/sdl2/TextureCache.h"
#include "platform/components/Camera.h"
#include "platform/components/RenderShape.h"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

namespace paddock {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec2 aUvScale;
uniform mat4 uViewProj;
out vec3 vNormal; out vec3 vWorld; out vec2 vUv; out vec4 vColor;
void main() {
    vec4 world = aModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(aModel))) * aNormal;
    vUv = aUv * aUvScale;
    vColor = aColor;
    gl_Position = uViewProj * world;
})";

const char* kFragment = R"(#version 330 core
in vec3 vNormal; in vec3 vWorld; in vec2 vUv; in vec4 vColor;
uniform sampler2D uTex;
uniform vec3 uSunDir; uniform vec3 uSun; uniform vec3 uSky; uniform vec3 uGround;
uniform vec3 uEye; uniform vec3 uFog; uniform vec2 uFogRange;
out vec4 outColor;
void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec4 base = texture(uTex, vUv) * vColor;
    float sun = max(dot(n, uSunDir), 0.0);
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    vec3 lit = base.rgb * (ambient + uSun * sun);
    float fog = smoothstep(uFogRange.x, uFogRange.y, distance(vWorld, uEye));
    outColor = vec4(mix(lit, uFog, fog), base.a);
})";

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool stateHas(const AnimationController* a, std::initializer_list<const char*> words) {
    if (!a || !a->enabled()) return false;
    const std::string state = lower(a->stateOn(0));
    for (const char* w : words)
        if (state.find(w) != std::string::npos) return true;
    return false;
}

glm::mat4 objectMatrix(const SceneObject& o) {
    glm::mat4 m = glm::translate(glm::mat4(1), o.position());
    m *= glm::mat4_cast(o.rotation());
    return glm::scale(m, o.lossyScale());
}

} // namespace

WorldPass::WorldPass(TextureCache& pictures)
    : pictures_(pictures), program_(std::make_unique<ShaderProgram>("world", kVertex, kFragment)) {}

WorldPass::~WorldPass() = default;

ViewSetup WorldPass::viewFor(Engine& engine, int width, int height) {
    ViewSetup v;
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    float fov = 60, nearPlane = 0.3f, farPlane = 500;
    Vec3 eye{0, 3, -8}, forward{0, -0.3f, 1}, up = kUp;
    if (const Camera* camera = activeCamera(engine.world())) {
        const SceneObject& o = camera->object();
        eye = o.position();
        forward = o.forward();
        up = o.up();
        fov = camera->fieldOfView;
        nearPlane = camera->nearClipPlane;
        farPlane = camera->farClipPlane;
    } else {
        static const TagId animal{"Animal"};
        if (const SceneObject* horse = engine.world().findWithTag(animal)) {
            eye = horse->position() - horse->forward() * 7.0f + Vec3{0, 3.5f, 0};
            forward = glm::normalize(horse->position() + Vec3{0, 1, 0} - eye);
        }
    }
    v.eye = eye;
    // The scene is left-handed (+x to the right of +z); glm's view is right-handed, so x is mirrored.
    v.view = glm::scale(glm::mat4(1), Vec3{-1, 1, 1}) * glm::lookAt(eye, eye + forward, up);
    v.projection = glm::perspective(glm::radians(std::clamp(fov, 1.0f, 179.0f)), aspect,
                                    std::max(nearPlane, 0.01f), std::max(farPlane, nearPlane + 0.1f));
    return v;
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
            // Materials repeat every two metres; pictures on objects cover them once.
            const bool tiled =
                !part->picture.empty() && (part->shape == ShapeKind::Plane || part->shape == ShapeKind::Box);
            const Vec3 s = part->size * o.lossyScale();
            inst.uvScale[0] = tiled ? std::max(s.x, 0.5f) / 2 : 1;
            inst.uvScale[1] = tiled ? std::max(part->shape == ShapeKind::Plane ? s.z : s.y, 0.5f) / 2 : 1;
            const BatchKey key{part->shape, pictures_.picture(part->picture), part->color.a < 0.999f};
            batches_[key].push_back(inst);
        }
    });
    lastPositions_ = std::move(positions);
    for (auto it = stride_.begin(); it != stride_.end();)
        it = lastPositions_.contains(it->first) ? std::next(it) : stride_.erase(it);
}

void WorldPass::draw(Engine& engine, int width, int height) {
    drawCalls_ = 0;
    collect(engine);
    const ViewSetup v = viewFor(engine, width, height);
    program_->use();
    const glm::mat4 viewProj = v.projection * v.view;
    glUniformMatrix4fv(program_->uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    const Vec3 sunDir = glm::normalize(Vec3{0.4f, 0.85f, 0.3f});
    glUniform3f(program_->uniform("uSunDir"), sunDir.x, sunDir.y, sunDir.z);
    glUniform3f(program_->uniform("uSun"), 0.85f, 0.8f, 0.7f);
    glUniform3f(program_->uniform("uSky"), 0.45f, 0.52f, 0.62f);
    glUniform3f(program_->uniform("uGround"), 0.25f, 0.22f, 0.18f);
    glUniform3f(program_->uniform("uEye"), v.eye.x, v.eye.y, v.eye.z);
    glUniform3f(program_->uniform("uFog"), 0.72f, 0.84f, 0.95f);
    glUniform2f(program_->uniform("uFogRange"), 60.0f, 220.0f);
    glUniform1i(program_->uniform("uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    for (bool seeThrough : {false, true}) {
        glDepthMask(seeThrough ? GL_FALSE : GL_TRUE);
        for (auto& [key, list] : batches_) {
            if (key.seeThrough != seeThrough || list.empty()) continue;
            glBindTexture(GL_TEXTURE_2D, key.texture);
            shapes_.draw(key.shape, list);
            ++drawCalls_;
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

} // namespace paddock
