// The scene name a fuzzed scene text gives itself, shared by the scene fuzz targets.
#pragma once

#include "platform/core/JsonReader.h"
#include "platform/data/SceneFiles.h"

#include <string>
#include <variant>

namespace paddock::fuzz {

// The name the text's "scene" field gives, so that a shipped scene builds in full; "Fuzz" otherwise.
inline std::string sceneNameOf(const std::string& text) {
    const auto read = paddock::readJson(text);
    if (const auto* data = std::get_if<paddock::Json>(&read))
        if (data->is_object() && data->contains("scene") && (*data)["scene"].is_string()) {
            const std::string name = (*data)["scene"].get<std::string>();
            if (paddock::SceneFiles::isSceneName(name)) return name;
        }
    return "Fuzz";
}

} // namespace paddock::fuzz
