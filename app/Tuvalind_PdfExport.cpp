// The PDF page through QPdfWriter.
#include "Tuvalind_PdfExport.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "CanvasWindow.h"
#include "R_SafeFile.h"
#include "TQtCanvas.h"
#include "Tuvalind_Paint.h"
#include "Tuvalind_Render.h"
#include "Tuvalind_TitleBlock.h"

namespace {

// Paper is white whatever the screen's background.
constexpr uint32_t kPaper = 0xFFFFFFFF;

}  // namespace

std::string ExportPdf(const std::string& fileName, TElements& elements, const TMapCube3d& bounds,
                      const TPdfRequest& request) {
  TPrintLayout layout;
  // A layout error returns before anything is created or drawn.
  if (std::string error = LayoutPrint(bounds, request.Camera, request.Print, layout);
      !error.empty())
    return error;
  // QPdfWriter needs a running application for its fonts.
  EnsureRenderApplication();
  // The PDF is built in memory, so the file is written only once the page is complete.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The inner scope ends the canvas and the writer before the bytes are written out.
    QPdfWriter writer(&buffer);
    // Canvas units at 96 per inch: texts and lines keep their screen sizes.
    writer.setResolution(96);
    writer.setTitle(QString::fromStdString(request.Title));
    writer.setCreator(QStringLiteral("Tuvalind"));
    // ExactMatch keeps the layout's own size instead of a nearby standard paper size.
    const QPageSize size(QSizeF(layout.PageWidthMm, layout.PageHeightMm), QPageSize::Millimeter,
                         QString(), QPageSize::ExactMatch);
    // No margins: the layout's positions are measured from the edge of the page.
    if (!writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF())))
      return "the PDF writer refused the page size";
    TQtCanvas page(&writer);
    if (!page.BeginScene()) return "cannot draw on the PDF page";
    page.Clear(kPaper);
    // The view is painted into the drawing area only, leaving room for the title block.
    TCanvasWindow drawing(page, layout.DrawingLeft, layout.DrawingTop, layout.DrawingWidth,
                          layout.DrawingHeight);
    TTuvaPaintSettings settings = request.Settings;
    // The request's background is overridden so the view matches the white page.
    settings.Background = kPaper;
    TuvaPaint(drawing, elements, bounds, layout.Projection, settings);
    TTitleBlockInfo info{request.Title, layout.Scale, request.Date,
                         NorthOnPage(layout.Projection, bounds.Center())};
    DrawTitleBlock(page, layout.TitleBlock, info);
    page.EndScene();
  }
  std::string error;
  // Only here is the target replaced; every earlier error leaves it as it was.
  if (!WriteFileReplacing(fileName, std::string_view(bytes.constData(), bytes.size()), error))
    return error;
  return {};
}
