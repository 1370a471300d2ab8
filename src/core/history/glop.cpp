/*
 * Gives each history kind its lowercase name, and "none" for any value no case matches.
 */
#include "core/history/glop.h"

namespace lumetta {

const char* HistoryKindName(HistoryKind kind) {
  switch (kind) {
    case HistoryKind::kEffect:
      return "effect";
    case HistoryKind::kSize:
      return "size";
    case HistoryKind::kCrop:
      return "crop";
    case HistoryKind::kGeom:
      return "geom";
    case HistoryKind::kNone:
      break;
  }
  return "none";
}

}  // namespace lumetta
