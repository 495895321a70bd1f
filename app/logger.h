#pragma once

#include <QString>
#include <QtGlobal>

// The HTML log: every qDebug/qWarning/qCritical/qFatal line of every thread
// becomes one line "<div class="x">yyyy-MM-dd hh:mm:ss file function line
// text</div>\r\n" in Log/<yyyy-MM-dd>_log.html of the installation folder,
// and its plain text goes to standard error.
namespace Logger {

// Installs the message handler: the kept-open daily writer when `keepOpen`,
// otherwise the per-line writer with one file per minute. Creates the
// folder and trims it to `maxCount` files, oldest names first.
void initLog(const QString& folderName, int maxCount, bool keepOpen);

// The class letter of a message type: "d", "w", "c", "f" (and "i").
QChar classLetter(QtMsgType type);
// "file function line" of a message, from Qt's message context (every
// build keeps it); empty for a message that carries none.
QString sourceOrigin(const QMessageLogContext& context);
// One log line for `text` at the clock's current time.
QString formatLine(QtMsgType type, const QString& text);
// The log folder ("./" plus the folder name, mapped into the installation folder).
QString logDir();

} // namespace Logger
