#pragma once

#include <string>

#include "core/composition/album_form.h"
#include "core/composition/background_panel.h"
#include "core/decoration/decoration_panel.h"
#include "core/decoration/svch_form.h"
#include "core/document/document.h"
#include "core/forms/controls.h"
#include "core/forms/form.h"
#include "core/history/history.h"

namespace lumetta {

// The perspective templates of the "Composition" tab: the photo set in
// perspective, with round corners, a glow or a shadow, on the background
// the tab's background choice paints. A panel object owned by the main
// window; it registers its controls on that form. It lives with the shell
// because it draws with the decoration's glow and shadow.
class CompositionPanel {
 public:
  struct Parts {
    Document& document;
    History& history;
    EffectHost& host;
    BackgroundPanel& background;
    TAlbum& album;
    // The shadow's size and blur, and the glow's width.
    const DecorationPanel& decoration;
    const TSVCH& glow;
  };
  CompositionPanel(Form& form, Parts parts);
  CompositionPanel(const CompositionPanel&) = delete;
  CompositionPanel& operator=(const CompositionPanel&) = delete;

  // The deferred start-up step's list of "Captions": the thumbnails, the
  // first one selected.
  void FillTemplates(const std::string& folder, const std::vector<std::string>& names);

  // Preview: takes back the last preview and composes the photo.
  void Button13Click();
  // Apply and Cancel.
  void Button6Click() { parts_.history.Commit(); }
  void Button21Click() { parts_.history.Undo(); }
  // "Glowing" excludes the other two.
  void PRoundClick();
  void SvechPClick();

  ItemList CPVIS;  // the templates' thumbnails
  CheckBox PRound{"Round Corners"};
  CheckBox ShadP{"Shadow"};
  CheckBox SvechP{"Glowing"};
  Button Button19{"Preview"};
  Button Button23{"Apply"};
  Button Button24{"Cancel"};

 private:
  struct Inputs;
  Inputs Prepare() const;
  void Compose(const Inputs& inputs);
  void PaintBackground(const Inputs& inputs);

  Parts parts_;
};

}  // namespace lumetta
