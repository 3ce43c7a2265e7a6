#pragma once
// The pictures of an image list: a picture's file, or, for the keys the
// screens give without a file, the picture drawn here (tick boxes, sort
// arrows, authorised and not authorised marks).
#include <QIcon>

#include <string>

namespace ui {
class ImageList;
}

namespace uiqt {

// The picture at `index` (from 1) of the list; a null icon when its file is
// missing and its key is none of the drawn ones.
QIcon PictureOf(const ui::ImageList& images, int index);
// The picture drawn here for a key (the image lists' keys above, and the
// keys a button names without a list: "RELATORIO", "AGRUPADOR", "SAIR",
// "ADICIONAR", "CONSULTA", "ATUALIZAR"); null for any other key.
QIcon DrawnPicture(const std::string& key);

} // namespace uiqt
