// The retexturing. A material without a texture of its own index keeps its texture.
#include "mission/lvl1scr.h"

#include "mission/MaterialTextures.h"

namespace paddock {

void lvl1scr::describe(ClassBuilder<lvl1scr>& c) {
    c.field("chmats", &lvl1scr::chmats, "materials to retexture");
    c.field("chtexts", &lvl1scr::chtexts, "entry i goes on material i");
}

void lvl1scr::start() {
    for (std::size_t i = 0; i < chmats.size() && i < chtexts.size(); ++i)
        MaterialTextures::setMainTexture(chmats[i], chtexts[i]);
}

} // namespace paddock
