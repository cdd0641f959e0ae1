/*
 * Declares the single call that registers the components of the services.
 */
#pragma once

void RegisterServicesComponents();
