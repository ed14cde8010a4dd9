// Drawing the title block.
#include "Tuvalind_TitleBlock.h"

#include <charconv>
#include <cmath>

#include "R_SurveyGeometry.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;
// Below this length (as a share of a metre's length on the page) north
// points too steeply into the page to show a direction.
constexpr double kLeastNorth = 0.2;

}  // namespace

TPointF NorthOnPage(const TTuvaProjection& camera, const TMapCoordF3d& at) {
  const TTransformation3d t = ViewTransformation(camera);
  const double c = MeridianConvergence(at);
  // Grid north is -X; true north is turned from it by the convergence, as the
  // map rose draws it.
  const TMapCoordF3d n(at.Y - std::sin(c), at.X - std::cos(c), at.H);
  const double dx = -(t.TY(n) - t.TY(at)), dy = t.TX(n) - t.TX(at);
  const double len = std::hypot(dx, dy);
  if (!(len > kLeastNorth * camera.Zoom)) return {0, 0};
  return {static_cast<float>(dx / len), static_cast<float>(dy / len)};
}

std::string ScaleText(double scale) {
  // Whole scales print whole; a scale given with a fraction keeps one decimal.
  char buf[32];
  const double rounded = std::round(scale * 10) / 10;
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed,
                                       rounded == std::floor(rounded) ? 0 : 1);
  return "1 : " + (ec == std::errc() ? std::string(buf, end) : std::string("?"));
}

void DrawTitleBlock(TCanvas& canvas, const TRectF& box, const TTitleBlockInfo& info) {
  canvas.SetFillKind(TBrushKind::Solid);
  canvas.SetFillColor(kWhite);
  canvas.FillRect(box, 1);
  canvas.SetSolidStroke(kBlack, 1.5f);
  canvas.DrawRect(box, 1);

  // The arrow takes a square at the right end; the texts the rest in rows.
  const float side = box.Height();
  const float split = box.Right - side;
  canvas.SetStrokeThickness(1);
  canvas.DrawLine({split, box.Top}, {split, box.Bottom}, 1);
  const float row = box.Height() / 3;
  const float pad = 6;
  canvas.DrawLine({box.Left, box.Top + row}, {split, box.Top + row}, 1);
  canvas.DrawLine({box.Left, box.Top + 2 * row}, {split, box.Top + 2 * row}, 1);

  canvas.SetFillColor(kBlack);
  canvas.SetFontName({});
  auto text = [&](int r, const std::string& s, unsigned style, float size) {
    canvas.SetFontStyle(style);
    canvas.SetFontSize(size);
    canvas.FillText({box.Left + pad, box.Top + r * row, split - pad, box.Top + (r + 1) * row}, s,
                    false, 1, TTextAlign::Leading, TTextAlign::Center);
  };
  text(0, info.Title, fsBold, 12);
  text(1, "Měřítko " + ScaleText(info.Scale), fsNone, 10);
  text(2, "Datum " + info.Date, fsNone, 10);

  if (info.North.X == 0 && info.North.Y == 0) return;
  const float cx = split + side / 2, cy = box.Top + side / 2;
  const float len = side * 0.28f;
  const TPointF n = info.North;
  const TPointF across{-n.Y, n.X};
  const TPointF tip{cx + n.X * len, cy + n.Y * len};
  const TPointF tail{cx - n.X * len, cy - n.Y * len};
  const TPointF head[3] = {tip,
                           {cx + across.X * len * 0.35f, cy + across.Y * len * 0.35f},
                           {cx - across.X * len * 0.35f, cy - across.Y * len * 0.35f}};
  canvas.SetStrokeThickness(2);
  canvas.DrawLine(tail, tip, 1);
  canvas.FillPolygon(head, 3, 1);
  // "S" (sever, north) beyond the tip.
  canvas.SetFontStyle(fsBold);
  canvas.SetFontSize(10);
  const float lx = cx + n.X * len * 1.35f, ly = cy + n.Y * len * 1.35f;
  canvas.FillText({lx - 10, ly - 10, lx + 10, ly + 10}, "S", false, 1, TTextAlign::Center,
                  TTextAlign::Center);
}
