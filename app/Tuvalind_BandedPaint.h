// The frame painted on several threads: the depth order, the label boxes and
// where each element draws are worked out once, then the picture is split into
// bands of rows, each band's thread finds the drawing calls that change its
// rows and paints them into its own image, and the bands are put together
// into one image.
// The picture is the single-thread painter's, pixel for pixel.
#pragma once

#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

#include "TQtCanvas.h"
#include "T_BandWorkers.h"
#include "T_Transformation3d.h"
#include "Tuvalind_File.h"
#include "Tuvalind_FramePlan.h"

class TBandedPainter {
 public:
  // bands ≥ 1; DefaultBands() uses every core, up to a few.
  explicit TBandedPainter(int bands = DefaultBands());
  static int DefaultBands();

  // Paints the frame into an image of width × height pixels and returns it
  // (null when the size is empty or cannot be allocated). The records stay
  // where they are: the painter keeps its own list of them and leaves it in
  // the frame's depth order (Plan().Order), where TuvaPaint moves the records
  // themselves; the next frame's sort starts from that list. Moving 240-byte
  // records into each frame's order cost a tenth of a frame.
  const QImage& Paint(int width, int height, TElements& elements, const TMapCube3d& bounds,
                      const TTuvaProjection& projection, const TTuvaPaintSettings& settings);
  // Paint in two steps: the frame painted in the bands' images (false when
  // there is no picture), then put together into one image.
  bool Render(int width, int height, TElements& elements, const TMapCube3d& bounds,
              const TTuvaProjection& projection, const TTuvaPaintSettings& settings);
  const QImage& Picture();
  // Draws the frame Render painted at the top left of the painter's device,
  // each band's rows from its own image: a window showing the frame needs no
  // image put together first.
  void Show(QPainter& painter) const;

  // Forgets what belonged to the survey shown: the prepared texts of every
  // band and the list (another survey is shown; its list starts in the order
  // of its vector).
  void ForgetSurvey();
  // Moves the records into the painter's list order, which then is the
  // vector's own: before work that reorders the vector itself, such as
  // TuvaPaint, so that it starts from the order on the screen and the
  // painter's next frame from the order it leaves.
  void PutInOrder(TElements& elements);
  // The canvas of the first band: it measures the labels and keeps the
  // prepared texts of the rows it paints.
  const TQtCanvas& Canvas() const { return *FBands.front().Canvas; }
  int Bands() const { return static_cast<int>(FBands.size()); }
  // The last frame's plan.
  const TFramePlan& Plan() const { return FPlan; }
  // The elements and shadow segments the last frame drew, over all bands (an
  // item drawn in two bands counts twice).
  size_t DrawnElements() const;
  size_t DrawnShadows() const;

 private:
  struct TBand {
    QImage Image;  // the first band's image is the whole picture
    std::unique_ptr<TQtCanvas> Canvas;
    int First = 0, Last = -1;  // rows of this band, both included
    TRowPlan Rows;             // what the band draws
    double Seconds = 0;        // the time it took
  };
  bool Resize(int width, int height);
  void SplitRows(int height);
  void CountRowWork();

  std::vector<TBand> FBands;
  bool FComposed = false;  // the first band's image holds the whole picture
  TFramePlan FPlan;
  std::vector<double> FRowWork;  // the last frame's time by row
  // Qt's raster engine hands each large batch of spans drawn on a thread
  // outside its global thread pool to that pool's threads and waits for them;
  // with every core already painting a band, that costs far more than the
  // fill (some 30 % of a frame's processor time). Threads of the pool fill
  // their spans themselves, so the workers run on threads of the pool, which
  // is widened by as many for as long as the painter lives, leaving Qt its
  // usual room.
  struct TPoolRoom {
    explicit TPoolRoom(int threads);
    ~TPoolRoom();
    const int Threads;
  } FPoolRoom;
  // The bands' painters, on threads of the pool; after the room and the
  // bands, so that their loops end first.
  TBandWorkers FWorkers;
  // The parts of the plan, which draws nothing: the caller's thread takes one.
  TBandWorkers FPlanWorkers;
};
