// Labels without overlap on a synthetic survey of about 34 000 stations (11 400
// survey stations with two wall stations each, some 200 sections), in the
// 1004 × 564 paint box of the viewer, seen whole as the opening view ends,
// with station names, captions and section labels on. Four runs: a frame
// with every label drawn, the same frame with BezPrekryvu on, the frame with
// no labels at all (what the placement adds is the difference), and a bare
// QPainter loop that draws the same shots and every label box the plain way
// (measure, fill, draw the text). The figures asked for: the frame with
// BezPrekryvu against the frame with all labels (below 1: leaving labels out
// must cost less than drawing them) and against the bare loop.
#include <benchmark/benchmark.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>

#include "BenchRatios.h"
#include "BenchSyntheticModel.h"
#include "TQtCanvas.h"
#include "Tuvalind_File.h"
#include "Tuvalind_FreshView.h"
#include "Tuvalind_Paint.h"
#include "Tuvalind_Render.h"

namespace {

constexpr int kW = 1004, kH = 564;

struct TSurvey {
  TTuvaFile File;
  TElements Elements;
  TTuvaProjection Proj;
};

TSurvey& Survey() {
  static TSurvey s = [] {
    TSurvey r;
    TSyntheticCaveParams params;
    params.SurveyStations = 11400;
    r.File = SyntheticModel(params);
    r.File.Recalc();
    r.Elements = r.File.MakeElements();
    r.Proj = FreshViewAnimated(r.File.Bounds, kW, kH);
    std::printf("survey: %zu stations, %zu sections, %zu elements\n", r.File.MainPoints.size(),
                r.File.MainSections.size(), r.Elements.size());
    return r;
  }();
  return s;
}

// 0: every label, 1: labels without overlap, 2: no labels.
TTuvaPaintSettings Labels(int64_t which) {
  TTuvaPaintSettings s;
  s.Kvadr = s.SourSystem = s.Sit = s.Prumet = s.Povrch = s.Ruzice = false;
  s.BezPrekryvu = which == 1;
  if (which == 2) s.JmenaBodu = s.PopiskyBodu = s.Oblasti = false;
  return s;
}

void BM_Frame(benchmark::State& state) {
  TSurvey& survey = Survey();
  QImage image(kW, kH, QImage::Format_ARGB32_Premultiplied);
  TQtCanvas canvas(&image);  // lives across frames, as in the viewer
  const TTuvaPaintSettings settings = Labels(state.range(0));
  TTuvaProjection proj = survey.Proj;
  TuvaPaint(canvas, survey.Elements, survey.File.Bounds, proj, settings);
  for (auto _ : state) {
    proj.Hor = std::fmod(proj.Hor + 1, 360);
    TuvaPaint(canvas, survey.Elements, survey.File.Bounds, proj, settings);
  }
}

void BM_BareQPainter(benchmark::State& state) {
  TSurvey& survey = Survey();
  QImage image(kW, kH, QImage::Format_ARGB32_Premultiplied);
  QFont small(TQtCanvas::DefaultFontFamily()), large(TQtCanvas::DefaultFontFamily());
  small.setPixelSize(TQtCanvas::PixelSize(10));
  large.setPixelSize(TQtCanvas::PixelSize(12));
  const QColor bg = QColor::fromRgba(DefaultPaintSettings.Background);
  TTuvaProjection proj = survey.Proj;
  for (auto _ : state) {
    proj.Hor = std::fmod(proj.Hor + 1, 360);
    const TTransformation3d t = ViewTransformation(proj);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.fillRect(0, 0, kW, kH, bg);
    const auto pt = [&](const TMapCoordF3d& c) {
      const TPointF s = ToScreen(t, c, kW, kH);
      return QPointF(s.X, s.Y);
    };
    const auto label = [&](QPointF at, const std::string& text, const QFont& font) {
      if (text.empty()) return;
      const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
      const QFontMetricsF fm(font);
      p.setFont(font);
      p.fillRect(QRectF(at, QSizeF(fm.horizontalAdvance(s), fm.height())), bg);
      p.setPen(Qt::black);
      p.drawText(QRectF(at, QSizeF(1000, 1000)), Qt::AlignLeft | Qt::AlignTop, s);
    };
    for (const TElement& e : survey.Elements) {
      switch (e.ElementType) {
        case etMainPoint:
          label(pt(e.Origin), e.Name, small);
          label(pt(e.Origin), e.Text, small);
          break;
        case etMainSection:
          label(pt(e.Origin), e.Text, large);
          break;
        case etMainLine:
          p.setPen(QPen(Qt::black, 1));
          p.drawLine(pt(e.P1), pt(e.P2));
          break;
        default:
          break;
      }
    }
  }
}

BENCHMARK(BM_Frame)->Arg(0)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame)->Arg(2)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQPainter)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  EnsureRenderApplication();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double all = reporter.Seconds("BM_Frame/0");
  const double kept = reporter.Seconds("BM_Frame/1");
  const double none = reporter.Seconds("BM_Frame/2");
  const double bare = reporter.Seconds("BM_BareQPainter");
  PrintRatio("frame with BezPrekryvu / frame with all labels", all > 0 ? kept / all : 0, 1, true);
  std::printf("frame with BezPrekryvu / bare QPainter loop of all labels: %.3f\n",
              bare > 0 ? kept / bare : 0);
  std::printf("frame without labels / frame with BezPrekryvu: %.3f\n", kept > 0 ? none / kept : 0);
  benchmark::Shutdown();
  return 0;
}
