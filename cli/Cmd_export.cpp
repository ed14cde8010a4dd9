// The verb "export": a survey written as KML, GeoJSON or GPX (maps, WGS 84),
// DXF (CAD, national grid) or PDF (the printed view), chosen by OUT's extension.
#include <cstdio>
#include <optional>
#include <string>

#include "CliModel.h"
#include "CliValues.h"
#include "CliVerbs.h"
#include "CliView.h"
#include "R_TextCase.h"
#include "Tuvalind_Export.h"

namespace {

// Reads the options of the printed page into the request; returns kExitOk or
// the usage status after saying what is wrong.
int ReadPageOptions(const TCliArgs& args, TExportRequest& r) {
  // A printed survey is a plan unless told otherwise: a scale holds on paper
  // only for a plan or a profile.
  r.Camera.Hor = 0;
  r.Camera.Vert = 90;
  if (const std::string* v = args.Value("--scale");
      v && (!ParseCliDouble(*v, r.Print.Scale) || !(r.Print.Scale >= 1)))
    return args.Bad("bad scale (the N of 1 : N, at least 1): " + *v);
  if (const std::string* v = args.Value("--paper")) {
    if (SameTextAZ(*v, "A4"))
      r.Print.Paper = TPaper::A4;
    else if (SameTextAZ(*v, "A3"))
      r.Print.Paper = TPaper::A3;
    else
      return args.Bad("bad paper (A4 or A3): " + *v);
  }
  std::optional<double> hor, vert;
  if (const int status = ReadCliAngles(args, hor, vert); status != kExitOk) return status;
  r.Camera.Hor = hor.value_or(r.Camera.Hor);
  r.Camera.Vert = vert.value_or(r.Camera.Vert);
  return ReadCliSwitches(args, r.Settings);
}

int RunExport(TCliArgs& args) {
  if (!args.Parse({{"--section"}, {"--scale"}, {"--paper"}, {"--hor"}, {"--vert"}, {"--off"}}, 2))
    return kExitUsage;
  const std::string& in = args.Positional()[0];
  const std::string& out = args.Positional()[1];
  const TExportFormat format = ExportFormatOf(out);
  if (format == TExportFormat::Unknown)
    return args.Bad("OUT must end in .kml, .geojson, .gpx, .dxf or .pdf: " + out);
  const bool pageOptions = args.Has("--scale") || args.Has("--paper") || args.Has("--hor") ||
                           args.Has("--vert") || args.Has("--off");
  if (pageOptions && format != TExportFormat::Pdf)
    return args.Bad("--scale, --paper, --hor, --vert and --off apply to .pdf only");
  if (args.Has("--scale") && args.Has("--paper"))
    return args.Bad("give either --scale or --paper, not both");
  TExportRequest request;
  if (const int status = ReadPageOptions(args, request); status != kExitOk) return status;

  TCliModel model;
  if (const int status = LoadCliModel(args, model); status != kExitOk) return status;
  request.Section = model.Section;
  request.Title = SurveyTitle(in);
  const std::string error = ExportToFile(out, model.File, model.Elements, request);
  if (!error.empty()) {
    std::fprintf(stderr, "%s: %s\n", out.c_str(), error.c_str());
    return kExitFailure;
  }
  return kExitOk;
}

const TCliVerb kExport("export",
                       "FILE OUT.kml|OUT.geojson|OUT.gpx|OUT.dxf|OUT.pdf [--section NAME] "
                       "[--scale N | --paper A4|A3] [--hor DEG] [--vert DEG] "
                       "[--off SWITCH[,SWITCH...]]",
                       RunExport);

}  // namespace
