/*
 * Declares the one call that registers the shop's component types.
 */
#pragma once

void RegisterShopComponents();
