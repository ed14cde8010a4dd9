// The command line of the verbs that draw the 3-D view (render, export):
// options and their values, numbers read the same on every locale and the
// display switches by name.
#pragma once

#include <string>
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

struct TCliOption {
  std::string Name;  // with its "--"
  std::string Value;
};

// Splits the arguments into positional ones and options, each written
// "--name value" or "--name=value". Returns the option that lacks its value,
// empty when none does.
std::string SplitArgs(const std::vector<std::string>& args, std::vector<std::string>& positional,
                      std::vector<TCliOption>& options);
