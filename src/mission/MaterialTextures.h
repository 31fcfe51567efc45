// The main texture of each material, by name. Materials are shared assets, so a texture put on one stays
// for the rest of the run, across scene loads; the dump lists the table as "Material.mainTexture".
#pragma once

#include <map>
#include <string>

namespace paddock {

class MaterialTextures {
public:
    static void setMainTexture(const std::string& material, const std::string& texture) {
        table()[material] = texture;
    }
    // Empty when the material's texture was never changed in this run.
    static std::string mainTexture(const std::string& material) {
        const auto it = table().find(material);
        return it == table().end() ? std::string() : it->second;
    }
    static const std::map<std::string, std::string>& all() { return table(); }

private:
    static std::map<std::string, std::string>& table() {
        static std::map<std::string, std::string> t;
        return t;
    }
};

} // namespace paddock
