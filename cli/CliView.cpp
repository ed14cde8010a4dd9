// Reading the camera's angles and the display switches of the command line.
#include "CliView.h"

#include <string>
#include <string_view>

#include "CliValues.h"
#include "CliVerbs.h"
#include "Tuvalind_Switches.h"

int ReadCliAngles(const TCliArgs& args, std::optional<double>& hor, std::optional<double>& vert) {
  double value = 0;
  if (const std::string* v = args.Value("--hor")) {
    // --hor has no range check, so any finite angle is kept.
    if (!ParseCliDouble(*v, value)) return args.Bad("bad angle: " + *v);
    hor = value;
  }
  if (const std::string* v = args.Value("--vert")) {
    if (!ParseCliDouble(*v, value) || value < -90 || value > 90)
      return args.Bad("bad angle (-90 to 90): " + *v);
    vert = value;
  }
  return kExitOk;
}

int ReadCliSwitches(const TCliArgs& args, TTuvaPaintSettings& settings) {
  // The --off lists are applied before the --on lists. "--off Sit,Body --on Sit" leaves Sit on and
  // Body off. The first unknown name ends the loop with the usage status.
  for (const bool on : {false, true})
    for (const std::string& list : args.Values(on ? "--on" : "--off"))
      for (std::string_view name : SplitCliList(list, ','))
        if (const TTuvaSwitch* sw = FindSwitch(name))
          settings.*sw->Field = on;
        else
          return args.Bad("unknown switch: " + std::string(name));
  return kExitOk;
}
