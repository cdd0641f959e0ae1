#pragma once

/// Whether a sign-in may show its screen.
enum class SignInInteractivity { NoPrompt, CanPromptAlways };
