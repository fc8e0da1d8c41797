#pragma once

#include <QIcon>
#include <QString>

namespace knuffeloor {

// One picture of the windows, with every size that is carried of it:
// "<name>-16", "<name>" and the high-density "<name>@2x", as the build packs
// them from art/ (PNG, or GIF where the picture is one: the pet). Of an
// animation only the first frame is carried. A picture that is not there
// gives a null icon, which shows nothing.
QIcon loadArt(const QString &name);

} // namespace knuffeloor
