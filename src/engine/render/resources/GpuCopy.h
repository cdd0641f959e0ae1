#pragma once

#include <memory>

/// The graphics device's copy of a mesh or texture: made when that is first drawn, and freed with it.
/// Copying the owner does not share it.
template <class Resource>
struct GpuCopy {
    GpuCopy() = default;
    GpuCopy(const GpuCopy&) {}
    GpuCopy& operator=(const GpuCopy& other) {
        if (this != &other) resource.reset();
        return *this;
    }

    mutable std::shared_ptr<Resource> resource;
};
