/*
 * Composes two maps in Qt's row-vector form, so that a point goes through this map first and then
 * through `next`.
 */
#include "core/io/metafile_scene.h"

namespace lumetta {

Affine Affine::Then(const Affine& n) const {
  return {m11 * n.m11 + m12 * n.m21,      m11 * n.m12 + m12 * n.m22,
          m21 * n.m11 + m22 * n.m21,      m21 * n.m12 + m22 * n.m22,
          dx * n.m11 + dy * n.m21 + n.dx, dx * n.m12 + dy * n.m22 + n.dy};
}

}  // namespace lumetta
