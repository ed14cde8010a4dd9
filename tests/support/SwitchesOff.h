// For drawing tests: the display switches all off, so that a test switches on
// only what it looks at.
#pragma once

#include "T_Transformation3d.h"
#include "Tuvalind_Switches.h"

inline TTuvaPaintSettings SwitchesOff() {
  TTuvaPaintSettings s;
  for (const TTuvaSwitch& sw : kTuvaSwitches) s.*sw.Field = false;
  return s;
}
