#pragma once

#include "core/forms/controls.h"

namespace lumetta {

// The start panel `Start` that fills the side panel until the first picture
// shows: two headings, the new-project link, the recent links (RecentFiles
// owns those) and the link that opens another document. Links are drawn
// underlined in RecentFiles::kLinkColor with a hand cursor.
struct StartPanel {
  Panel start{"Начало работы"};             // `Start`: the whole start panel
  Label create_collage{"Создать коллаж"};   // heading over the new-project link
  Label new_project{"Новый проект"};        // link: the new-project page
  Label open_project{"Открыть проект"};     // heading over the recent links
  Label other_document{"Другой документ"};  // link: File, Open
};

}  // namespace lumetta
