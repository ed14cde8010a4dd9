// The verb "render": one frame of the 3-D view of a survey written as a PNG
// or SVG picture, with the main window's opening view unless told otherwise.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "CliModel.h"
#include "CliValues.h"
#include "CliVerbs.h"
#include "CliView.h"
#include "Tuvalind_FreshView.h"
#include "Tuvalind_Render.h"

namespace {

int RunRender(TCliArgs& args) {
  // Every listed option takes one value. FILE and OUT are the two positional arguments.
  if (!args.Parse({{"--size"},
                   {"--hor"},
                   {"--vert"},
                   {"--zoom"},
                   {"--center"},
                   {"--section"},
                   {"--off"},
                   {"--on"}},
                  2))
    return kExitUsage;
  const std::string& out = args.Positional()[1];
  // The picture size used without --size.
  int width = 1004, height = 604;
  // All options are checked before the model is read, so a bad command line exits with the usage
  // status without opening FILE.
  if (const std::string* v = args.Value("--size"); v && !ParseCliSize(*v, width, height))
    return args.Bad(BadCliSize(*v));
  std::optional<double> hor, vert;
  if (const int status = ReadCliAngles(args, hor, vert); status != kExitOk) return status;
  double zoom = 0;
  const std::string* zoomText = args.Value("--zoom");
  // The zoom must be above 0, so "0" and "-2" are refused.
  if (zoomText && (!ParseCliDouble(*zoomText, zoom) || !(zoom > 0)))
    return args.Bad("bad zoom (pixels per metre above 0): " + *zoomText);
  TMapCoordF3d center;
  const std::string* centerText = args.Value("--center");
  if (centerText) {
    const auto parts = SplitCliList(*centerText, ',');
    // Needs exactly three finite numbers in Y,X,H order. "10,20" and "1,2,3,4" are refused.
    if (parts.size() != 3 || !ParseCliDouble(parts[0], center.Y) ||
        !ParseCliDouble(parts[1], center.X) || !ParseCliDouble(parts[2], center.H))
      return args.Bad("bad centre (Y,X,H): " + *centerText);
  }
  // Starts from the default settings, so only the switches named by --off or --on differ from
  // them.
  TTuvaPaintSettings settings = DefaultPaintSettings;
  if (const int status = ReadCliSwitches(args, settings); status != kExitOk) return status;
  // The extension is checked last among the arguments, after the switches.
  if (RenderFormatOf(out) == TRenderFormat::Unknown)
    return args.Bad("OUT must end in .png or .svg: " + out);

  TCliModel model;
  if (const int status = LoadCliModel(args, model); status != kExitOk) return status;
  // The base view is fitted to the model's bounds and the picture size. The lines below override
  // parts of it, in order.
  TTuvaProjection proj = FreshViewAnimated(model.File.Bounds, width, height);
  // A chosen section is both marked through SelSection and put at the centre of the view.
  if (model.Section >= 0) {
    settings.SelSection = model.Section;
    proj.Center = model.File.MainSections[model.Section].Coord;
  }
  // An explicit --center overrides the centre of the section.
  if (centerText) proj.Center = center;
  // The angles and the zoom replace those of the fresh view only when given.
  proj.Hor = hor.value_or(proj.Hor);
  proj.Vert = vert.value_or(proj.Vert);
  if (zoomText) proj.Zoom = zoom;

  const std::string error =
      RenderToFile(out, width, height, model.Elements, model.File.Bounds, proj, settings);
  if (!error.empty()) {
    // The message names the verb and OUT, for example "tuvalind-cli render: a.png: REASON".
    std::fprintf(stderr, "tuvalind-cli render: %s: %s\n", out.c_str(), error.c_str());
    return kExitFailure;
  }
  return kExitOk;
}

const TCliVerb kRender("render",
                       "FILE OUT.png|OUT.svg [--size WxH] [--hor DEG] [--vert DEG] "
                       "[--zoom PX_PER_M] [--center Y,X,H] [--section NAME] "
                       "[--off SWITCH[,SWITCH...]] [--on SWITCH[,SWITCH...]]",
                       RunRender);

}  // namespace
