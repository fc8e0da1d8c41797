#pragma once

#include <QFont>

namespace knuffeloor {

// The windows' lettering: "Comic Sans MS", bold, at a size in points. Where it
// is missing, Comic Neue stands in (Debian's fontconfig aliases it as well),
// and is then the family the font asks for.
QFont comicFont(qreal points);

// The status window's credit line: "MS Sans Serif", bold; the system's sans
// serif where it is missing.
QFont sansSerifFont(qreal points);

} // namespace knuffeloor
