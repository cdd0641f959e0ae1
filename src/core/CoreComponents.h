#pragma once

/// Makes the core's components known to content.
void RegisterCoreComponents();
