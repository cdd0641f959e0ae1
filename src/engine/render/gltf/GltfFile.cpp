/*
 * Parses a binary glTF file into tinygltf's model and turns an accessor's packed elements into
 * floats. The constructor parses once and leaves pictures encoded. `Read` then finds an accessor's
 * bytes through `BytesOf`, picks a converter by component type and copies each component, throwing
 * when the elements would run past their bytes.
 */
#include "engine/render/gltf/GltfFile.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

// Reporting success without decoding leaves a picture's bytes in their buffer view, where
// `BytesOf` can fetch them.
bool LeaveImageEncoded(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    return true;
}

// Copies the bytes because they need not be aligned for `T`. A normalized signed byte of -128
// would give -128 / 127, about -1.008, so it is raised to -1.
template <class T>
float ReadAs(const char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    const auto number = static_cast<float>(value);
    return normalized ? std::max(number / static_cast<float>(std::numeric_limits<T>::max()), -1.0f) : number;
}

auto ReaderFor(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<std::int8_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<std::uint8_t>;
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<std::int16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<std::uint16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<std::uint32_t>;
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>;
        default: throw std::runtime_error("an accessor has an unknown component type");
    }
}

}  // namespace

GltfFile::GltfFile(const std::string& contents) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(LeaveImageEncoded, nullptr);
    std::string error, warning;
    const auto* bytes = reinterpret_cast<const unsigned char*>(contents.data());
    if (!parser.LoadBinaryFromMemory(&data, &error, &warning, bytes, static_cast<unsigned>(contents.size())))
        throw std::runtime_error(error.substr(0, error.find('\n')));
}

GltfFile::Numbers GltfFile::Read(int accessorIndex) const {
    const tinygltf::Accessor& accessor = data.accessors.at(accessorIndex);
    if (accessor.sparse.isSparse) throw std::runtime_error("sparse accessors are not supported");
    const auto read = ReaderFor(accessor.componentType);
    const std::string_view bytes = BytesOf(accessor.bufferView).substr(accessor.byteOffset);
    const int stride = accessor.ByteStride(data.bufferViews[accessor.bufferView]);
    const std::size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const std::size_t width = tinygltf::GetNumComponentsInType(accessor.type);
    // Comparing the count with the byte size first bounds the product after it. The last element
    // needs its own width, not a whole stride: 4 elements of 3 floats at stride 16 take 3 * 16 +
    // 12 = 60 bytes.
    if (stride <= 0 || accessor.count == 0 || accessor.count > bytes.size() ||
        (accessor.count - 1) * stride + width * size > bytes.size())
        throw std::runtime_error("an accessor does not fit its buffer");

    Numbers numbers{width, std::vector<float>(accessor.count * width)};
    for (std::size_t element = 0; element < accessor.count; ++element) {
        for (std::size_t k = 0; k < width; ++k)
            numbers.values[element * width + k] = read(&bytes[element * stride + k * size], accessor.normalized);
    }
    return numbers;
}

// The result points into `data`, so it must not outlive this object. An offset past the buffer's
// end throws, whereas a length past it is cut short, which leaves `Read` fewer bytes to check
// against.
std::string_view GltfFile::BytesOf(int bufferViewIndex) const {
    const tinygltf::BufferView& view = data.bufferViews.at(bufferViewIndex);
    const std::vector<unsigned char>& buffer = data.buffers.at(view.buffer).data;
    return std::string_view(reinterpret_cast<const char*>(buffer.data()), buffer.size())
        .substr(view.byteOffset, view.byteLength);
}
