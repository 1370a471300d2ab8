#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include "core/io/metafile_scene.h"

namespace lumetta {

// The scene's plain values as Qt's.
QTransform ToQt(const Affine& m);
QPainterPath ToQt(const ScenePath& path, bool winding);
QColor ToQt(Color32 c);
QPen ToQt(const ScenePen& pen);
QBrush ToQt(const SceneBrush& brush);

}  // namespace lumetta
