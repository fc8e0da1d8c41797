#pragma once

#include <functional>

class QAbstractButton;
class QDialog;

namespace knuffeloor::test {

// Clicks `statusButton` ("&Status") and, once the status window it opens is
// shown and active, runs `drive` on it inside the window's modal loop.
// Whatever `drive` leaves open is closed afterwards, so a failed check cannot
// hang the run. Returns whether the status window opened and became active.
bool withStatusOpen(QAbstractButton *statusButton,
                    const std::function<void(QDialog &status)> &drive);

} // namespace knuffeloor::test
