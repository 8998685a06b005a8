// Pictures drawn band by band: a block, a platform or a sprite sheet row is mostly rows that are all
// opaque or all transparent, and the software renderer blends every pixel of a blended copy at two to
// three times the cost of a plain copy. Copying the opaque rows, skipping the transparent ones and
// blending only the rest gives the same pixels: blending an opaque pixel yields the pixel, blending a
// transparent one leaves the screen as it is.
#include <vector>

#include "media/media_internal.h"

namespace media_detail {
namespace {

// A band costs a renderer call of its own; shorter runs of opaque or transparent rows are blended with
// the rows around them.
constexpr int kMinBandRows = 8;

uint8_t RowKind(const SDL_Surface* surface, int y) {
  const Uint32* row =
      reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
  bool shown = false, opaque = true;
  for (int x = 0; x < surface->w; ++x) {
    const Uint32 alpha = row[x] >> 24;
    shown = shown || alpha != 0;
    opaque = opaque && alpha == 255;
  }
  return opaque ? kTileOpaque : shown ? kTileShown : kTileHidden;
}

}  // namespace

RowBands FindRowBands(const SDL_Surface* surface) {
  std::vector<RowBand> runs;
  for (int y = 0; y < surface->h; ++y) {
    const uint8_t kind = RowKind(surface, y);
    if (!runs.empty() && runs.back().kind == kind) {
      runs.back().bottom = y + 1;
    } else {
      runs.push_back(RowBand{y, y + 1, kind});
    }
  }
  std::vector<RowBand> bands;
  for (RowBand run : runs) {
    if (run.bottom - run.top < kMinBandRows) run.kind = kTileShown;
    if (!bands.empty() && bands.back().kind == run.kind) {
      bands.back().bottom = run.bottom;
    } else {
      bands.push_back(run);
    }
  }
  RowBands out;
  if (bands.size() > kMaxRowBands || (bands.size() == 1 && bands[0].kind == kTileShown)) return out;
  for (const RowBand& b : bands) out.band[out.count++] = b;
  return out;
}

bool DrawRowBands(TextureSlot& slot, const SDL_Rect& source, int x, int y) {
  if (!drawShortcuts || slot.rowBands.count == 0 || slot.blend != SDL_BLENDMODE_BLEND) return false;
  if (slot.alpha != 255 || slot.r != 255 || slot.g != 255 || slot.b != 255) return false;
  if (video.drawTarget != video.backBuffer || !SoftwareRenderer()) return false;
  const int sourceBottom = source.y + source.h;
  for (int i = 0; i < slot.rowBands.count; ++i) {
    const RowBand& band = slot.rowBands.band[i];
    const int top = SDL_max(band.top, source.y), bottom = SDL_min(band.bottom, sourceBottom);
    if (bottom <= top || band.kind == kTileHidden) continue;
    const SDL_BlendMode blend = band.kind == kTileOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SetTextureStates(slot, blend, 255, 255, 255, 255, slot.scale);
    const SDL_Rect part{source.x, top, source.w, bottom - top};
    const SDL_Rect dest{x, y + top - source.y, source.w, bottom - top};
    SDL_RenderCopy(video.renderer, slot.texture, &part, &dest);
  }
  return true;
}

}  // namespace media_detail
