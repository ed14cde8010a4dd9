// The options of the view that "render" and "export" both take: the camera's
// angles and the display switches, read and refused in one way for both.
#pragma once

#include <optional>

#include "CliArgs.h"
#include "T_Transformation3d.h"

// --hor DEG and --vert DEG (-90 to 90); an angle not given stays empty.
// Returns kExitOk, or the usage status after saying what is wrong.
int ReadCliAngles(const TCliArgs& args, std::optional<double>& hor, std::optional<double>& vert);

// The switches named after --off go off, then those after --on go on.
// Returns kExitOk, or the usage status after naming an unknown switch.
int ReadCliSwitches(const TCliArgs& args, TTuvaPaintSettings& settings);
