// The verb "render": one frame of the 3-D view of a survey written as a PNG
// or SVG picture, with the main window's opening view unless told otherwise.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "CliModel.h"
#include "CliValues.h"
#include "CliVerbs.h"
#include "Tuvalind_FreshView.h"
#include "Tuvalind_Render.h"
#include "Tuvalind_Switches.h"

namespace {

int RunRender(TCliArgs& args) {
  if (!args.Parse(
          {{"--size"}, {"--hor"}, {"--vert"}, {"--zoom"}, {"--center"}, {"--section"}, {"--off"}},
          2))
    return kExitUsage;
  const std::string& out = args.Positional()[1];
  int width = 1004, height = 604;
  if (const std::string* v = args.Value("--size"); v && !ParseCliSize(*v, width, height))
    return args.Bad(BadCliSize(*v));
  double hor = 0, vert = 0, zoom = 0;
  const std::string* horText = args.Value("--hor");
  if (horText && !ParseCliDouble(*horText, hor)) return args.Bad("bad angle: " + *horText);
  const std::string* vertText = args.Value("--vert");
  if (vertText && (!ParseCliDouble(*vertText, vert) || vert < -90 || vert > 90))
    return args.Bad("bad angle (-90 to 90): " + *vertText);
  const std::string* zoomText = args.Value("--zoom");
  if (zoomText && (!ParseCliDouble(*zoomText, zoom) || !(zoom > 0)))
    return args.Bad("bad zoom (pixels per metre above 0): " + *zoomText);
  TMapCoordF3d center;
  const std::string* centerText = args.Value("--center");
  if (centerText) {
    const auto parts = SplitCliList(*centerText, ',');
    if (parts.size() != 3 || !ParseCliDouble(parts[0], center.Y) ||
        !ParseCliDouble(parts[1], center.X) || !ParseCliDouble(parts[2], center.H))
      return args.Bad("bad centre (Y,X,H): " + *centerText);
  }
  TTuvaPaintSettings settings = DefaultPaintSettings;
  for (const std::string& list : args.Values("--off"))
    for (std::string_view name : SplitCliList(list, ','))
      if (const TTuvaSwitch* sw = FindSwitch(name))
        settings.*sw->Field = false;
      else
        return args.Bad("unknown switch: " + std::string(name));
  if (RenderFormatOf(out) == TRenderFormat::Unknown)
    return args.Bad("OUT must end in .png or .svg: " + out);

  TCliModel model;
  if (const int status = LoadCliModel(args, model); status != kExitOk) return status;
  TTuvaProjection proj = FreshViewAnimated(model.File.Bounds, width);
  if (model.Section >= 0) {
    settings.SelSection = model.Section;
    proj.Center = model.File.MainSections[model.Section].Coord;
  }
  if (centerText) proj.Center = center;
  if (horText) proj.Hor = hor;
  if (vertText) proj.Vert = vert;
  if (zoomText) proj.Zoom = zoom;

  const std::string error =
      RenderToFile(out, width, height, model.Elements, model.File.Bounds, proj, settings);
  if (!error.empty()) {
    std::fprintf(stderr, "tuvalind-cli render: %s: %s\n", out.c_str(), error.c_str());
    return kExitFailure;
  }
  return kExitOk;
}

const TCliVerb kRender("render",
                       "FILE OUT.png|OUT.svg [--size WxH] [--hor DEG] [--vert DEG] "
                       "[--zoom PX_PER_M] [--center Y,X,H] [--section NAME] "
                       "[--off SWITCH[,SWITCH...]]",
                       RunRender);

}  // namespace
