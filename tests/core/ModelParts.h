// Entries of a survey model written in one line, for the model tests.
#pragma once

#include <string>

#include "Tuvalind_File.h"

// A station with its name and coordinates, the rest as a new entry has it.
inline TMainPoint Station(const std::string& name, double y, double x, double h) {
  TMainPoint p;
  p.Name = name;
  p.Coord = {y, x, h};
  return p;
}
