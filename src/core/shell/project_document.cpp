#include "core/shell/project_document.h"

#include <exception>
#include <vector>

#include "core/io/project_file.h"

namespace lumetta {
namespace {

ProjectSlot SlotOf(const PositionedLayer& layer) {
  const BitmapLayer* picture = AsBitmapLayer(&layer);
  if (!picture) return std::nullopt;
  // Every layer scales with the view, so the flag is always set.
  return ProjectLayer{picture->bitmap, picture->location, true, picture->cropped};
}

// The layers came top first: turning the stack over puts them back in their
// saved order, and selecting the topmost brings the band back on top.
void FinishStack(Document& doc) {
  LayerCollection& layers = doc.Layers();
  for (int i = 0; i < layers.Count(); ++i) layers.SetIndex(*layers.At(i), 0);
  doc.SelectLayer(nullptr);
  if (layers.Count() > 0) {
    PositionedLayer* top = layers.At(layers.Count() - 1);
    if (top == doc.RubberBand() && layers.Count() > 1) top = layers.At(layers.Count() - 2);
    if (top != doc.RubberBand()) doc.SelectLayer(top);
  }
  doc.Changed();
}

}  // namespace

std::vector<ProjectSlot> ProjectSlots(const Document& doc) {
  std::vector<ProjectSlot> slots;
  const LayerCollection& layers = doc.Layers();
  for (int i = 0; i + 1 < layers.Count(); ++i) slots.push_back(SlotOf(*layers.At(i)));
  return slots;
}

void SaveDocumentProject(const Document& doc, const std::string& path) {
  SaveProjectFile(path, doc.MainPicture(), ProjectSlots(doc));
}

void ReadDocumentProject(Document& doc, const std::string& path) {
  ProjectSink sink;
  sink.main_picture = [&doc](Bitmap32 picture) { doc.ReplaceMainPicture(std::move(picture)); };
  sink.layer = [&doc](ProjectLayer read) {
    BitmapLayer& layer = doc.AddBitmapLayer();
    layer.bitmap = std::move(read.bitmap);
    layer.bitmap.draw_mode = DrawMode::dmBlend;
    layer.location = read.location;
    layer.cropped = read.cropped;
    doc.SelectLayer(&layer);
  };
  try {
    ReadProjectFile(path, sink);
  } catch (...) {
    FinishStack(doc);
    throw;
  }
  FinishStack(doc);
}

}  // namespace lumetta
