#pragma once

#include "instrument/usbcodereader.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <QList>

#include <atomic>
#include <functional>

// The built-in scan engine, a USB CDC serial device of one of two models.
// It reads only when triggered (SetScan); its reader thread gathers the
// answer across 200 ms turns until a code, a patient ID or a failure can be
// told, and stops itself after an accepted code.
class ScanEngineCtl : public UsbCodeReader
{
    Q_OBJECT

public:
    ~ScanEngineCtl() override;
    static ScanEngineCtl* Instance();
    static void resetInstanceForTest();

    // "/dev/ttyACMn" of the first engine with a port; sets the model.
    QString getcomm() override;
    // Safe to call from another thread than the reader's.
    void unpack(QByteArray& data) override;
    void SetScan();
    int checkPrefix(QByteArray& data);
    int model() const { return m_model; }

signals:
    void getcode();
    void getcode_ID(QString id);
    void getimmcode();
    void getwrongcode();
    void getwrongcode_ID();
    void getimmwrongcode();

protected:
    void clearReceived() override;
    // Each turn without a code is a misread that the waiting screen answers
    // with a new trigger.
    bool quietTurnsCount() const override { return true; }

private:
    ScanEngineCtl() = default;
    using Emits = QList<std::function<void()>>;
    Emits unpackId();
    Emits unpackCode();
    // Judges one text as a code, emptying it unless it holds a code's start
    // that may still complete; `accepted` (when given) is set for a taken code.
    Emits judgeCode(QByteArray& text, bool* accepted);
    Emits takeId(const QByteArray& text);

    QByteArray m_buffer;
    std::atomic<int> m_model{0};
    QMutex m_bufferMutex;
};
