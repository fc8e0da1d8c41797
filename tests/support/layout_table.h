#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

namespace knuffeloor::test {

// One row of the windows' layout table (tests/support/layout.txt).
struct LayoutRow {
    QString window;  // Form1 or Form2
    QString control; // the object name; the window's own for its size
    QRect twips;
    QString family; // empty for a picture or a window
    qreal points = 0;
    QColor colour; // invalid: the toolkit's default

    // At 96 dots per inch, 15 twips to the pixel.
    QRect pixels() const;
};

// Every row, read once; a table that cannot be read ends the run.
const QList<LayoutRow> &layoutTable();

// The row of one control (or of the window itself); ends the run when there is none.
const LayoutRow &layoutOf(const QString &window, const QString &control);

} // namespace knuffeloor::test
