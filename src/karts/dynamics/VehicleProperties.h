#pragma once

/// A kart's geometry in metres, as measured when it was put together.
struct VehicleProperties {
    float wheelbase = 1.02f;
    float rideHeight = 0.2f;   ///< of the kart's origin above the ground
    float frontTrack = 0.82f;  ///< between the centres of the tyres
    float rearTrack = 0.85f;
    float frontTyreDiameter = 0.3f;
    float rearTyreDiameter = 0.31f;
    float frontTyreWidth = 0.1f;
    float rearTyreWidth = 0.12f;
};
