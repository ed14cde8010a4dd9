// The banded painter. Each band's image has the whole canvas size, so every
// drawing call is rasterised with the coordinates it has on a single canvas;
// a band leaves out the calls that cannot change its rows, its canvas clips
// the drawing to about its rows (keeping them exact), and only its own rows
// are taken into the picture.
#include "Tuvalind_BandedPaint.h"

#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "Tuvalind_Paint.h"

TBandedPainter::TPoolRoom::TPoolRoom(int threads) : Threads(threads) {
  QThreadPool* pool = QThreadPool::globalInstance();
  pool->setMaxThreadCount(pool->maxThreadCount() + Threads);
}

TBandedPainter::TPoolRoom::~TPoolRoom() {
  QThreadPool* pool = QThreadPool::globalInstance();
  pool->setMaxThreadCount(pool->maxThreadCount() - Threads);
}

TBandedPainter::TBandedPainter(int bands)
    : FPoolRoom(std::max(bands, 1)),
      FWorkers(FPoolRoom.Threads,
               [](std::function<void()> loop) {
                 QThreadPool::globalInstance()->start(std::move(loop));
               }),
      FPlanWorkers(FPoolRoom.Threads) {
  FBands.resize(static_cast<size_t>(FWorkers.Parts()));
  for (TBand& band : FBands) band.Canvas = std::make_unique<TQtCanvas>();
}

int TBandedPainter::DefaultBands() {
  constexpr unsigned kMostBands = 4;
  const unsigned cores = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(cores, 1u, kMostBands));
}

void TBandedPainter::ForgetSurvey() {
  for (TBand& band : FBands) band.Canvas->ForgetTexts();
  FPlan.Order.clear();
}

void TBandedPainter::PutInOrder(TElements& elements) {
  if (FPlan.Order.size() == elements.size()) ApplyDepthOrder(elements, FPlan.Order);
  FPlan.Order.clear();
}

bool TBandedPainter::Resize(int width, int height) {
  QImage& picture = FBands.front().Image;
  if (!picture.isNull() && picture.width() == width && picture.height() == height) return true;
  for (TBand& band : FBands) {
    band.Image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    if (band.Image.isNull()) return false;
    band.Canvas->Attach(&band.Image);
  }
  return true;
}

namespace {
// The overlays and the clearing, spread over the rows, in the rough costs of
// drawing calls.
constexpr double kRowWork = 1;
}  // namespace

// Rows split so that each band takes about the same time, as the last frame
// took it: the split comes before the plan, which may mark the bands' items,
// and a turning view changes little from one frame to the next. The first
// frame of a size splits the rows evenly.
void TBandedPainter::SplitRows(int h) {
  if (FRowWork.size() != static_cast<size_t>(h)) FRowWork.assign(static_cast<size_t>(h), 0);
  double total = 0;
  for (double w : FRowWork) total += w;
  const int n = static_cast<int>(FBands.size());
  int row = 0;
  double done = 0;
  for (int k = 0; k < n; ++k) {
    TBand& band = FBands[static_cast<size_t>(k)];
    band.First = row;
    if (k == n - 1) {
      band.Last = h - 1;
      break;
    }
    // At least one row each while rows remain; an even share of the work, or
    // of the rows when there is no work to share.
    const double goal = total > 0 ? total * (k + 1) / n : 0;
    const int evenRow = h * (k + 1) / n;
    while (row < h - (n - 1 - k) && (total > 0 ? done < goal : row < evenRow))
      done += FRowWork[static_cast<size_t>(row++)];
    band.Last = row - 1;
  }
}

