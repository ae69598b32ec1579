#pragma once
#include <cstdint>
#include <span>
#include <string_view>

// The files built into the executable; the table is generated at build time
// from the folder of resource files.
namespace assets::embedded {

struct Resource {
    std::string_view name;  // the file name without folder and extension: "Image1", "HAND"
    std::string_view file;  // the file name as stored: "Image1.jpg"
    std::span<const std::uint8_t> bytes;
};

std::span<const Resource> all();

}  // namespace assets::embedded
