#pragma once

#include <QIcon>
#include <QString>

namespace knuffeloor {

// One picture of the windows from the resources under ":/art/", with every size
// that is carried of it: "<name>-16", "<name>" and the high-density "<name>@2x".
// Each is a PNG, or a GIF where the picture is one (the pet). Of an animation
// only the first frame is taken. A picture that is not there gives a null
// icon, which shows nothing.
QIcon loadArt(const QString &name);

} // namespace knuffeloor
