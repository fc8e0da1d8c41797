/*
 * Replaces Qt's message handler while the application starts. `hold` stores each message, with its
 * context copied into owned strings, in a list guarded by a mutex. A fatal message goes to
 * `giveUp` instead. `giveUp` builds one line from the platform-plugin warnings held so far and
 * leaves with status 1. The destructor puts the previous handler back first and then sends each
 * held message out again, in order.
 */
#include "startup_messages.h"

#include <QMessageLogger>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace knuffeloor {

namespace {

struct HeldMessage {
    QtMsgType type;
    // Owned copies, since the handler's context gives only pointers.
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

// Qt's own threads (the X connection's reader, the accessibility bus) may log
// while the application is being built, so the list is guarded.
std::mutex heldLock;
std::vector<HeldMessage> held;
// Saved by the constructor and put back by the destructor.
QtMessageHandler previous = nullptr;

// The platforms Qt tried and could not reach, and those it could not find,
// as its warnings name them.
QStringList platformsIn(const QString &pattern)
{
    QStringList names;
    const QRegularExpression expression(pattern);
    for (const HeldMessage &message : held) {
        // Collects every name captured in every held message; duplicates are dropped, and names
        // keep the order they first appeared in.
        for (auto it = expression.globalMatch(message.text); it.hasNext();) {
            const QString name = it.next().captured(1);
            if (!names.contains(name))
                names << name;
        }
    }
    return names;
}

[[noreturn]] void giveUp(const QString &fatal)
{
    QString line;
    const QStringList missing =
        platformsIn(QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    const QStringList unreachable =
        platformsIn(QStringLiteral("Could not load the Qt platform plugin \"([^\"]*)\""));
    // A missing plugin is reported before an unreachable display. Any other fatal message is cut
    // down to its first line.
    if (!missing.isEmpty()) {
        line = QStringLiteral("het Qt-platform %1 ontbreekt").arg(missing.join(QStringLiteral(", ")));
    } else if (fatal.contains(QStringLiteral("platform plugin"))) {
        line = QStringLiteral("geen beeldscherm te bereiken");
        if (!unreachable.isEmpty())
            line += QStringLiteral(" (%1)").arg(unreachable.join(QStringLiteral(", ")));
        line += QStringLiteral("; start het in een grafische sessie (X11 of Wayland)");
    } else {
        line = fatal.section(QLatin1Char('\n'), 0, 0);
    }
    std::fprintf(stderr, "knuffeloor: %s\n", qUtf8Printable(line));
    // `_Exit` skips the flushing that `exit` would do, so every stream is flushed here first.
    std::fflush(nullptr);
    // Out at once: unwinding from inside QApplication's constructor is not an option.
    std::_Exit(1);
}

void hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Never unlocked. Another thread that logs now blocks in `hold` instead of adding to
        // `held` while `giveUp` reads it.
        heldLock.lock(); // held for good: the program ends in giveUp()
        giveUp(text);
    }
    const std::lock_guard<std::mutex> guard(heldLock);
    // A null file, function or category becomes an empty string.
    held.push_back({type, context.file ? context.file : "", context.line,
                    context.function ? context.function : "",
                    context.category ? context.category : "", text});
}

} // namespace

StartupMessages::StartupMessages()
{
    previous = qInstallMessageHandler(hold);
}

StartupMessages::~StartupMessages()
{
    // Restored before re-emitting. Otherwise the messages would come back into `hold`, which would
    // wait for `heldLock` held below and deadlock.
    qInstallMessageHandler(previous);
    const std::lock_guard<std::mutex> guard(heldLock);
    for (const HeldMessage &message : held) {
        const QMessageLogger logger(message.file.c_str(), message.line, message.function.c_str(),
                                    message.category.c_str());
        const QByteArray text = message.text.toUtf8();
        switch (message.type) {
        case QtDebugMsg:
            logger.debug("%s", text.constData());
            break;
        case QtInfoMsg:
            logger.info("%s", text.constData());
            break;
        case QtWarningMsg:
            logger.warning("%s", text.constData());
            break;
        case QtCriticalMsg:
        // `hold` never stores a fatal message, because it ends the program on one; this case only
        // completes the switch.
        case QtFatalMsg:
            logger.critical("%s", text.constData());
            break;
        }
    }
    // Empties the list.
    held.clear();
}

} // namespace knuffeloor