// The time each row took in this frame, for the split of the next: each
// band's time shared among its rows by the rough cost of what it drew in
// them. The drawing of the clipped long lines, translucent spans and texts is
// known only roughly beforehand; the time says how each band really fared.
// Where the plan marked the bands, it added up the cost of what it marked.
void TBandedPainter::CountRowWork() {
  std::fill(FRowWork.begin(), FRowWork.end(), 0);
  const bool marked = FPlan.BandsMarked;
  for (const TBand& band : FBands) {
    if (band.First > band.Last) continue;
    const size_t first = static_cast<size_t>(band.First), last = static_cast<size_t>(band.Last);
    for (size_t row = first; row <= last; ++row)
      FRowWork[row] = kRowWork + (marked ? FPlan.MarkedWork[row] : 0);
    const auto add = [&](int top, int bottom, double work) {
      FRowWork[static_cast<size_t>(WorkRow(top, bottom, band.First, band.Last))] += work;
    };
    for (const TPlannedElement& e : band.Rows.Elements)
      if (e.Work > 0) add(e.Top, e.Bottom, e.Work);
    if (!marked)
      for (const TFloorSegment& s : band.Rows.Floor) add(s.Box.Top, s.Box.Bottom, kLineWork);
    double work = 0;
    for (size_t row = first; row <= last; ++row) work += FRowWork[row];
    const double scale = band.Seconds / work;
    for (size_t row = first; row <= last; ++row) FRowWork[row] *= scale;
  }
}

size_t TBandedPainter::DrawnElements() const {
  size_t n = 0;
  for (const TBand& band : FBands) n += band.Rows.Elements.size();
  return n;
}

size_t TBandedPainter::DrawnShadows() const {
  size_t n = 0;
  for (const TBand& band : FBands) n += band.Rows.Floor.size();
  return n;
}

bool TBandedPainter::Render(int width, int height, TElements& elements, const TMapCube3d& bounds,
                            const TTuvaProjection& projection, const TTuvaPaintSettings& settings) {
  FComposed = false;
  if (width < 1 || height < 1 || !Resize(width, height)) {
    FBands.front().Image = QImage();
    return false;
  }
  SplitRows(height);
  FPlan.Bands.resize(FBands.size());
  for (size_t k = 0; k < FBands.size(); ++k) {
    FPlan.Bands[k].First = FBands[k].First;
    FPlan.Bands[k].Last = FBands[k].Last;
  }
  PlanFrame(FPlan, *FBands.front().Canvas, elements, bounds, projection, settings, &FPlanWorkers);
  FWorkers.Run([&](int k) {
    TBand& band = FBands[static_cast<size_t>(k)];
    band.Rows.Elements.clear();
    band.Rows.Floor.clear();
    if (band.First > band.Last) return;
    const auto start = std::chrono::steady_clock::now();
    PlanRows(FPlan, band.First, band.Last, band.Rows);
    band.Canvas->SetRowClip(band.First, band.Last);
    PaintPlannedRows(*band.Canvas, FPlan, band.Rows, elements, bounds, projection, settings,
                     band.First, band.Last);
    band.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  });
  CountRowWork();
  return true;
}

const QImage& TBandedPainter::Picture() {
  QImage& picture = FBands.front().Image;
  if (FComposed || picture.isNull()) return picture;
  const size_t rowBytes = static_cast<size_t>(picture.bytesPerLine());
  for (size_t k = 1; k < FBands.size(); ++k) {
    const TBand& band = FBands[k];
    for (int y = band.First; y <= band.Last; ++y)
      std::memcpy(picture.scanLine(y), band.Image.constScanLine(y), rowBytes);
  }
  FComposed = true;
  return picture;
}

void TBandedPainter::Show(QPainter& painter) const {
  for (const TBand& band : FBands) {
    if (band.Image.isNull() || band.First > band.Last) continue;
    const QRect rows(0, band.First, band.Image.width(), band.Last - band.First + 1);
    painter.drawImage(rows, band.Image, rows);
  }
}

const QImage& TBandedPainter::Paint(int width, int height, TElements& elements,
                                    const TMapCube3d& bounds, const TTuvaProjection& projection,
                                    const TTuvaPaintSettings& settings) {
  Render(width, height, elements, bounds, projection, settings);
  return Picture();
}
