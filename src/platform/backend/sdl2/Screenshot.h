// Writing what was drawn into the window's back buffer as a PNG file.
#pragma once

#include <filesystem>
#include <string>

namespace paddock {

// False with the reason in `whyNot` when the file cannot be written.
bool saveScreenshot(int width, int height, const std::filesystem::path& file, std::string& whyNot);

} // namespace paddock
