#pragma once

#include <tiny_gltf.h>

#include <string>
#include <vector>

/// A parsed .glb file, whose accessors are read with every offset checked. Faults throw `std::exception`s.
class GltfFile {
public:
    explicit GltfFile(const std::string& contents);

    tinygltf::Model data;  ///< images are left as the files that they were embedded as

    /// An accessor's elements, whatever their type in the file.
    struct Numbers {
        std::size_t width = 1;  ///< components an element
        std::vector<float> values;

        [[nodiscard]] std::size_t count() const { return values.size() / width; }
        /// `fallback` for a component that the elements lack.
        [[nodiscard]] float At(std::size_t element, std::size_t component, float fallback = 0.0f) const {
            return component < width ? values.at(element * width + component) : fallback;
        }
    };

    [[nodiscard]] Numbers Read(int accessorIndex) const;
    [[nodiscard]] std::string_view BytesOf(int bufferViewIndex) const;
};
