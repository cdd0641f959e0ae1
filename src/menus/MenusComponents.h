#pragma once

/// Makes the front end's components known to content.
void RegisterMenusComponents();
