#include "wificonfig.h"

#include <QDebug>

WiFiConfig* WiFiConfig::Instance()
{
    static WiFiConfig* instance = new WiFiConfig;
    return instance;
}

void WiFiConfig::Init()
{
    qDebug() << "Wi-Fi set up";
}

void WiFiConfig::AutoConnectToWiFi()
{
    qDebug() << "Wi-Fi automatic connection";
}

void WiFiConfig::TerminateProcess()
{
    qDebug() << "Wi-Fi stopped";
}
