#pragma once

class Transform;

/// The size of a wheel's model, in metres.
struct VehicleWheelModel {
    /// Measures the meshes at and below `wheel`, whose axle must lie along the world's x axis. All zero without any.
    [[nodiscard]] static VehicleWheelModel CalculateWheelPropertiesFromMesh(const Transform& wheel);

    float diameter = 0.0f;
    float width = 0.0f;   ///< of the tread
    float centre = 0.0f;  ///< of the tread, along the axle from the model's origin
};
