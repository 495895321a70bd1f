#include "codereader.h"

#include "instrument/barcodectl.h"
#include "instrument/scanenginectl.h"
#include "links/bluetoothconnect.h"

namespace {

// The signal of `Reader` that carries the code waited for.
template <typename Reader> auto codeSignal(CodeReader::Code code)
{
    return code == CodeReader::DiscCode ? &Reader::getcode : &Reader::getimmcode;
}

} // namespace

CodeReader::CodeReader(Source source, Code code, QObject* parent)
    : QObject(parent), m_source(source), m_code(code)
{
    if (m_source != ScanEngine)
        return;
    ScanEngineCtl* engine = ScanEngineCtl::Instance();
    connect(engine, codeSignal<ScanEngineCtl>(m_code), this, &CodeReader::read);
    if (m_code == DiscCode) {
        connect(engine, &ScanEngineCtl::getwrongcode, this, &CodeReader::misread);
    } else {
        connect(engine, &ScanEngineCtl::getimmwrongcode, this, &CodeReader::misread);
        connect(engine, &ScanEngineCtl::getcode, this, &CodeReader::otherCode);
    }
    engine->StartThread();
}

CodeReader::~CodeReader()
{
    if (m_source == SerialScanner)
        BarCodeCtl::Instance()->CloseComm();
    else if (m_source == ScanEngine)
        ScanEngineCtl::Instance()->StopThread();
}

void CodeReader::arm()
{
    switch (m_source) {
    case SerialScanner: {
        BarCodeCtl* scanner = BarCodeCtl::Instance();
        if (m_code == DiscCode)
            scanner->ClearBarCodeInfo();
        connect(scanner, codeSignal<BarCodeCtl>(m_code), this, &CodeReader::take,
                Qt::UniqueConnection);
        break;
    }
    case Bluetooth:
        connect(BluetoothConnect::Instance(), codeSignal<BluetoothConnect>(m_code), this,
                &CodeReader::take, Qt::UniqueConnection);
        break;
    case ScanEngine: {
        ScanEngineCtl* engine = ScanEngineCtl::Instance();
        if (m_code == DiscCode)
            engine->ClearBarCodeInfo();
        engine->SetScan();
        break;
    }
    }
}

void CodeReader::restart()
{
    if (m_source == ScanEngine)
        ScanEngineCtl::Instance()->StartThread();
    arm();
}

void CodeReader::take()
{
    if (m_source == SerialScanner)
        disconnect(BarCodeCtl::Instance(), codeSignal<BarCodeCtl>(m_code), this, &CodeReader::take);
    else
        disconnect(BluetoothConnect::Instance(), codeSignal<BluetoothConnect>(m_code), this,
                   &CodeReader::take);
    emit read();
}
