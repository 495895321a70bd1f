#pragma once

#include <QObject>
#include <QUrl>

#include <atomic>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// Asks the cloud calibration service for the lot calibrations issued since
// the last download and hands what it answers to the calibration store.
// Lives on the application's thread, whose event loop carries every
// request.
class CalibrationDownload : public QObject
{
    Q_OBJECT

public:
    static constexpr char kServicePath[] = "/Calibrate/calibrate.php";

    static CalibrationDownload* Instance();
    static void resetInstanceForTest();
    // Where the immunoassay request takes the module's machine id from (the
    // immune link, once it has reported one); empty by default.
    static void setImmuneMachineIdSource(std::function<QString()> source);
    // Makes the network manager of each download made after it (a test's
    // replies); unset, a plain QNetworkAccessManager.
    using NetworkFactory = std::function<QNetworkAccessManager*(QObject* parent)>;
    static void setNetworkFactoryForTest(NetworkFactory factory);

    ~CalibrationDownload() override;

    // Kind 0 biochemistry, any other immunoassay. Returns at once; the reply
    // is stored when it arrives.
    void requestCalibrateData(int kind);
    // The service answered the last request without an error.
    bool lastAnswered() const { return m_lastAnswered; }

signals:
    // A download was stored and its calibration time recorded: the cloud
    // connection reports the new time.
    void calibrationTimeUpdated(bool immune);

private slots:
    void readNetworkData(QNetworkReply* reply);

private:
    CalibrationDownload();

    QByteArray requestBody(int kind) const;
    void postRequest(const QByteArray& body);
    void recordTime(bool immune, const QString& lastUpdate);

    QNetworkAccessManager* m_manager = nullptr;
    QUrl m_url;
    std::atomic<bool> m_lastAnswered{false};
};
