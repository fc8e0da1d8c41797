#pragma once

#include <QColor>
#include <QSize>
#include <QString>

#include <string_view>

class QWidget;

namespace knuffeloor {

// The title bar of both windows: icon, system menu and close box, no minimize
// or maximize box, and a border the user cannot drag.
inline constexpr Qt::WindowFlags fixedWindowFlags =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Gives a window its name, title, the program's icon, its fixed client size
// and the pale yellow both windows are painted in.
void dressWindow(QWidget *window, std::string_view name, const QString &title, QSize clientSize);

void setTextColour(QWidget *widget, const QColor &colour);

} // namespace knuffeloor
