// Conversion of points between coordinate reference systems through PROJ.
#include "R_CoordTransform.h"

#include <proj.h>

#include <cmath>

namespace {

// These deleters hand PROJ objects back to PROJ's own destroy calls, so the unique_ptr aliases
// below release a context or an operation on every return path, including the early error returns
// in Create and CrsAreaOfUse.
struct TContextDeleter {
  void operator()(PJ_CONTEXT* ctx) const { proj_context_destroy(ctx); }
};
struct TPjDeleter {
  void operator()(PJ* pj) const { proj_destroy(pj); }
};
using TContext = std::unique_ptr<PJ_CONTEXT, TContextDeleter>;
using TPj = std::unique_ptr<PJ, TPjDeleter>;

// A context of its own for each user, so that nothing is shared between
// threads, and silent: failures come back as error texts, not on standard error.
TContext NewContext() {
  TContext ctx(proj_context_create());
  if (ctx) proj_log_level(ctx.get(), PJ_LOG_NONE);
  return ctx;
}

// The result is what, followed by ": " and PROJ's text for the context's last error code; with
// code 0, or no text for the code, what is returned alone.
std::string ErrorText(PJ_CONTEXT* ctx, const char* what) {
  const int code = proj_context_errno(ctx);
  const char* reason = code != 0 ? proj_context_errno_string(ctx, code) : nullptr;
  return reason ? std::string(what) + ": " + reason : std::string(what);
}

}  // namespace

// Op is declared after Ctx, so it is destroyed first, while the context it was created in still
// exists.
struct TCoordTransform::TState {
  TContext Ctx;
  TPj Op;
};

TCoordTransform::TCoordTransform(std::unique_ptr<TState> state) : FState(std::move(state)) {}

TCoordTransform::~TCoordTransform() = default;

std::unique_ptr<TCoordTransform> TCoordTransform::Create(const std::string& from,
                                                         const std::string& to,
                                                         std::string& error) {
  auto state = std::make_unique<TState>();
  state->Ctx = NewContext();
  if (!state->Ctx) {
    error = "PROJ cannot start";
    return nullptr;
  }
  PJ_CONTEXT* ctx = state->Ctx.get();
  // This raw operation is local and freed when Create returns; only its normalized copy is kept in
  // the state.
  const TPj op(proj_create_crs_to_crs(ctx, from.c_str(), to.c_str(), nullptr));
  if (!op) {
    error = ErrorText(ctx, ("no conversion from " + from + " to " + to).c_str());
    return nullptr;
  }
  // Longitude or easting first, whatever order the systems' definitions give.
  state->Op.reset(proj_normalize_for_visualization(ctx, op.get()));
  if (!state->Op) {
    error = ErrorText(ctx, ("no conversion from " + from + " to " + to).c_str());
    return nullptr;
  }
  return std::unique_ptr<TCoordTransform>(new TCoordTransform(std::move(state)));
}

bool TCoordTransform::Convert(TCrsPoint& p, std::string& error) {
  if (!std::isfinite(p.E) || !std::isfinite(p.N) || !std::isfinite(p.H)) {
    error = "the point has no finite coordinates";
    return false;
  }
  // The error code is reset first, so that a code left over from an earlier point is not reported
  // for this one.
  proj_errno_reset(FState->Op.get());
  const PJ_COORD out = proj_trans(FState->Op.get(), PJ_FWD, proj_coord(p.E, p.N, p.H, 0));
  // A failed conversion shows as non-finite or HUGE_VAL coordinates; p is then left unchanged.
  if (!std::isfinite(out.xyz.x) || !std::isfinite(out.xyz.y) || !std::isfinite(out.xyz.z) ||
      out.xyz.x == HUGE_VAL) {
    const int code = proj_errno(FState->Op.get());
    const char* reason = code != 0 ? proj_context_errno_string(FState->Ctx.get(), code) : nullptr;
    error =
        std::string("the point cannot be converted") + (reason ? std::string(": ") + reason : "");
    return false;
  }
  // Only three components are kept; the fourth, passed in as 0, is dropped.
  p = {out.xyz.x, out.xyz.y, out.xyz.z};
  return true;
}

bool CrsAreaOfUse(const std::string& crs, TAreaOfUse& area, std::string& error) {
  // Each call uses a fresh context, destroyed on return, so nothing is shared between calls.
  const TContext ctx = NewContext();
  if (!ctx) {
    error = "PROJ cannot start";
    return false;
  }
  const TPj obj(proj_create(ctx.get(), crs.c_str()));
  if (!obj) {
    error = ErrorText(ctx.get(), ("unknown reference system " + crs).c_str());
    return false;
  }
  const char* name = nullptr;
  // A west bound of -1000 counts as no area known, even when the call itself succeeds.
  if (!proj_get_area_of_use(ctx.get(), obj.get(), &area.West, &area.South, &area.East, &area.North,
                            &name) ||
      area.West == -1000) {
    error = "no area of use known for " + crs;
    return false;
  }
  return true;
}
