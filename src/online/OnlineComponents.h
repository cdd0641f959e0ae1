/*
 * Declares the one call that registers the online components.
 */
#pragma once

void RegisterOnlineComponents();
