/*
 * Sets up the engine's modules, runs each frame in a fixed order and takes everything down again.
 * `RunFrame` first brings time, input, queued work and scene loading up to date, then simulates,
 * then presents. Much of the state lives in static loops outside `Modules`, so the constructor and
 * destructor reset it explicitly.
 */
#include "engine/Engine.h"

#include "engine/EngineComponents.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/base/MainThread.h"
#include "engine/input/Input.h"
#include "engine/input/Lifecycle.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/scene/loading/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/canvas/Canvas.h"

/// The world comes last, so that its components leave the other modules before those go.
struct Engine::Modules {
    explicit Modules(const Options& options) : audio(options.sound) {}

    Audio audio;
    Physics physics;
    World world;
};

Engine::Engine(const Options& options) {
    RegisterEngineComponents();
    Assets::SetRoots(options.contentFolders);
    Time::Loop::Reset(options.utcTicks, options.systemTickCount);
    Input::Loop::Reset();
    Scenes::Loop::Reset();
    Lifecycle::quitRequested = false;
    modules = std::make_unique<Modules>(options);
}

Engine::~Engine() {
    // The destructor's body runs before `modules` is released, so objects are destroyed while
    // audio and physics still exist.
    modules->world.DestroyObjects(true);
    modules->world.EndFrame();
    Tweens::Loop::Reset();
    MainThread::Discard();
    Assets::SetRoots({});
}

void Engine::RunFrame(double realSeconds) {
    Time::Loop::BeginFrame(realSeconds);
    // Needs the delta that `BeginFrame` has just set for this frame.
    Input::Loop::BeginFrame(Time::unscaledDeltaTime());
    MainThread::Drain();
    Scenes::Loop::FinishLoading([] {
        if (Graphics* graphics = Graphics::Current()) graphics->ForgetScene();
    });
    Canvas::DeliverInput();
    Simulate();
    Present();
    modules->world.EndFrame();
}

void Engine::Simulate() {
    World& world = modules->world;
    // Runs zero or more times a frame, as many as the time loop grants, whereas `RunUpdate` below
    // runs exactly once.
    while (Time::Loop::BeginFixedStep()) {
        world.interpolator.BeforeStep();
        world.RunFixedUpdate();
        // Physics steps between the two interpolator calls, so that they bracket everything the
        // step moves.
        modules->physics.Step();
        world.interpolator.AfterStep();
    }
    world.RunUpdate();
    Tweens::Loop::Advance(Time::unscaledDeltaTime());
}

void Engine::Present() {
    World& world = modules->world;
    // The interpolated poses are in place for late update, audio and drawing, and `Restore` takes
    // them back before the next simulation.
    world.interpolator.Apply(Time::Loop::FixedStepFraction());
    world.RunLateUpdate();
    modules->audio.Update(Time::unscaledDeltaTime());
    Renderer::NotifyThoseInView();
    // With no graphics, neither call is made; with graphics but `drawing` off, the frame is
    // skipped explicitly.
    if (Graphics* graphics = Graphics::Current()) drawing ? graphics->DrawFrame() : graphics->SkipFrame();
    world.interpolator.Restore();
}
