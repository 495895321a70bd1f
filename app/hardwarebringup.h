#pragma once

#include <functional>

// The start-up's hardware bring-up: the main board, the USB hub reset, the
// FPGA bitstream load and echo test, the drawer moves, and the wired port
// from "/etc/eth0-setting". Each runs on the calling (GUI) thread and
// blocks it while it waits. A failing check leaves its fault code in
// selfchk_code and its summary in selfchk_summary.

// Up to 60 version requests, each awaiting the answer for a second.
bool Get606Version();
// The board answers, or is flashed from "Corvianta_606.hex"; false only
// when flashing failed (0x0303). A first temperature below 15 degrees C
// shows the cold-room prompt.
bool Init606();
// The screens' prompt about a cold room; core code shows no screens.
void setColdRoomPrompt(std::function<void()> prompt);
// Pin 1 low for 1 ms, then high.
void USB_reset();
// Clocks the board variant's image into the FPGA over GPIO:
// "Corvianta_FPGA.bit" most significant bit first for variant 2,
// "Corvianta_FPGA.rbf" least significant bit first otherwise.
bool FPGA_Load();
// The echo register reads back the complement of what was written.
bool FPGA_test();
// Register 0x0F on for 300 ms, then a second's pause.
void startupBeep();
// Drawer out (0x0202) and drawer in (0x0203).
bool ChamberOutiQC();
bool ChamberIniQC();
// Up to three tries; a failed drawer move is followed by the opposite one.
bool ChkThreeTimes(bool (*check)());
// eth0's hardware and IPv4 address from "/etc/eth0-setting"; false when
// the file cannot be opened.
bool Eth0Up();
