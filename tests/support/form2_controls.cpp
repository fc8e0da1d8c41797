#include "form2_controls.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <limits>

namespace knuffeloor::test {

template <typename T> T *Form2Controls::find(const char *name) const
{
    T *found = m_form2 ? m_form2->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!found)
        qFatal("the status window has no control %s", name);
    return found;
}

QLabel *Form2Controls::lblvrolijk() const { return find<QLabel>("lblvrolijk"); }
QLabel *Form2Controls::lblhonger() const { return find<QLabel>("lblhonger"); }
QLabel *Form2Controls::lblschoon() const { return find<QLabel>("lblschoon"); }
QPushButton *Form2Controls::ok() const { return find<QPushButton>("Command1"); }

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
        const int value = texts[i].toInt(&ok);
        if (!ok || value < std::numeric_limits<Vital>::min() ||
            value > std::numeric_limits<Vital>::max())
            return std::nullopt;
        values[i] = static_cast<Vital>(value);
    }
    return Vitals{values[0], values[1], values[2]};
}

} // namespace knuffeloor::test
