#include "status_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace knuffeloor::test {

bool withStatusOpen(QAbstractButton *statusButton,
                    const std::function<void(QDialog &status)> &drive)
{
    bool opened = false;
    // Fires inside the status window's modal loop; when the click opens no
    // window, it is gone with this function before it can fire.
    QTimer inside;
    inside.setSingleShot(true);
    QObject::connect(&inside, &QTimer::timeout, [&] {
        QPointer<QDialog> status = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!status)
            return;
        if (QTest::qWaitFor([&] { return !status || status->isActiveWindow(); }) && status) {
            opened = true;
            drive(*status);
        }
        if (status && status->isVisible())
            status->reject();
    });
    inside.start(0);
    QTest::mouseClick(statusButton, Qt::LeftButton);
    return opened;
}

} // namespace knuffeloor::test
