#include "bluetoothconnect.h"

#include "common/json.h"
#include "instrument/scannedcode.h"

#include <QVariantMap>

namespace {

// The body between the first start marker and the last end marker.
bool between(const QByteArray& text, const char* start, const char* end, QByteArray* body)
{
    const int from = text.indexOf(start);
    const int to = text.lastIndexOf(end);
    if (from < 0 || to < 0)
        return false;
    const int first = from + int(qstrlen(start));
    if (to < first)
        return false;
    *body = text.mid(first, to - first);
    return true;
}

} // namespace

BluetoothConnect* BluetoothConnect::Instance()
{
    static BluetoothConnect* instance = new BluetoothConnect;
    return instance;
}

void BluetoothConnect::readBT(const QByteArray& request)
{
    const QVariantMap message = Json::parse(request).toMap();
    if (message.value(QStringLiteral("RequestName")).toString() != QLatin1String("QR"))
        return;
    const QByteArray code = message.value(QStringLiteral("cCode")).toString().toLatin1();
    if (code.startsWith(ScannedCode::IMMCODEBAR_HEAD)) {
        if (acceptCardCode(code))
            emit getimmcode();
    } else if (acceptDiscCode(code)) {
        emit getcode();
    }
}

bool BluetoothConnect::acceptDiscCode(const QByteArray& text)
{
    QByteArray body;
    if (between(text, ScannedCode::CODEBAR_HEAD, ScannedCode::CODEBAR_END, &body))
        return ScannedCode::acceptOldDiscCode(body);
    if (between(text, ScannedCode::CODEBAR_START, ScannedCode::CODEBAR_LAST, &body))
        return ScannedCode::acceptNewDiscCode(body);
    return false;
}

bool BluetoothConnect::acceptCardCode(const QByteArray& text)
{
    QByteArray body;
    return between(text, ScannedCode::IMMCODEBAR_HEAD, ScannedCode::IMMCODEBAR_END, &body) &&
           ScannedCode::acceptCardCode(body);
}
