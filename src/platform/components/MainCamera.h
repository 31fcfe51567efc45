// The main camera: the enabled camera on the first active object tagged "MainCamera".
#pragma once

namespace paddock {

class Camera;
class World;

Camera* mainCamera(const World& world);

} // namespace paddock
