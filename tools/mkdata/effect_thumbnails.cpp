#include "effect_thumbnails.h"

#include <cstdio>
#include <filesystem>

#include "core/effects/catalog.h"
#include "core/io/picture_files.h"
#include "sample_photo.h"

namespace mkdata {
namespace {

// Effects run on a photo five times the thumbnail's size, so that those
// measured in pixels (spray, wave, blur) look as they do on a real photo.
constexpr int kShrink = 5;

// A document of the photo alone: no layer, and no undo, since nothing in a
// batch run is ever taken back.
class PhotoHost : public lumetta::EffectHost {
 public:
  explicit PhotoHost(std::string data_folder) : data_folder_(std::move(data_folder)) {}

  lumetta::Bitmap32 photo;

  lumetta::Bitmap32& MainPicture() override { return photo; }
  lumetta::Bitmap32* SelectedLayerBitmap() override { return nullptr; }
  void RecordEffectUndo() override {}
  void RecordMainPictureUndo() override {}
  lumetta::EffectWorkspace& Workspace() override { return workspace_; }
  void PictureChanged() override {}
  lumetta::WinColor AllColor() const override { return all_color_; }
  void SetAllColor(lumetta::WinColor color) override { all_color_ = color; }
  std::string DataFolder() const override { return data_folder_; }

 private:
  std::string data_folder_;
  lumetta::EffectWorkspace workspace_;
  lumetta::WinColor all_color_ = lumetta::kSepiaColor;
};

// The mean of each kShrink x kShrink block: a clean, unaliased small copy.
lumetta::Bitmap32 Shrunk(const lumetta::Bitmap32& big) {
  lumetta::Bitmap32 small(big.Width() / kShrink, big.Height() / kShrink);
  for (int y = 0; y < small.Height(); ++y)
    for (int x = 0; x < small.Width(); ++x) {
      std::uint32_t r = 0, g = 0, b = 0;
      for (int dy = 0; dy < kShrink; ++dy)
        for (int dx = 0; dx < kShrink; ++dx) {
          const lumetta::Color32 c = big.Row(y * kShrink + dy)[x * kShrink + dx];
          r += lumetta::RedOf(c), g += lumetta::GreenOf(c), b += lumetta::BlueOf(c);
        }
      const std::uint32_t n = kShrink * kShrink;
      small.Row(y)[x] = lumetta::MakeColor32((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n);
    }
  return small;
}

}  // namespace

void WriteEffectThumbnails(const std::string& folder) {
  const lumetta::Bitmap32 photo =
      DrawSamplePhoto(lumetta::kThumbnailWidth * kShrink, lumetta::kThumbnailHeight * kShrink);
  PhotoHost host(folder);
  for (int c = 0; c < static_cast<int>(lumetta::kEffectCategories.size()); ++c) {
    const lumetta::EffectCategory& category =
        lumetta::kEffectCategories[static_cast<std::size_t>(c)];
    const std::filesystem::path out = std::filesystem::path(folder) / category.folder;
    std::filesystem::create_directories(out);
    for (int i = 0; i < category.thumbnails; ++i) {
      host.photo = photo;
      lumetta::RunCatalogEffect(host, c, i, lumetta::PresetColor(i), 70);
      char name[16];
      std::snprintf(name, sizeof name, "%02d.jpg", i);
      lumetta::SaveJpeg(Shrunk(host.photo), (out / name).string(), 90);
    }
  }
}

}  // namespace mkdata
