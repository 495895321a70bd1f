// The service department's generator of the time-based service code: the
// code the analyzer expects for a date and time to the minute.
//   servicecode [--key KEY] [yyyy-MM-dd hh:mm]
// Without a time it prints the code of the current minute; without a key
// it uses the analyzer's default key.
#include "config/configdefaults.h"
#include "shell/getpassword.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    QByteArray key = ConfigDefaults::kServiceCodeKey;
    const int keyAt = arguments.indexOf(QStringLiteral("--key"));
    if (keyAt >= 0 && keyAt + 1 < arguments.size()) {
        key = arguments.at(keyAt + 1).toUtf8();
        arguments.remove(keyAt, 2);
    }
    QDateTime at = QDateTime::currentDateTime();
    if (!arguments.isEmpty()) {
        at = QDateTime::fromString(arguments.join(QLatin1Char(' ')),
                                   QStringLiteral("yyyy-MM-dd hh:mm"));
        if (!at.isValid()) {
            QTextStream(stderr) << "usage: servicecode [--key KEY] [yyyy-MM-dd hh:mm]\n";
            return 1;
        }
    }
    QTextStream(stdout) << at.toString(QStringLiteral("yyyy-MM-dd hh:mm")) << ' '
                        << serviceCode(at, key) << '\n';
    return 0;
}
