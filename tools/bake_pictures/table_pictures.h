// Every picture the screens' control tables show as they open, at the size in pixels they show
// it at: the sizes the build bakes besides the designed ones.
#pragma once

#include <QSize>
#include <QString>
#include <string>
#include <vector>

namespace tv::pictures {

struct TablePicture {
  QString asset;
  QSize size;
  std::string where;  // "screen control"
};

std::vector<TablePicture> tablePictures();

}  // namespace tv::pictures
