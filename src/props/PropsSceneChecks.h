// Checks of the props' scene data for `paddock check-scenes`: doors have their volumes and animation
// parameters, cameras and turning props their targets, the house selector its three models, the arrow a
// level whose checkpoints form one chain, UI spinners their rectangles and projectiles a solid collider.
#pragma once

#include <string>
#include <vector>

namespace paddock {

class World;

// Appends one line per problem, each naming the object's path.
void checkPropsScene(const World& world, std::vector<std::string>& problems);

} // namespace paddock
