#pragma once

#include "core/io/metafile_renderer.h"

namespace lumetta {

// Draws played metafiles with QPainter: antialiased shapes, Qt's fonts for the
// files' fonts, smooth scaling of their pictures.
class QtMetafileRenderer : public MetafileRenderer {
 public:
  void Render(const MetafileScene& scene, Bitmap32& target) override;
};

// Makes the metafile readers (LoadFromFile for .emf and .wmf) draw with Qt.
// The application and the command-line tool call it once at start-up, after
// creating their QGuiApplication.
void InstallQtMetafileRenderer();

}  // namespace lumetta
