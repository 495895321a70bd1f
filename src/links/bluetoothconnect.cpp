#include "bluetoothconnect.h"

BluetoothConnect* BluetoothConnect::Instance()
{
    static BluetoothConnect* instance = new BluetoothConnect;
    return instance;
}
