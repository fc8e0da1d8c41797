#include "layout_table.h"

#include <QFile>
#include <QStringList>

namespace knuffeloor::test {

QRect LayoutRow::pixels() const
{
    return QRect(twips.left() / 15, twips.top() / 15, twips.width() / 15, twips.height() / 15);
}

const QList<LayoutRow> &layoutTable()
{
    static const QList<LayoutRow> rows = [] {
        QFile file(QStringLiteral(KNUFFELOOR_LAYOUT_TABLE));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("cannot read the layout table %s", KNUFFELOOR_LAYOUT_TABLE);
        QList<LayoutRow> all;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            QStringList cells = line.split(QLatin1Char('|'));
            for (QString &cell : cells)
                cell = cell.trimmed();
            const QStringList box = cells.value(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (cells.size() != 6 || box.size() != 4)
                qFatal("a layout row that is not well formed: %s", qPrintable(line));
            LayoutRow row;
            row.window = cells[0];
            row.control = cells[1];
            row.twips = QRect(box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt());
            row.family = cells[3];
            row.points = cells[4].toDouble();
            if (!cells[5].isEmpty()) {
                const QStringList rgb = cells[5].split(QLatin1Char(','));
                row.colour =
                    QColor(rgb.value(0).toInt(), rgb.value(1).toInt(), rgb.value(2).toInt());
            }
            all.append(row);
        }
        return all;
    }();
    return rows;
}

const LayoutRow &layoutOf(const QString &window, const QString &control)
{
    for (const LayoutRow &row : layoutTable())
        if (row.window == window && row.control == control)
            return row;
    qFatal("no layout row for %s in %s", qPrintable(control), qPrintable(window));
}

} // namespace knuffeloor::test
