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
  std::optional<Snapshot> redo;
  int undo_runs = 0;
  std::uint64_t undo_records = 0;
  bool holds_preview = false;
  int changes = 0;

  Bitmap32& MainPicture() override { return main; }
  Bitmap32* SelectedLayerBitmap() override { return layer ? &*layer : nullptr; }
  void RecordEffectUndo() override { Record({!layer, layer ? *layer : main}); }
  void RecordMainPictureUndo() override { Record({true, main}); }
  void Record(Snapshot snapshot) {
    undo = std::move(snapshot);
    ++undo_records;
    holds_preview = false;
  }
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
    holds_preview = false;
    if (!undo) return;
    Bitmap32& target = undo->of_main ? main : *layer;
    redo = Snapshot{undo->of_main, target};
    target = undo->bitmap;
    undo.reset();
  }
  void Redo() override {
    if (!redo) return;
    Bitmap32& target = redo->of_main ? main : *layer;
    Record({redo->of_main, target});
    target = redo->bitmap;
    redo.reset();
  }
  void TakeBack() override {
    std::optional<Snapshot> kept = redo;
    Undo();
    redo = std::move(kept);
  }
  std::uint64_t UndoRecords() const override { return undo_records; }
  void BeginCommand() override {}
  void EndCommand() override {}
  void CommitUndo() override {
    undo.reset();
    holds_preview = false;
  }
  bool UndoHoldsPreview() const override { return holds_preview && undo.has_value(); }
  void MarkPreview() override { holds_preview = true; }
  const Bitmap32* MainPictureSnapshot() const override {
    return undo && undo->of_main ? &undo->bitmap : nullptr;
  }
};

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
