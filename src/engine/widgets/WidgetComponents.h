/*
 * Declares the one call that registers the interface's component types.
 */
#pragma once

void RegisterWidgetComponents();
