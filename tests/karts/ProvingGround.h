#pragma once

#include <gtest/gtest.h>

#include "core/catalogue/karts/KartData.h"
#include "karts/VehicleRaceLogic.h"
#include "karts/control/VehicleController.h"
#include "karts/dynamics/VehicleBase.h"
#include "race/Racer.h"
#include "support/TestEngine.h"

/// A kart on the proving ground, and the ways into it.
struct TestKart {
    Handle<VehicleBase> body;
    Handle<VehicleRaceLogic> logic;
    Handle<VehicleController> hub;
    std::shared_ptr<Racer> racer;

    [[nodiscard]] VehicleInput& controls() const { return hub->input(); }
    [[nodiscard]] Transform& transform() const { return body->transform(); }
    [[nodiscard]] float forwardSpeed() const { return Dot(body->Velocity(), transform().forward()); }
};

/// A level ring road with the game's own karts on it, and no race director, interface or scenery.
class ProvingGround : public testing::Test {
protected:
    struct Ring {
        float radius = 250.0f;   ///< metres; it is driven clockwise, on 40 segments
        float halfWidth = 7.0f;  ///< metres from the centre line to either kerb
        std::string items = {};  ///< their records, as in a circuit's file
    };

    struct Entrant {
        Racer::ControlType controlType = Racer::ControlType::Human;  ///< the player gets the rigid-body model
        /// By default it gets a bare handler, whose controls the test works.
        VehicleController::Mode mode = VehicleController::Mode::Slave;
        std::shared_ptr<KartData> kart = nullptr;  ///< by default the catalogue's first
        float t = 10.0f;                           ///< spline time, a unit for each of the ring's segments
        float across = 0.0f;                       ///< metres right of the centre line
        bool online = false;
        bool drafting = false;  ///< sheltered by the wakes that exist when it enters
    };

    ProvingGround();

    static void Lay(const Ring& ring);
    /// So wide that a kart can do what it likes without meeting a wall.
    static void LaySkidPad();
    /// At rest, and already racing.
    TestKart Enter(const Entrant& entrant);
    /// Moves the kart along the ring without driving it, 0.02 of spline time a frame.
    void Carry(const TestKart& kart, float fromT, float toT, float across = 0.0f);

    TestEngine engine;
};
