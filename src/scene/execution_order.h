// The order in which the scene's behaviours act in every moment, lowest first. The game manager's
// creation comes before every behaviour that reaches it when enabled; the tools add their finish
// handlers to the pivot before the modifier manager (and later the unlock panel and flint and steel),
// because those read the active tool and the default modifier that the tools' handlers set.
#pragma once

enum ExecutionOrder : int { game_manager_order = -100, tool_order = -95, modifier_manager_order = -90 };
