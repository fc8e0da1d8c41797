/*
 * Reads the status window's three numbers back, as label texts and as vitals; index i of the text
 * list fills the i-th vital.
 */
#include "form2_controls.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <limits>

namespace knuffeloor::test {

QStringList Form2Controls::shownTexts() const
{
    return {lblvrolijk()->text(), lblhonger()->text(), lblschoon()->text()};
}

std::optional<Vitals> Form2Controls::shown() const
{
    Vital values[3] = {};
    const QStringList texts = shownTexts();
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        // Empty or non-numeric text fails toInt. A number outside Vital's range is refused before
        // the cast, so neither becomes a wrong vital.
        const int value = texts[i].toInt(&ok);
        if (!ok || value < std::numeric_limits<Vital>::min() ||
            value > std::numeric_limits<Vital>::max())
            return std::nullopt;
        values[i] = static_cast<Vital>(value);
    }
    return Vitals{values[0], values[1], values[2]};
}

} // namespace knuffeloor::test
