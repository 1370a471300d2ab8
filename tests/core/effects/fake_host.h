#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/effects/effect_host.h"
#include "core/effects/preview_history.h"
#include "testing/pictures.h"

namespace lumetta::testing {

// A document of a main picture and at most one (selected) layer, with a
// one-slot undo as the editor keeps it, and data pictures served from memory.
// A data name it does not hold goes to the real loader in a folder that does
// not exist, which raises the loader's error naming the file.
class FakeHost : public EffectHost, public PreviewHistory {
 public:
  struct Snapshot {
    bool of_main;
    Bitmap32 bitmap;
  };

  Bitmap32 main;
  std::optional<Bitmap32> layer;
  EffectWorkspace workspace;
  WinColor all_color = kSepiaColor;
  std::string data_folder = "/nonexistent-lumetta-data";
  std::map<std::string, Bitmap32> data;
  std::vector<std::string> loaded;  // data names asked for, in order
  std::optional<Snapshot> undo;     // empty: kind "none"
  int undo_runs = 0;
  int preview_pending = 0;
  int changes = 0;

  Bitmap32& MainPicture() override { return main; }
  Bitmap32* SelectedLayerBitmap() override { return layer ? &*layer : nullptr; }
  void RecordEffectUndo() override { undo = Snapshot{!layer, layer ? *layer : main}; }
  void RecordMainPictureUndo() override { undo = Snapshot{true, main}; }
  EffectWorkspace& Workspace() override { return workspace; }
  void PictureChanged() override { ++changes; }
  WinColor AllColor() const override { return all_color; }
  void SetAllColor(WinColor color) override { all_color = color; }
  std::string DataFolder() const override { return data_folder; }
  Bitmap32 LoadDataPicture(const std::string& relative) override {
    loaded.push_back(relative);
    if (auto it = data.find(relative); it != data.end()) return it->second;
    return EffectHost::LoadDataPicture(relative);
  }

  void Undo() override {
    ++undo_runs;
    if (!undo) return;
    (undo->of_main ? main : *layer) = undo->bitmap;
    undo.reset();
  }
  void CommitUndo() override { undo.reset(); }
  int PreviewPending() const override { return preview_pending; }
  void SetPreviewPending(int value) override { preview_pending = value; }
  const Bitmap32* MainPictureSnapshot() const override {
    return undo && undo->of_main ? &undo->bitmap : nullptr;
  }
};

// A picture of one color.
inline Bitmap32 Solid(int w, int h, Color32 color) {
  Bitmap32 b(w, h);
  b.Clear(color);
  return b;
}

// Smooth colors that differ in every pixel and channel, opaque.
inline Bitmap32 Gradient(int w, int h, std::uint32_t seed = 0) {
  Bitmap32 b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.Row(y)[x] = MakeColor32((x * 255 / (w > 1 ? w - 1 : 1) + seed) & 0xFF,
                                (y * 255 / (h > 1 ? h - 1 : 1) + 3 * seed) & 0xFF,
                                ((x * 7 + y * 13) * 3 + seed) & 0xFF);
  return b;
}

}  // namespace lumetta::testing
