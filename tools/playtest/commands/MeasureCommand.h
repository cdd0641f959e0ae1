#pragma once

#include "playtest/PlayedGame.h"

// The measurements of tools/benchmark that a single race does not give. Each starts the game and reports one result.

/// Reports as soon as a start menu that takes input has been drawn, for whoever started the process to time.
bool MeasureStart(PlayedGame::Options options);

/// The main thread's share of a soft save, with every round won and everything bought.
bool MeasureSoftSave(const PlayedGame::Options& options);

/// Memory over so many races, with sound, a visit to the menus after each, and a frame drawn twice a second. The same
/// ten rounds from all over the career come round again and again, so any growth after the tenth race is a leak.
bool MeasureMemory(PlayedGame::Options options, int races);
