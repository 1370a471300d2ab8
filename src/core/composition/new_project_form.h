#pragma once

#include <cstdint>

#include "core/forms/form.h"

namespace lumetta {

// The page rectangle of the preview, in the dialog's own pixels.
struct PageShape {
  int left = 0, top = 0, width = 0, height = 0;
};

// "Новый проект": the size of a new picture, typed in pixels or in
// millimetres at a resolution, or taken from a paper or screen format. The
// picture size lives here between uses; the main window reads it on OK.
class TTemplates : public Form {
 public:
  explicit TTemplates(Services& services);

  // The picture size in pixels the dialog describes now; OK brings it up to
  // date with the boxes first.
  int PictureWidth() const { return width_; }
  int PictureHeight() const { return height_; }
  // Bytes of the picture in memory over 1024, rounded; 64 bits, since the
  // largest millimetre sizes run into trillions of bytes.
  static std::int64_t MemoryKilobytes(std::int64_t width, std::int64_t height);
  // The page rectangle for a width-over-height ratio of the boxes.
  static PageShape PageFor(double ratio);

  void ShablChange();
  void CEPChange();
  // Either size box or its arrows: the size follows once the typing pauses.
  void Edit1Change();
  void Edit2Change() { Edit1Change(); }
  void WIChanging() { Edit1Change(); }
  void HEChanging() { Edit1Change(); }
  void Edit3Change();
  void Timer1Timer();
  void Perev();
  void BookClick();
  void AlbaClick();
  void ViewPage();

  Panel TabSheet1{"Параметры страницы"};
  Label Label1{"Формат"};
  DropDown Shabl{{"Вариант пользователя", "Лист A4 (210 x 297 мм)", "Почтовая карточка",
                  "Фото 9 x 13 см ", "Фото 10 x 15 см", "Фото 15 x 21 см", "Фото 20 x 30 см",
                  "640 x 480", "800 x 600", "720 x 576 (DV)", "1024 x 768", "Квадрат 12 x 12 см"},
                 0};
  Label Label2{"Ширина"};
  NumberBox Edit1{1, 32000, 800};
  NumberArrows WI{Edit1};
  Label Label4{"Высота"};
  NumberBox Edit2{1, 32000, 600};
  NumberArrows HE{Edit2};
  Label Label5{"Единицы"};
  DropDown CEP{{"Точек", "Миллиметров"}, 0};
  Label Label3{"Точек"};  // the unit's name beside the height
  Panel GroupBox1{"Ориентация"};
  RadioButton Book{"Книжная", "orientation"};
  RadioButton Alba{"Альбомная", "orientation"};
  Label Label6{"Разрешение"};
  NumberBox Edit3{1, 1600, 72};
  NumberArrows Resol{Edit3};
  Label Label9{"Точек на дюйм"};
  Label Label8{"Размер"};
  Label Label7;  // the memory size in kilobytes, the number alone
  Label Label10{"Килобайт"};
  Panel Shape1;  // the gray area the page is drawn on
  Panel SP;      // the white page; `page` gives its rectangle
  PageShape page;
  Label Label13{
      "Если в дальнейшем Вы выберите в качестве фона готовое\n"
      "изображение из каталога или альбом, то размер\n"
      "изображения будет  изменён по размеру фона."};
  Button Button1{"Создать проект"};
  Button Button2{"Отмена"};

  static constexpr int kTimer1Interval = 50;
  // The gray area of the page preview.
  static constexpr PageShape kShape1{344, 8, 289, 305};

 private:
  void FormCreate();
  bool FormCloseQuery(ModalResult result) override;
  bool InMillimetres() const { return CEP.index == 1; }
  // The boxes show `width_` x `height_` in the chosen unit.
  void ShowSizeInUnit();
  void SetBoxes(double width, double height);
  // The pixels a box value stands for in the chosen unit.
  int BoxPixels(double value) const;
  void ShowMemorySize(std::int64_t width, std::int64_t height);
  void StopTimer();

  int width_ = 800;
  int height_ = 600;
  TimerId timer_ = 0;
  bool timer_running_ = false;
};

}  // namespace lumetta
