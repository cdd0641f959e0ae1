#pragma once

void RegisterCoreComponents();
