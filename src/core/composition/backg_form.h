#pragma once

#include <functional>
#include <string>

#include "core/document/document.h"
#include "core/forms/form.h"

namespace lumetta {

// "Background Settings": what the simple borders are filled with, a solid
// color, a two-color gradient or a tiled texture. Its choices persist while
// the program runs; the borders read them when they are drawn.
class TBackg : public Form {
 public:
  TBackg(Services& services, const Document& document, const std::string& data_folder);

  // Also the click handler of SK, GK and TK.
  void FormActivate() override;
  // Enables each kind's controls when its radio button is checked.
  void CheckBut();
  // OK: the selected texture becomes TeName; the owner's `on_confirmed`
  // follows (the borders preview again).
  void Button1Click();
  void Button2Click();
  void ColClick();
  void Col1Click();
  void Col2Click();

  // Covers `target` with the chosen texture at the chosen size. Without a
  // chosen texture it says so and leaves the target alone.
  void TextureIt(Bitmap32& target);
  // Fills `canvas` by the checked kind: SK, else GK, else TK.
  void FillBackground(Bitmap32& canvas);

  RadioButton SK{"Solid Color", "Kind", true};
  ColorPanel SColor{0xFFFFFF};  // the solid color
  Button Col;                   // picks SColor
  RadioButton GK{"Gradient", "Kind"};
  DropDown GradType{{"Vertical", "Horizontal"}, 0};  // top to bottom, left to right
  ColorPanel GC1{0xFFFFFF};                          // where the gradient starts
  Button Col1;                                       // picks GC1
  ColorPanel GC2{0xFF0000};                          // where it ends: pure blue
  Button Col2;                                       // picks GC2
  RadioButton TK{"Texture", "Kind"};
  // The tile width: the texture's own, or a share of the picture width.
  DropDown RTX{{"Actual Size", "10%", "15%", "20%", "25%"}, 2};
  ItemList DAVIS;  // the textures, 43-pixel thumbnails
  Edit TeName;     // hidden: the chosen texture's full path
  Button Button1{"OK"};
  Button Button2{"Cancel"};

  // Set by the owner: runs after OK has stored the texture.
  std::function<void()> on_confirmed;

 private:
  // `FormCreate`: the lists' first items and the texture grid.
  void FormCreate(const std::string& data_folder);
  void PickColor(ColorPanel& panel);
  // The tile width the size item gives for a target `target_width` wide.
  int TileWidth(int target_width) const;

  const Document& doc_;
};

}  // namespace lumetta
