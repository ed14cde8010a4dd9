// Option values shared by the verbs that draw the 3-D view (render, export):
// numbers read the same on every locale and the display switches by name.
#pragma once

#include <string_view>
#include <vector>

#include "T_Transformation3d.h"

// The whole text as a finite number.
bool ParseDouble(std::string_view s, double& v);

// Turns off the display switch of that name (Kvadr, SourSystem, Sit, Prumet,
// Body, Oblasti, JmenaBodu, PopiskyBodu, Povrch, Meritko, Ruzice; A–Z in any
// case); false for an unknown name.
bool SwitchOff(std::string_view name, TTuvaPaintSettings& s);

// The parts of a list separated by sep, empty parts included.
std::vector<std::string_view> Split(std::string_view s, char sep);
